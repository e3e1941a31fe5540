#include "Commands.h"

#include <QWidget>

#include <utility>

namespace tk {

namespace {

// "Hinweise (F1)": the text, and the key when the command has one.
void SetToolTipFromKeys(QAction* action)
{
    const QString key = KeyText(action);
    const QString text = PlainText(action);
    action->setToolTip(key.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, key));
}

} // namespace

QAction* MakeCommand(QObject* parent, const QString& objectName, const QString& text, QList<QKeySequence> keys,
                     Qt::ShortcutContext context, std::function<void()> run,
                     std::optional<QKeySequence::StandardKey> standard)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(objectName);
    if (standard)
        for (const QKeySequence& key : QKeySequence::keyBindings(*standard))
            if (!keys.contains(key))
                keys.append(key);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    SetToolTipFromKeys(action);
    // Whenever the text or the keys change, the tool tip follows (setting
    // the same tool tip again changes nothing, so this ends at once).
    QObject::connect(action, &QAction::changed, action, [action] { SetToolTipFromKeys(action); });
    QObject::connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
    return action;
}

QAction* MakeCommand(QWidget* owner, const QString& objectName, const QString& text, QList<QKeySequence> keys,
                     Qt::ShortcutContext context, std::function<void()> run,
                     std::optional<QKeySequence::StandardKey> standard)
{
    QAction* action = MakeCommand(static_cast<QObject*>(owner), objectName, text, std::move(keys), context,
                                  std::move(run), standard);
    owner->addAction(action);
    return action;
}

QString KeyText(const QAction* action)
{
    return action->shortcut().toString(QKeySequence::NativeText);
}

QString PlainText(const QAction* action)
{
    // "&&" is a plain ampersand; a single one marks the mnemonic.
    QString text = action->text();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    return text;
}

} // namespace tk
