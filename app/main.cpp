// The program's entry: the application object, the three windows in their
// fixed order (the main window first, whose creation makes both engines),
// then the event loop.
#include "Main.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    InitialiseApplication(app);
    CreateForms();
    FormMain->show();
    const int result = QApplication::exec();
    // The windows belong to the application; the engines live until the
    // process ends.
    DestroyForms();
    return result;
}
