#include "Program.h"
#include "ProgramInfo.h"

#include "Hilfe.h"
#include "Main.h"
#include "Toolkit.h"
#include "UnitAbout.h"

#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

// The style named with Qt's -style option. Qt takes its own options out of
// the arguments as the application object is made, and then keeps no
// public record of the choice; it is read here just before.
QString g_styleOption;

int& NoteStyleOption(int& argc, char** argv)
{
    // As Qt reads it: "-style NAME" or "-style=NAME", with one dash or two;
    // the last one counts.
    for (int i = 1; i < argc; ++i) {
        if (!argv[i])
            continue;
        QByteArray arg(argv[i]);
        if (arg.startsWith("--"))
            arg.remove(0, 1);
        if (arg.startsWith("-style="))
            g_styleOption = QString::fromLocal8Bit(arg.mid(7));
        else if (arg == "-style" && i + 1 < argc)
            g_styleOption = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "-stylesheet")
            ++i; // its value is a file name, whatever it looks like
    }
    return argc;
}

// The style the person chose: on the command line, or else in the
// environment, as Qt itself ranks them.
QString ChosenStyle()
{
    return !g_styleOption.isEmpty() ? g_styleOption : qEnvironmentVariable("QT_STYLE_OVERRIDE");
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(NoteStyleOption(argc, argv), argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& fault) {
        message = QString::fromUtf8(fault.what());
    } catch (...) {
        message = QCoreApplication::translate("Program", "unbekannte Ausnahme");
    }
    // An error inside the box's own events must not open a box again.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        tk::MessageDlg(QCoreApplication::translate("Program", "Interner Fehler: %1").arg(message), tk::TMsgDlgType::Error);
        reporting = false;
    }
    return true;
}

namespace {

// Qt's own options of a windowing application, each with or without a value:
// accepted here so that they can be given before Qt has taken them out (in
// the small application that reads the command line without a display), and
// then left to Qt.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name", "style",
    "stylesheet", "dialogs", "qmljsdebugger", "fontengine",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

struct Options {
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            QCoreApplication::translate("Program", "Startet mit dieser Vergrößerung in Prozent, einer "
                                                                   "ganzen Zahl von %1 bis %2 (ohne die Option: 100).")
                                .arg(QString::number(tk::kZoomMin), QString::number(tk::kZoomMax)),
                            QCoreApplication::translate("Program", "Prozent")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("Program", "Zeigt den Namen des Programms und seine Version an.")};
};

void Describe(QCommandLineParser& parser, Options& options)
{
    // Qt's own options are written with one dash, as Qt itself reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("Program", "%1: zwei Verschlüsselungsverfahren nebeneinander für den Unterricht – "
                                               "eine Walzenmaschine ohne Steckbrett und das Rivest-Schema mit kleinen "
                                               "Primzahlen. Das Programm liest keine Dateien und schreibt nur die "
                                               "Arbeitsblätter, die man speichert.")
            .arg(ProgramTitle()));
    parser.addOption(options.zoom);
    parser.addHelpOption();
    parser.addOption(options.version);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption qt(QString::fromLatin1(name), QString(), QCoreApplication::translate("Program", "Wert"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption qt(QString::fromLatin1(name));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
}

} // namespace

bool ReadCommandLine(const QStringList& arguments, CommandLine& result, QString& error)
{
    QCommandLineParser parser;
    Options options;
    Describe(parser, options);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("Program", "Unbekanntes Argument „%1“.").arg(parser.positionalArguments().constFirst());
        return false;
    }
    if (parser.isSet(QStringLiteral("help-all")))
        result.ask = CommandLine::Ask::HelpAll;
    else if (parser.isSet(QStringLiteral("help")))
        result.ask = CommandLine::Ask::Help;
    else if (parser.isSet(options.version))
        result.ask = CommandLine::Ask::Version;
    if (parser.isSet(options.zoom)) {
        // A whole number, written plainly: no sign, blank or fraction.
        const QString value = parser.value(options.zoom);
        bool ok = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
        const int percent = ok ? value.toInt(&ok) : 0;
        if (!ok || percent < tk::kZoomMin || percent > tk::kZoomMax) {
            error = QCoreApplication::translate("Program", "--zoom erwartet eine ganze Zahl von %1 bis %2, nicht „%3“.")
                        .arg(QString::number(tk::kZoomMin), QString::number(tk::kZoomMax), value);
            return false;
        }
        result.zoom = percent;
    }
    return true;
}

QString CommandLineHelp()
{
    QCommandLineParser parser;
    Options options;
    Describe(parser, options);
    return parser.helpText();
}

QString VersionText()
{
    return QStringLiteral("%1 %2\n").arg(ProgramTitle(), QString::fromUtf8(program_info::kVersion));
}

void ShowHelpWithQtOptions()
{
    QCommandLineParser parser;
    Options options;
    Describe(parser, options);
    // The parser prints its help with the options of the application object
    // it is given, and ends the program.
    parser.process(QStringList{QCoreApplication::arguments().value(0), QStringLiteral("--help-all")});
    std::exit(0);
}

QString CommandLineHint()
{
    return QCoreApplication::translate("Program", "enigma-rivest --help zeigt die Optionen.");
}

void PrepareCoreApplication(QCoreApplication& app)
{
    Q_UNUSED(app);
    QCoreApplication::setApplicationName(QStringLiteral("enigma-rivest"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(program_info::kVersion));
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages()));
}

void InitialiseApplication(QApplication& app)
{
    PrepareCoreApplication(app);
    QApplication::setDesktopFileName(QString::fromUtf8(program_info::kAppId));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tk::LoadPicture(QStringLiteral(":/icons/enigma-rivest.png")))));

    // Fusion looks the same on every desktop, unless the person chose a
    // style; the zoom's style wraps it and lets its measures grow with the
    // zoom.
    tk::InstallZoom(app, ChosenStyle());
    tk::LoadShippedFonts();
    QApplication::setFont(tk::PixelFont(tk::ScaledFontPixels(tk::kDesignedFontPixels)));
}

void CreateForms()
{
    FormMain = new TFormMain;
    Hinweise = new THinweise;
    AboutBox = new TAboutBox(QString::fromUtf8(program_info::kWebsite), QString::fromUtf8(program_info::kMail));
    // Both stay above the main window, as its dialogs do.
    Hinweise->SetOwner(FormMain);
    AboutBox->SetOwner(FormMain);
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
