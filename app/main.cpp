// The program's entry: the command line, the application object, the three
// windows in their fixed order (the main window first, whose creation makes
// both engines), then the event loop.
#include "Main.h"
#include "Program.h"
#include "Toolkit.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

// The command line is read before the windowing application exists, by a
// small application of Qt's core alone: --help, --version and a mistake are
// answered without a display, and nothing reaches the window system.
// Returns the exit code to end with, or -1 to go on and start.
int AnswerCommandLine(int argc, char* argv[], CommandLine& commandLine)
{
    QCoreApplication core(argc, argv);
    PrepareCoreApplication(core);
    QString error;
    if (!ReadCommandLine(QCoreApplication::arguments(), commandLine, error)) {
        std::fprintf(stderr, "enigma-rivest: %s\n", qPrintable(error));
        std::fprintf(stderr, "%s\n", qPrintable(CommandLineHint()));
        return 2;
    }
    switch (commandLine.ask) {
    case CommandLine::Ask::Help:
        std::fputs(qPrintable(CommandLineHelp()), stdout);
        return 0;
    case CommandLine::Ask::Version:
        std::fputs(qPrintable(VersionText()), stdout);
        return 0;
    default:
        return -1;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    CommandLine commandLine;
    // A plain start has nothing to read.
    if (argc > 1) {
        const int exitCode = AnswerCommandLine(argc, argv, commandLine);
        if (exitCode >= 0)
            return exitCode;
    }
    TApplication app(argc, argv);
    InitialiseApplication(app);
    // Qt's own options are those of the windowing application.
    if (commandLine.ask == CommandLine::Ask::HelpAll)
        ShowHelpWithQtOptions();
    CreateForms();
    tk::SetZoom(commandLine.zoom);
    FormMain->show();
    const int result = QApplication::exec();
    // The windows belong to the application; the engines live until the
    // process ends.
    DestroyForms();
    return result;
}
