#pragma once

class QApplication;

// Prepares the application object as every window expects it: the shipped
// fonts, a style that looks the same on every desktop, and Qt's German texts
// for the standard dialog buttons ("OK", "Abbrechen").
void InitialiseApplication(QApplication& app);
