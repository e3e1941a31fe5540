#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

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

// Enough for the letters a fast typist types while a screen reader speaks
// one result.
constexpr int kVoices = 8;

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
}

void TAnnouncer::Say(const QString& text)
{
    text_ = text;
    auto* voice = static_cast<Voice*>(voices_[std::size_t(count_) % voices_.size()]);
    ++count_;
    voice->text = text;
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
