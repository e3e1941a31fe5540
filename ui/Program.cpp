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
