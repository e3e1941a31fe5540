#include "Dialogs.h"

#include "Appearance.h"
#include "Controls.h"
#include "TextAccessible.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

DialogResponder* g_responder = nullptr;

// The width a dialog needs for its title, which the window manager writes
// in the bar above it beside its buttons. Qt's message box reckons the title
// in the title bar's font and 50 pixels. (That font is the program's font at
// the zoom now: setting the application's font leaves Qt no font of its own
// for a title bar.) A real window manager, though, writes the title in the
// desktop's font, bold (openbox, GNOME's and Xfce's themes), beside a window
// icon and three buttons, whatever our zoom: with Qt's reckoning alone
// openbox still cut "Walzenkonstellation festlegen" in the middle. So the
// dialog is also as wide as the title in the desktop's title font made bold,
// with room for those four buttons on top of the 50 pixels.
// A dialog sized to its content alone cut a title longer than its prompt.
int TitleWidth(const QString& title)
{
    const int qtReckoning = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 50;
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    desktop.setBold(true);
    constexpr int kManagerButtons = 4 * 20;
    const int managerReckoning = QFontMetrics(desktop).horizontalAdvance(title) + 50 + kManagerButtons;
    return std::max(qtReckoning, managerReckoning);
}

// Sizes a dialog to its content and its title and places it in the middle
// of the screen it will appear on.
void CenterOnScreen(QWidget* w)
{
    w->adjustSize();
    if (const int title = TitleWidth(w->windowTitle()); w->width() < title)
        w->resize(title, w->height());
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

} // namespace

// ---------------------------------------------------------------- hand-over

namespace {
UrlOpener g_urlOpener;
}

void SetUrlOpener(UrlOpener opener)
{
    g_urlOpener = std::move(opener);
}

void OpenTarget(const QString& target)
{
    const QUrl url(target, QUrl::TolerantMode);
    if (g_urlOpener) {
        g_urlOpener(target, url);
        return;
    }
    // Nothing is shown when no browser or mail program takes the address.
    QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- dialogs

DialogResponder* SetDialogResponder(DialogResponder* responder)
{
    return std::exchange(g_responder, responder);
}

bool ChoiceDialogAnswered(const QString& caption)
{
    if (!g_responder || !g_responder->ChoiceDialogCancelled)
        return false;
    g_responder->ChoiceDialogCancelled(caption);
    return true;
}

QString MessageTitle(TMsgDlgType type)
{
    return type == TMsgDlgType::Error ? QCoreApplication::translate("tk", "Fehler")
                                      : QCoreApplication::translate("tk", "Informationen");
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (g_responder && g_responder->InputQuery)
        return g_responder->InputQuery(caption, prompt, value);
    InstallTextAccessibility();
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setAccessibleName(prompt);
        // The offered value is selected as the dialog opens, before its
        // field is shown and has the focus.
        QuietSelectionOnFocus(edit, true);
    }
    dialog.setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    // A modal dialog holds back the keys of the windows behind it; the
    // zoom's keys work in it too.
    dialog.addActions(ZoomActions());
    CenterOnScreen(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

namespace {

// The dialog of several fields. It takes the program's font, which is the
// font of the zoom now, and follows a zoom step while it is open: no font
// is set on it, so the application's font reaches it, and it fits itself
// to its content again.
class FieldsDialog : public QDialog {
public:
    FieldsDialog(QWidget* parent, const QString& caption, const QString& prompt, const std::vector<InputField>& fields,
                 const FieldCheck& check)
        : QDialog(parent), check_(check)
    {
        setObjectName(QStringLiteral("DialogFelder"));
        setWindowTitle(caption);
        setAccessibleName(caption);
        auto* layout = new QVBoxLayout(this);
        auto* promptLabel = new QLabel(prompt, this);
        promptLabel->setObjectName(QStringLiteral("LabelAnleitung"));
        promptLabel->setTextFormat(Qt::PlainText);
        promptLabel->setWordWrap(true);
        // A screen reader reads this line when the dialog opens, as the
        // dialog's text beside its fields (a description of the dialog as
        // well would make it say the line twice).
        promptLabel->setAccessibleName(prompt);
        layout->addWidget(promptLabel);
        auto* grid = new QGridLayout;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const InputField& field = fields[i];
            QLineEdit* edit = MakeEdit(this, QRect(), false);
            edit->setObjectName(field.objectName);
            edit->setAccessibleName(field.accessibleName);
            auto* label = new QLabel(field.caption, this);
            label->setObjectName(QStringLiteral("Label") + field.objectName);
            // The caption's Alt key goes to its field.
            label->setBuddy(edit);
            label->setAccessibleName(field.accessibleName);
            grid->addWidget(label, int(i), 0);
            grid->addWidget(edit, int(i), 1);
            edits_.push_back(edit);
        }
        layout->addLayout(grid);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("Knoepfe"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        FitFields();
        // The first field is the one to type in, whenever the window
        // system activates the dialog.
        if (!edits_.empty())
            edits_.front()->setFocus(Qt::OtherFocusReason);
    }

    QStringList Values() const
    {
        QStringList values;
        for (const QLineEdit* edit : edits_)
            values << edit->text();
        return values;
    }

    void accept() override
    {
        const std::optional<FieldRefusal> refusal = check_ ? check_(Values()) : std::nullopt;
        if (!refusal) {
            QDialog::accept();
            return;
        }
        MessageDlg(refusal->message, TMsgDlgType::Error);
        // Back in the field the message names, its text selected, ready to
        // be typed over; everything else as it was entered.
        if (refusal->field >= 0 && refusal->field < int(edits_.size())) {
            QLineEdit* edit = edits_[std::size_t(refusal->field)];
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        if (event->type() == QEvent::FontChange && isVisible())
            QMetaObject::invokeMethod(this, [this] { Refit(); }, Qt::QueuedConnection);
    }

private:
    // Each field as wide as the largest number it may hold, at the font now.
    void FitFields()
    {
        const int digits = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000000000"));
        for (QLineEdit* edit : edits_)
            edit->setMinimumWidth(digits);
    }

    // At a zoom step: the fields, the dialog's size and its place again.
    void Refit()
    {
        FitFields();
        CenterOnScreen(this);
    }

    FieldCheck check_;
    std::vector<QLineEdit*> edits_;
};

} // namespace

bool InputFields(const QString& caption, const QString& prompt, const std::vector<InputField>& fields,
                 QStringList& values, const FieldCheck& check)
{
    if (g_responder && g_responder->InputFields)
        return g_responder->InputFields(caption, prompt, values, check);
    FieldsDialog dialog(QApplication::activeWindow(), caption, prompt, fields, check);
    // The zoom's keys work in the dialog as in every window.
    dialog.addActions(ZoomActions());
    CenterOnScreen(&dialog);
    const bool ok = dialog.exec() == QDialog::Accepted;
    values = dialog.Values();
    return ok;
}

void MessageDlg(const QString& text, TMsgDlgType type)
{
    if (g_responder && g_responder->MessageDlg) {
        g_responder->MessageDlg(MessageTitle(type), text);
        return;
    }
    QMessageBox box(type == TMsgDlgType::Error ? QMessageBox::Critical : QMessageBox::Information,
                    MessageTitle(type), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    box.addActions(ZoomActions());
    CenterOnScreen(&box);
    box.exec();
}

} // namespace tk
