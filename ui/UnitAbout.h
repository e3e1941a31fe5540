#pragma once

#include "Toolkit.h"

class TAboutBox : public tk::TForm {
public:
    TAboutBox();
};

extern TAboutBox* AboutBox;
