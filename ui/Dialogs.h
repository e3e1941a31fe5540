#pragma once

// Everything that leaves the window: the modal dialogs and the hand-over of
// web and mail addresses to the desktop. These are the test seams: tests
// answer the dialogs through a responder and see the addresses through an
// opener of their own, instead of a person and a browser.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace tk {

// Hands a web or mail address to the desktop, which opens it in the browser
// or the mail program; no shell is involved. Tests replace the opener.
using UrlOpener = std::function<void(const QString& target, const QUrl& url)>;
void SetUrlOpener(UrlOpener opener);
void OpenTarget(const QString& target);

// Modal dialogs. Tests can install a responder that answers instead of a
// person; the responder sees what a person would see.
enum class TMsgDlgType { Information, Error };

// One field of a dialog of several fields (InputFields): its caption, with
// "&" before the letter of its Alt key, the name a screen reader reads, and
// its object name.
struct InputField {
    QString caption;
    QString accessibleName;
    QString objectName;
};

// What the check of a dialog of several fields says of the texts entered:
// nothing when they are accepted, otherwise the message to tell and the
// field (an index into the fields) the person is sent back to.
struct FieldRefusal {
    QString message;
    int field = 0;
};
using FieldCheck = std::function<std::optional<FieldRefusal>(const QStringList& values)>;

struct DialogResponder {
    // Answers an input dialog: returns true for OK and sets value.
    std::function<bool(const QString& caption, const QString& prompt, QString& value)> InputQuery;
    // Answers a dialog of several fields: returns true for OK and sets
    // values. Where a responder leaves it unset, the real dialog opens.
    std::function<bool(const QString& caption, const QString& prompt, QStringList& values, const FieldCheck& check)>
        InputFields;
    // Sees a message box before it would be closed with OK.
    std::function<void(const QString& title, const QString& text)> MessageDlg;
    // Answers a dialog of the program's own that offers choices (the
    // worksheet dialog) with Abbrechen, instead of its opening. Where a
    // responder leaves it unset, the real dialog opens.
    std::function<void(const QString& caption)> ChoiceDialogCancelled;
};
// Returns the responder it replaces.
DialogResponder* SetDialogResponder(DialogResponder* responder);

// Whether a test's responder answers the dialog of choices of that caption
// (with Abbrechen), so that it is not opened.
bool ChoiceDialogAnswered(const QString& caption);

// The standard titles of the two message boxes.
QString MessageTitle(TMsgDlgType type);

// Asks for a text in a modal dialog with the buttons "OK" and "Abbrechen",
// the value preselected. Returns false when the person cancels.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// Asks for several texts in one modal dialog: the prompt, then one line
// per field under its caption, all empty, and the buttons "OK" and
// "Abbrechen". OK hands the texts to check; a refusal is told in an error
// box and the dialog stays open with everything entered, the focus in the
// field the refusal names. Returns false when the person cancels; values
// then hold what the dialog had, and the caller uses none of it.
bool InputFields(const QString& caption, const QString& prompt, const std::vector<InputField>& fields,
                 QStringList& values, const FieldCheck& check);
// A modal message box with one "OK" button.
void MessageDlg(const QString& text, TMsgDlgType type);

} // namespace tk
