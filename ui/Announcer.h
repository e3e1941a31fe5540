#pragma once

// Tells a screen reader the result of an action without moving the person's
// focus.
//
// A screen reader speaks what happens to the control that has the focus; a
// result that appears elsewhere (the lamp that lights, the code in its
// field) stays silent, and a changed name or description of the focused
// control is not spoken either. What a screen reader does present, wherever
// the focus is, is a notification: an object of that role shown with its
// text. The announcer holds a few such objects, never drawn, and each
// notification shows the next of them with the new text. One object alone
// would lose results: a screen reader that falls behind drops an older
// "shown" of an object for which a newer one waits.
//
// A screen reader also stops speaking at every key press, so a result told
// at once is cut by the next letter typed, before the listener hears its
// lamp. Results therefore wait for a pause: once no key has been pressed for
// kPause milliseconds, all results since the last notification are told as
// one. The like results of a series (the lamps of letters typed in a row)
// come first, gathered into one phrase, then the others in the order they
// happened.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tk {

// What measures the pause: Qt's timer in the program, one the test moves on
// by hand in tests. Start runs Elapsed once `ms` milliseconds after the
// latest Start, unless Stop comes first.
class TPauseTimer {
public:
    virtual ~TPauseTimer() = default;
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    std::function<void()> Elapsed;
};

class TAnnouncer : public QWidget {
public:
    // Milliseconds without a key press after which the results are told.
    static constexpr int kPause = 600;
    // Characters of a series told at most, as for every long result.
    static constexpr int kSeriesLimit = 200;

    explicit TAnnouncer(QWidget* parent);
    ~TAnnouncer() override;
    // Tells the text once, after the pause.
    void Say(const QString& text);
    // One item of a series, told after the pause with the other items of
    // the same burst: `one` (with %1 for the item) when it is alone, else
    // `many` with %1 for all items separated by blanks, cut after
    // kSeriesLimit characters and then `cutMark`.
    void SayInSeries(const QString& item, const QString& one, const QString& many, const QString& cutMark);
    // Puts another timer in place of Qt's (for tests).
    void SetPauseTimer(std::unique_ptr<TPauseTimer> timer);
    // What the end of the pause would tell now; empty when nothing waits.
    QString Waiting() const;
    // What was said last, and how often anything was said; for tests.
    const QString& LastSaid() const { return text_; }
    int SaidCount() const { return count_; }

protected:
    // Every key press in the program puts the pause off.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wait();
    void Speak();
    std::vector<QWidget*> voices_;
    std::unique_ptr<TPauseTimer> timer_;
    QStringList series_;
    QString one_, many_, cutMark_;
    QStringList others_;
    QString text_;
    int count_ = 0;
};

// A long result cut for the ear: at most `limit` characters of text, cut at
// the last blank before the limit when atBlank (a code of numbers is not
// cut inside a number), and then the given mark, such as "… (gekürzt)".
QString Shortened(const QString& text, int limit, bool atBlank, const QString& mark);

} // namespace tk
