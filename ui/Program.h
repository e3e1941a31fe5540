#pragma once

#include "Language.h"

#include <QApplication>
#include <QStringList>

// The program's application object. It is also the one place where every
// event enters the program: should a handler ever let an exception escape
// (the engines throw only on input the windows never hand them), it is
// caught here, nothing more is done for that event, and an error box
// titled "Fehler" names the message, instead of the program ending.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What the command line asks for.
struct CommandLine {
    enum class Ask { Run, Help, HelpAll, Version };
    Ask ask = Ask::Run;
    int zoom = 100; // percent
};
// Reads the program's arguments (the first is the program's name). Qt's own
// options (-platform, -style, ...) are accepted and left to Qt, whether or
// not Qt has taken them out already. Returns false with a message for the
// person when the arguments are not understood.
bool ReadCommandLine(const QStringList& arguments, CommandLine& result, QString& error);
// What the person is told after a mistake on the command line.
QString CommandLineHint();
// What --help prints: the options.
QString CommandLineHelp();
// What --version prints: the program's title and its version.
QString VersionText();
// Prints the help with Qt's own options, which only the windowing
// application knows, and ends the program.
[[noreturn]] void ShowHelpWithQtOptions();

// The names, the version and the texts of the desktop's language, which
// every application object of the program needs (also the small one that
// answers --help without a display).
void PrepareCoreApplication(QCoreApplication& app);

// Prepares the application object as every window expects it: the shipped
// fonts, a style that looks the same on every desktop, and Qt's German texts
// for the standard dialog buttons ("OK", "Abbrechen").
void InitialiseApplication(QApplication& app);

// Creates the program's three windows in their fixed order: the main window
// first (its creation makes both engines), then the help window and the
// about box, which stay hidden until the toolbar shows them.
void CreateForms();
// Destroys them again, last made first.
void DestroyForms();
