// Start-up probe for the program itself: the lines of app/main.cpp, with the
// main window watched for its first paint (see StartupProbe.h).
#include "StartupProbe.h"

#include "Main.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    startup::Mark("main entered");
    QApplication app(argc, argv);
    startup::Mark("QApplication");
    InitialiseApplication(app);
    startup::Mark("InitialiseApplication");
    CreateForms();
    startup::Mark("CreateForms");

    startup::QuitAfterFirstPaint probe;
    FormMain->installEventFilter(&probe);
    FormMain->show();
    startup::Mark("show");
    const int result = QApplication::exec();

    DestroyForms();
    startup::Mark("windows deleted");
    return result;
}
