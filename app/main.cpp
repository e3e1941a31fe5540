// The program's entry: the application object, the command line (only
// --zoom), the three windows in their fixed order (the main window first,
// whose creation makes both engines), then the event loop.
#include "Main.h"
#include "Program.h"
#include "Toolkit.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    // Prepared first, so that Qt's own messages on the command line are
    // German too.
    InitialiseApplication(app);
    CommandLine commandLine;
    QString error;
    if (!ReadCommandLine(QApplication::arguments(), commandLine, error)) {
        std::fprintf(stderr, "enigma-rivest: %s\n", qPrintable(error));
        return 2;
    }
    CreateForms();
    tk::SetZoom(commandLine.zoom);
    FormMain->show();
    const int result = QApplication::exec();
    // The windows belong to the application; the engines live until the
    // process ends.
    DestroyForms();
    return result;
}
