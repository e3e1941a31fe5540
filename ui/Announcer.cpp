#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

namespace tk {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(TAnnouncer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        const QString& said = static_cast<const TAnnouncer*>(widget())->LastSaid();
        if (t == QAccessible::Name && !said.isEmpty())
            return said;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object)
{
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("Announcer"));
    // Its name until the first result is told.
    setAccessibleName(QCoreApplication::translate("tk", "Meldung"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: the text is for the ear only.
    resize(0, 0);
    hide();
}

void TAnnouncer::Say(const QString& text)
{
    text_ = text;
    ++count_;
    // Showing the notification is what makes a screen reader read it out,
    // whether or not the widget is on screen.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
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
