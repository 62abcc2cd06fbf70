#include "ui/Unit2.h"

#include "model/aritmetica.h"
#include "model/catalogo_cabos.h"
#include "model/textos_numericos.h"
#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

TForm2* Form2 = nullptr;

using namespace ui;

TForm2::TForm2() : plat::Form(plat::Form::Frame::Dialog)
{
    setName("Form2");
    setCaption(" Especificar outro cabo :");
    setClientSize(253, 204);
    placeOnFirstShow(287, 73);

    SpeedButton1 = novoBotao(*this, "SpeedButton1", 24, 163, 73, 25, "Cancela");
    SpeedButton2 = novoBotao(*this, "SpeedButton2", 160, 163, 73, 25, "Aceita");
    novoTexto(*this, "StaticText1", 24, 11, 44, 17, "Perda = ");
    novoTexto(*this, "StaticText2", 112, 11, 120, 17, "dB/100 m  em  100 MHz");
    novoTexto(*this, "StaticText3", 40, 43, 110, 17, "Fator de velocidade = ");
    novoTexto(*this, "StaticText4", 24, 83, 137, 17, "Impedância caracteristica = ");
    novoTexto(*this, "StaticText5", 208, 83, 29, 17, "ohms");
    novoTexto(*this, "StaticText6", 192, 43, 12, 17, "%");
    Edit1 = novoEdit(*this, "Edit1", 72, 8, 33, 21, "1");
    Edit2 = novoEdit(*this, "Edit2", 152, 40, 33, 21, "67");
    Edit3 = novoEdit(*this, "Edit3", 168, 80, 33, 21, "50");
    novoTexto(*this, "StaticText7", 48, 123, 70, 17, "Capacidade =");
    Edit4 = novoEdit(*this, "Edit4", 128, 120, 33, 21, "100");
    novoTexto(*this, "StaticText8", 168, 123, 29, 17, "pF/m");
    setTabOrder({Edit1, Edit2, Edit3, Edit4});

    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    tornaLegivel(*this);
}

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
