#pragma once

#include "Toolkit.h"

#include <QCoreApplication>

#include <QPlainTextEdit>
#include <QPushButton>

// The help window: a fixed text on the rotor machine and on the Rivest
// scheme. It is hidden again as soon as another window of the program takes
// the focus, so it never lingers behind the main window; switching to
// another program leaves it open.
class THinweise : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(THinweise)

public:
    THinweise();

    QPlainTextEdit* MemoHilfe;
    QPushButton* BitBtn1;

    void BitBtn1Click();
    void FormDeactivate();
};

extern THinweise* Hinweise;

// The help text as the window shows it, one entry per line.
QString HelpText();
