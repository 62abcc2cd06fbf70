/*
 * Takes a hand-entered cable into the shared estado. The constructor builds the controls from the
 * rows of tabela() and then attaches the two button handlers. Accepting parses the four fields
 * into estado, has Form1 recalculate and records the custom cable as the entry in force, while
 * cancelling returns the main window's combo box to the recorded entry. Both handlers use Form1,
 * so the main window must exist by then.
 */
#include "ui/Unit2.h"

#include "model/aritmetica.h"
#include "model/catalogo_cabos.h"
#include "model/textos_numericos.h"
#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"
#include "ui/legendas.h"

TForm2* Form2 = nullptr;

const ui::Tabela& TForm2::tabela()
{
    using namespace ui::legendas;
    using enum ui::Tipo;
    using ui::membro;
    // Edit4 takes its description from StaticText8, whose row comes after it. That works because
    // tornaLegivel looks the names up once all the rows are built.
    static const ui::Tabela t{
        "Form2",
        plat::Form::Frame::Dialog,
        " Especificar outro cabo :",
        253,
        204,
        ui::Ponto{287, 73},
        {
            {Botao, "SpeedButton1", nullptr, {24, 163, 73, 25}, "Cancela", "", 0, {}, membro<&TForm2::SpeedButton1>,
             {}, {}, 'C'},
            {Botao, "SpeedButton2", nullptr, {160, 163, 73, 25}, "Aceita", "", 0, {}, membro<&TForm2::SpeedButton2>,
             {}, {}, 'A'},
            {Texto, "StaticText1", nullptr, {24, 11, 44, 17}, "Perda = "},
            {Texto, "StaticText2", nullptr, {112, 11, 120, 17}, "dB/100 m  em  100 MHz"},
            {Texto, "StaticText3", nullptr, {40, 43, 110, 17}, "Fator de velocidade = "},
            {Texto, "StaticText4", nullptr, {24, 83, 137, 17}, "Impedância caracteristica = "},
            {Texto, "StaticText5", nullptr, {208, 83, 29, 17}, kOhms},
            {Texto, "StaticText6", nullptr, {192, 43, 12, 17}, "%"},
            {Campo, "Edit1", nullptr, {72, 8, 33, 21}, "1", "", 1,
             {.nome = {"StaticText1"}, .descricao = {"StaticText2"}}, membro<&TForm2::Edit1>},
            {Campo, "Edit2", nullptr, {152, 40, 33, 21}, "67", "", 2,
             {.nome = {"StaticText3"}, .descricao = {"StaticText6"}}, membro<&TForm2::Edit2>},
            {Campo, "Edit3", nullptr, {168, 80, 33, 21}, "50", "", 3,
             {.nome = {"StaticText4"}, .descricao = {"StaticText5"}}, membro<&TForm2::Edit3>},
            {Texto, "StaticText7", nullptr, {48, 123, 70, 17}, kCapacidade},
            {Campo, "Edit4", nullptr, {128, 120, 33, 21}, "100", "", 4,
             {.nome = {"StaticText7"}, .descricao = {"StaticText8"}}, membro<&TForm2::Edit4>},
            {Texto, "StaticText8", nullptr, {168, 123, 29, 17}, "pF/m"},
        },
    };
    return t;
}

TForm2::TForm2() : plat::Form(tabela().moldura)
{
    // The button members point at nothing usable until the rows are built, so the handlers can
    // only be attached after this.
    const ui::Construida construida = ui::constroi(*this, tabela());
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    // Spoken names come from the captions as they stand now, "Perda = " becoming "Perda". The
    // returned Leitor is dropped, so a later caption change would not refresh a description.
    ui::tornaLegivel(*this, construida);
}

// The velocity factor goes from percent to fraction on the way, "67" becoming 0.67. caboAnterior
// changes only after calcula returns, so after a refused text Cancela still goes back to the
// earlier entry.
void TForm2::SpeedButton2Click()
{
    // Each field is stored as soon as it converts: a refused text ends the
    // accept with the earlier fields stored and the window still open.
    model::armazena(estado.perda100, model::parseReal(Edit1->text()));
    estado.capacidade = model::parseInteger(Edit4->text());
    model::armazena(estado.fatorVelocidade, model::parseReal(Edit2->text()) / 100);
    estado.impedanciaCabo = model::parseInteger(Edit3->text());
    Form1->calcula();
    estado.caboAnterior = model::kIndiceOutroCabo;
    close();
}

void TForm2::SpeedButton1Click()
{
    // Puts back the list entry in force before; the cable data stay as they are.
    Form1->ComboBox1->setItemIndex(estado.caboAnterior);
    close();
}
