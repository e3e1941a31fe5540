#pragma once

class QApplication;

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
