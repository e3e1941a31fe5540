#pragma once

// Everything that leaves the window: the modal dialogs and the hand-over of
// web and mail addresses to the desktop. These are the test seams: tests
// answer the dialogs through a responder and see the addresses through an
// opener of their own, instead of a person and a browser.

#include <QString>
#include <QUrl>

#include <functional>

namespace tk {

// Hands a web or mail address to the desktop, which opens it in the browser
// or the mail program; no shell is involved. Tests replace the opener.
using UrlOpener = std::function<void(const QString& target, const QUrl& url)>;
void SetUrlOpener(UrlOpener opener);
void OpenTarget(const QString& target);

// Modal dialogs. Tests can install a responder that answers instead of a
// person; the responder sees what a person would see.
enum class TMsgDlgType { Information, Error };

struct DialogResponder {
    // Answers an input dialog: returns true for OK and sets value.
    std::function<bool(const QString& caption, const QString& prompt, QString& value)> InputQuery;
    // Sees a message box before it would be closed with OK.
    std::function<void(const QString& title, const QString& text)> MessageDlg;
};
// Returns the responder it replaces.
DialogResponder* SetDialogResponder(DialogResponder* responder);

// The standard titles of the two message boxes.
QString MessageTitle(TMsgDlgType type);

// Asks for a text in a modal dialog with the buttons "OK" and "Abbrechen",
// the value preselected. Returns false when the person cancels.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// A modal message box with one "OK" button.
void MessageDlg(const QString& text, TMsgDlgType type);

} // namespace tk
