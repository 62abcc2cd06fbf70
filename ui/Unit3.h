#pragma once

// The About window: author, home page link, e-mail address, version.

#include <string>

#include "platform/controls.h"
#include "ui/tabela.h"

class TForm3 : public plat::Form {
public:
    TForm3();

    // The window's layout, row by row, in creation order.
    static const ui::Tabela& tabela();

    void StaticText2Click();

    plat::Panel* Panel1;
    plat::StaticText* StaticText1;
    plat::StaticText* StaticText2;
    plat::StaticText* StaticText3;
    plat::StaticText* StaticText4;
};

extern TForm3* Form3;

// The home page the link line opens (shown without its final "/").
extern const char* const kPaginaInicial;
