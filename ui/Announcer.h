#pragma once

// Tells a screen reader the result of an action without moving the person's
// focus.
//
// A screen reader speaks what happens to the control that has the focus; a
// result that appears elsewhere (the lamp that lights, the code in its
// field) stays silent, and a changed name or description of the focused
// control is not spoken either. What a screen reader does present, wherever
// the focus is, is a notification: an object of that role shown with its
// text. The announcer holds a few such objects, never drawn, and each Say
// shows the next of them with the new text. One object alone would lose
// results: a screen reader that falls behind drops an older "shown" of an
// object for which a newer one waits, so of letters typed quickly only the
// last lamp would be heard.

#include <QString>
#include <QWidget>

#include <vector>

namespace tk {

class TAnnouncer : public QWidget {
public:
    explicit TAnnouncer(QWidget* parent);
    // Speaks the text once.
    void Say(const QString& text);
    // What was said last, and how often anything was said; for tests.
    const QString& LastSaid() const { return text_; }
    int SaidCount() const { return count_; }

private:
    std::vector<QWidget*> voices_;
    QString text_;
    int count_ = 0;
};

// A long result cut for the ear: at most `limit` characters of text, cut at
// the last blank before the limit when atBlank (a code of numbers is not
// cut inside a number), and then the given mark, such as "… (gekürzt)".
QString Shortened(const QString& text, int limit, bool atBlank, const QString& mark);

} // namespace tk
