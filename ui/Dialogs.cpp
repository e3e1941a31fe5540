#include "Dialogs.h"

#include "Appearance.h"
#include "Zoom.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>

#include <utility>

namespace tk {

namespace {

DialogResponder* g_responder = nullptr;

// Places a dialog in the middle of the screen it will appear on.
void CenterOnScreen(QWidget* w)
{
    w->adjustSize();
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
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(value);
    dialog.setFont(PixelFont(ScaledFontPixels(kDesignedFontPixels)));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setAccessibleName(prompt);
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
    CenterOnScreen(&box);
    box.exec();
}

} // namespace tk
