// The sections that do not depend on the option: frequency floor, antenna
// gain ratio, cable data labels, electrical lengths, basic loss.
#include <string>

#include "engine/calcula.h"
#include "model/textos_numericos.h"

namespace engine {

using model::Extended;
using model::formatFixed;

namespace {

// dB to a power ratio. The divisor is 4.343, not 10 / ln 10: the program's
// figures have always been computed with it.
Extended razaoDeDecibeis(float db) { return model::expx(Extended(db) / 4.343L); }

struct Comprimento {
    Rotulo rotulo;
    Extended centimetros;  // the test value
    Extended metros;
    Extended quilometros;
};

std::string textoEmCmOuM(const Comprimento& c)
{
    if (c.centimetros < 100) return formatFixed(c.centimetros, 3, 2) + " cm";
    return formatFixed(c.metros, 4, 2) + " m";
}

}  // namespace

void pisoFrequencia(model::EstadoCalculo& e)
{
    if (e.frequencia == 0.0f) e.frequencia = 1e-6f;
}

void ganhoDaAntena(model::EstadoCalculo& e)
{
    model::armazena(e.ganhoLinear, razaoDeDecibeis(e.ganhoDbi));
}

void legendasDoCabo(const model::EstadoCalculo& e, JanelaCalculo& janela)
{
    const std::string impedancia = model::textoInteiro(e.impedanciaCabo);
    janela.defineLegenda(Rotulo::Label3, impedancia + " ohms");
    janela.defineLegenda(Rotulo::Label4, model::textoInteiro(e.capacidade) + " pF/m");
    janela.defineLegenda(Rotulo::Label5, formatFixed(100 * Extended(e.fatorVelocidade), 3, 1) + " %");
    janela.defineLegenda(Rotulo::Label22, "(ref: " + impedancia + " ohms)");
    janela.defineLegenda(Rotulo::Label23, "(ref: " + impedancia + " ohms)");
}

void comprimentosEletricos(const model::EstadoCalculo& e, JanelaCalculo& janela)
{
    const Extended f = e.frequencia;
    const Extended fv = e.fatorVelocidade;
    if (0.0009L >= f) {
        for (Rotulo r : {Rotulo::Label6, Rotulo::Label7, Rotulo::Label9}) janela.defineLegenda(r, "");
        return;
    }
    // Every division here has f above 0.0009, so none can fault.
    const Comprimento comprimentos[] = {
        {Rotulo::Label6, fv * 7500 / f, fv * 75 / f, 0.075L * fv / f},
        {Rotulo::Label7, fv * 15000 / f, fv * 150 / f, 0.15L * fv / f},
        {Rotulo::Label9, 30000 / f, 300 / f, 0.3L / f},
    };
    for (const auto& c : comprimentos) janela.defineLegenda(c.rotulo, textoEmCmOuM(c));
    for (const auto& c : comprimentos)
        if (c.metros > 1000) janela.defineLegenda(c.rotulo, formatFixed(c.quilometros, 4, 2) + " km");
}

void perdaEAtenuacao(model::EstadoCalculo& e)
{
    // Matched loss per 100 m at 100 MHz, scaled with the square root of the
    // frequency and linearly with the length.
    model::armazena(e.perdaBasica, model::raiz(Extended(e.frequencia) / 100) *
                                       ((Extended(e.comprimento) / 100) * Extended(e.perda100)));
    model::armazena(e.atenuacao, razaoDeDecibeis(e.perdaBasica));
}

}  // namespace engine
