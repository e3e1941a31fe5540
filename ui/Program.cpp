#include "Program.h"
#include "ProgramInfo.h"

#include "Hilfe.h"
#include "Main.h"
#include "Toolkit.h"
#include "UnitAbout.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fault) {
        message = QString::fromUtf8(fault.what());
    } catch (...) {
        message = QStringLiteral("unbekannte Ausnahme");
    }
    // An error inside the box's own events must not open a box again.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        tk::MessageDlg(QStringLiteral("Interner Fehler: %1").arg(message), tk::TMsgDlgType::Error);
        reporting = false;
    }
    return true;
}

void InitialiseApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("enigma-rivest"));
    QApplication::setApplicationVersion(QString::fromUtf8(program_info::kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(program_info::kAppId));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tk::LoadPicture(QStringLiteral(":/icons/enigma-rivest.png")))));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own German texts; without them the dialogs would say "Cancel".
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tk::LoadShippedFonts();
    QApplication::setFont(tk::PixelFont(11));
}

void CreateForms()
{
    FormMain = new TFormMain;
    Hinweise = new THinweise;
    AboutBox = new TAboutBox;
}

void DestroyForms()
{
    delete AboutBox;
    AboutBox = nullptr;
    delete Hinweise;
    Hinweise = nullptr;
    delete FormMain;
    FormMain = nullptr;
}
