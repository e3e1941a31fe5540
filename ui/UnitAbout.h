#pragma once

#include "Toolkit.h"

#include <QCoreApplication>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The about box: title, version, author and two buttons that hand the web
// address to the browser and the mail address to the mail program. Each link
// button's caption is at once the text shown and the address used.
// The addresses are the build's settings (ProgramInfo.h), handed in by the
// code that makes the box, which also lets a test make a box with
// addresses of its own.
class TAboutBox : public tk::TForm {
    // Its texts are translated in a context of its own: the class has no
    // Q_OBJECT, and tr() would otherwise look in its base class's.
    Q_DECLARE_TR_FUNCTIONS(TAboutBox)

public:
    TAboutBox(const QString& website, const QString& mail);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QPushButton* ButtonWebseite;
    QPushButton* ButtonMail;
    QLabel* Comments;
    QLabel* Label1;
    QPushButton* BitBtnSchliessen;

    void BitBtnSchliessenClick();
    void ButtonWebseiteClick();
    void ButtonMailClick();
};

extern TAboutBox* AboutBox;
