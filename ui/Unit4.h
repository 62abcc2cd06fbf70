#pragma once

// The Help window: one page of explanatory text on a navy panel.

#include "platform/controls.h"
#include "ui/tabela.h"

class TForm4 : public plat::Form {
public:
    TForm4();

    // The window's layout, row by row, in creation order.
    static const ui::Tabela& tabela();

    plat::Panel* Panel1;
};

extern TForm4* Form4;
