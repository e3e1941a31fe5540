#pragma once

// The program's commands. Each is one QAction that holds its text, every
// key that works it and its tool tip; buttons, keys and screen readers all
// take them from there. The action's first key is the one a tool tip and a
// screen reader are told.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tk {

// Makes the action of a command, owned by `owner` and added to it, so that
// its keys work where the owner is shown: in the owner's window
// (Qt::WindowShortcut) or in every window of the program while the owner
// is shown (Qt::ApplicationShortcut). `keys` come first, in the order
// given; the desktop's standard keys for `standard` are added after them
// where they are not among them already (two equal keys on one action would
// cancel each other out as ambiguous). `run` is what the command does.
QAction* MakeCommand(QWidget* owner, const QString& objectName, const QString& text, QList<QKeySequence> keys,
                     Qt::ShortcutContext context, std::function<void()> run,
                     std::optional<QKeySequence::StandardKey> standard = std::nullopt);
// The same for a command that is added to its widgets later (the zoom's,
// which every window of the program carries).
QAction* MakeCommand(QObject* parent, const QString& objectName, const QString& text, QList<QKeySequence> keys,
                     Qt::ShortcutContext context, std::function<void()> run,
                     std::optional<QKeySequence::StandardKey> standard = std::nullopt);

// The key a person is told for the action: its first, as the desktop
// writes it ("Strg+Q" in German); empty for a command without keys.
QString KeyText(const QAction* action);
// The action's text without the mark of a mnemonic.
QString PlainText(const QAction* action);

} // namespace tk
