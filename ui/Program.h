#pragma once

#include <QApplication>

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
