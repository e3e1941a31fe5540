// Start-up probe for the program itself: the lines of app/main.cpp, with the
// main window watched for its first paint (see StartupProbe.h).
#include "StartupProbe.h"

#include "Main.h"
#include "Program.h"
#include "Toolkit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::Mark("main entered");
    TApplication app(argc, argv);
    startup::Mark("QApplication");
    InitialiseApplication(app);
    CommandLine commandLine;
    QString error;
    if (!ReadCommandLine(QApplication::arguments(), commandLine, error))
        return 2;
    startup::Mark("InitialiseApplication");
    CreateForms();
    tk::SetZoom(commandLine.zoom);
    startup::Mark("CreateForms");

    startup::QuitAfterFirstPaint probe(FormMain);
    FormMain->show();
    startup::Mark("show");
    const int result = QApplication::exec();

    DestroyForms();
    startup::Mark("windows deleted");
    return result;
}
