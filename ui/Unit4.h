#pragma once

// The Help window: one page of explanatory text on a navy panel.

#include "platform/controls.h"

class TForm4 : public plat::Form {
public:
    TForm4();

    plat::Panel* Panel1;
};

extern TForm4* Form4;
