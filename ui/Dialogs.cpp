#include "Dialogs.h"

#include "Appearance.h"
#include "Controls.h"
#include "TextAccessible.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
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
