#pragma once

// The main window: inputs in the upper half, the four result panels in the
// lower half. Its handlers turn every keystroke and click into a state
// change and a full recalculation.

#include <array>

#include "engine/janela_calculo.h"
#include "model/estado_calculo.h"
#include "platform/controls.h"
#include "ui/acessibilidade.h"
#include "ui/relatorio.h"
#include "ui/tabela.h"

// The calculation state shared by the main window, calcula and the
// custom-cable window for the whole run.
extern model::EstadoCalculo estado;

class TForm1 : public plat::Form, public engine::JanelaCalculo {
public:
    TForm1();
    ~TForm1() override;

    // The window's layout, row by row, in creation order.
    static const ui::Tabela& tabela();
    // The one entry of the menu the window opens outside its fields.
    static constexpr const char* kCopiarResultados = "Copiar resultados";

    void FormCreate();
    // Recalculates every result from the state and the selected option.
    void calcula();

    // Numeric input fields.
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit10Change();
    void Edit11Change();
    void Edit12Change();
    void Edit13Change();
    void Edit16Change();
    void Edit17Change();
    void Edit2KeyPress(char32_t& key);

    void ComboBox1Change();

    // Option selector.
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();

    void SpeedButton1Click();
    void SpeedButton2Click();

    // The window's context menu: the figures on the clipboard as plain text.
    void copiaResultados();
    // That text, as the window stands now.
    std::string relatorio() const { return relatorio_.texto(); }

    // What calcula sees of this window.
    int itemIndex(engine::Grupo grupo) const override;
    void defineLegenda(engine::Rotulo rotulo, const std::string& texto) override;
    std::string textoCampo(engine::Campo campo) const override;
    void defineTextoCampo(engine::Campo campo, const std::string& texto) override;

    // Inputs.
    plat::RadioGroup* RadioGroup5;
    plat::Edit* Edit1;
    plat::Edit* Edit2;
    plat::Edit* Edit3;
    plat::Panel* Panel1;
    plat::Panel* Panel2;
    plat::Panel* Panel3;
    plat::Panel* Panel4;
    plat::Panel* Panel6;
    plat::Panel* Panel7;
    plat::Panel* Panel8;
    plat::Panel* Panel9;
    plat::GroupBox* GroupBox1;
    plat::RadioGroup* RadioGroup1;
    plat::RadioGroup* RadioGroup2;
    plat::RadioGroup* RadioGroup3;
    plat::RadioGroup* RadioGroup4;
    plat::ComboBox* ComboBox1;
    plat::Edit* Edit8;
    plat::Edit* Edit4;
    plat::Edit* Edit5;
    plat::Edit* Edit6;
    plat::Label* Label28;
    plat::Edit* Edit7;
    plat::Label* Label27;
    plat::Edit* Edit10;
    plat::Edit* Edit11;
    plat::Edit* Edit13;
    plat::Edit* Edit12;
    plat::Label* Label1;
    plat::Label* Label26;
    plat::Edit* Edit16;
    plat::Edit* Edit17;
    plat::SpeedButton* SpeedButton1;
    plat::SpeedButton* SpeedButton2;

    // Results.
    plat::GroupBox* GroupBox2;
    plat::GroupBox* GroupBox3;
    plat::GroupBox* GroupBox4;
    plat::GroupBox* GroupBox5;
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;
    plat::Label* Label7;
    plat::Label* Label8;
    plat::Label* Label9;
    plat::Label* Label10;
    plat::Label* Label11;
    plat::Label* Label12;
    plat::Label* Label13;
    plat::Label* Label14;
    plat::Label* Label15;
    plat::Label* Label16;
    plat::Label* Label17;
    plat::Label* Label18;
    plat::Label* Label19;
    plat::Label* Label20;
    plat::Label* Label21;
    plat::Label* Label22;
    plat::Label* Label23;
    plat::Label* Label24;
    plat::Label* Label25;

private:
    void ligaEventos();
    void mostraPaineisDaOpcao();
    void escreveLegenda(plat::Label& rotulo, const std::string& texto);

    // The labels calcula writes, indexed by engine::Rotulo.
    std::array<plat::Label*, engine::kNumeroDeRotulos> rotulos_{};
    ui::Leitor leitor_;
    ui::Relatorio relatorio_;
};

extern TForm1* Form1;
