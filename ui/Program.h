#pragma once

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
    int zoom = 100; // percent
};
// Reads the program's arguments (the first is the program's name; Qt has
// taken its own options out already). Returns false with a message for the
// person when they are not understood.
bool ReadCommandLine(const QStringList& arguments, CommandLine& result, QString& error);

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
