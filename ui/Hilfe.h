#pragma once

#include "Toolkit.h"

class THinweise : public tk::TForm {
public:
    THinweise();
};

extern THinweise* Hinweise;
