#include "UnitAbout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : tk::TForm(Position::ScreenCenter) {}
