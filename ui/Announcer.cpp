#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tk {

namespace {

// One notification: a widget never shown, whose name is the text to speak.
class Voice : public QWidget {
public:
    using QWidget::QWidget;
    QString text;
};

class VoiceAccessible : public QAccessibleWidget {
public:
    explicit VoiceAccessible(Voice* voice) : QAccessibleWidget(voice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        const QString& said = static_cast<const Voice*>(widget())->text;
        if (t == QAccessible::Name && !said.isEmpty())
            return said;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* VoiceFactory(const QString&, QObject* object)
{
    if (auto* voice = dynamic_cast<Voice*>(object))
        return new VoiceAccessible(voice);
    return nullptr;
}

// Enough for the results told while a screen reader still speaks an
// earlier one.
constexpr int kVoices = 8;

class QtPauseTimer : public TPauseTimer {
public:
    QtPauseTimer()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (Elapsed)
                Elapsed();
        });
    }
    void Start(int ms) override { timer_.start(ms); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

// A sentence of its own in the one notification: a stop after it unless it
// ends in one already.
void Append(QString& told, const QString& result)
{
    if (!told.isEmpty()) {
        const QChar last = told.back();
        if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
            told += QLatin1Char('.');
        told += QLatin1Char(' ');
    }
    told += result;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(VoiceFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcer"));
    setAccessibleName(QCoreApplication::translate("tk", "Meldung"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: the texts are for the ear only.
    resize(0, 0);
    hide();
    for (int i = 0; i < kVoices; ++i) {
        auto* voice = new Voice(this);
        voice->setAccessibleName(accessibleName());
        voices_.push_back(voice);
    }
    SetPauseTimer(std::make_unique<QtPauseTimer>());
    // Sees every key press of the program, whichever window or control it
    // goes to.
    qApp->installEventFilter(this);
}

TAnnouncer::~TAnnouncer() = default;

void TAnnouncer::SetPauseTimer(std::unique_ptr<TPauseTimer> timer)
{
    const bool waiting = timer_ && timer_->IsActive();
    if (timer_)
        timer_->Stop();
    timer_ = std::move(timer);
    timer_->Elapsed = [this] { Speak(); };
    if (waiting)
        timer_->Start(kPause);
}

bool TAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // A key that is held repeats its press; that is typing too.
    if (event->type() == QEvent::KeyPress && timer_->IsActive())
        timer_->Start(kPause);
    return QWidget::eventFilter(watched, event);
}

void TAnnouncer::Say(const QString& text)
{
    others_ << text;
    Wait();
}

void TAnnouncer::SayInSeries(const QString& item, const QString& one, const QString& many, const QString& cutMark)
{
    series_ << item;
    one_ = one;
    many_ = many;
    cutMark_ = cutMark;
    Wait();
}

void TAnnouncer::Wait()
{
    // The pause runs from the last key press: a result that key brought
    // leaves it running, one without a key (a click) starts it.
    if (!timer_->IsActive())
        timer_->Start(kPause);
}

QString TAnnouncer::Waiting() const
{
    QString told;
    if (series_.size() == 1)
        told = one_.arg(series_.front());
    else if (series_.size() > 1)
        told = many_.arg(Shortened(series_.join(QLatin1Char(' ')), kSeriesLimit, true, cutMark_));
    for (const QString& result : others_)
        Append(told, result);
    return told;
}

void TAnnouncer::Speak()
{
    const QString told = Waiting();
    series_.clear();
    others_.clear();
    if (told.isEmpty())
        return;
    text_ = told;
    auto* voice = static_cast<Voice*>(voices_[std::size_t(count_) % voices_.size()]);
    ++count_;
    voice->text = told;
    // Showing the notification is what makes a screen reader read it out,
    // whether or not the widget is on screen.
    QAccessibleEvent shown(voice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Shortened(const QString& text, int limit, bool atBlank, const QString& mark)
{
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    if (atBlank) {
        // Cut before the blank that ends the last whole group within the
        // limit; a group that is longer than the limit is cut as it is.
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), limit);
        if (blank > 0)
            cut = blank;
    }
    return text.left(cut) + QLatin1Char(' ') + mark;
}

} // namespace tk
