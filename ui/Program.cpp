#include "Program.h"
#include "ProgramInfo.h"

#include "Hilfe.h"
#include "Main.h"
#include "Toolkit.h"
#include "UnitAbout.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <algorithm>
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

bool ReadCommandLine(const QStringList& arguments, CommandLine& result, QString& error)
{
    QCommandLineParser parser;
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Startet mit dieser Vergrößerung in Prozent (100 bis 300)."),
                                  QStringLiteral("Prozent"));
    parser.addOption(zoom);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("Unbekanntes Argument „%1“.").arg(parser.positionalArguments().constFirst());
        return false;
    }
    if (parser.isSet(zoom)) {
        // A whole number, written plainly: no sign, blank or fraction.
        const QString value = parser.value(zoom);
        bool ok = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
        const int percent = ok ? value.toInt(&ok) : 0;
        if (!ok || percent < tk::kZoomMin || percent > tk::kZoomMax) {
            error = QStringLiteral("--zoom erwartet eine ganze Zahl von %1 bis %2, nicht „%3“.")
                        .arg(QString::number(tk::kZoomMin), QString::number(tk::kZoomMax), value);
            return false;
        }
        result.zoom = percent;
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

    // Fusion looks the same on every desktop; the zoom's style lets its
    // measures grow with the zoom.
    tk::InstallZoom(app);
    tk::LoadShippedFonts();
    QApplication::setFont(tk::PixelFont(tk::ScaledFontPixels(11)));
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
