#pragma once

// The custom-cable window: a cable that is not in the list, described by hand.

#include "platform/controls.h"
#include "ui/tabela.h"

class TForm2 : public plat::Form {
public:
    TForm2();

    // The window's layout, row by row, in creation order.
    static const ui::Tabela& tabela();

    void SpeedButton1Click();  // "Cancela"
    void SpeedButton2Click();  // "Aceita"

    plat::SpeedButton* SpeedButton1;
    plat::SpeedButton* SpeedButton2;
    plat::Edit* Edit1;  // loss, dB per 100 m at 100 MHz
    plat::Edit* Edit2;  // velocity factor, percent
    plat::Edit* Edit3;  // characteristic impedance, ohms
    plat::Edit* Edit4;  // capacitance, pF/m
};

extern TForm2* Form2;
