#pragma once

#include "engine/janela_calculo.h"
#include "model/aritmetica.h"
#include "model/estado_calculo.h"

namespace engine {

// The one recalculation: derives every result from the state and the
// selected option and writes every result caption. A fault raises
// model::Erro at the faulting step; what was stored or written before stays.
void calcula(model::EstadoCalculo& e, JanelaCalculo& janela);

// The sections, in the order calcula runs them.
void pisoFrequencia(model::EstadoCalculo& e);
void ganhoDaAntena(model::EstadoCalculo& e);
void legendasDoCabo(const model::EstadoCalculo& e, JanelaCalculo& janela);
void comprimentosEletricos(const model::EstadoCalculo& e, JanelaCalculo& janela);
void perdaEAtenuacao(model::EstadoCalculo& e);
void secaoOpcao0(model::EstadoCalculo& e, JanelaCalculo& janela);
void secaoOpcao1(model::EstadoCalculo& e, JanelaCalculo& janela);
void secaoOpcao2(model::EstadoCalculo& e, JanelaCalculo& janela);
void secaoResultados(model::EstadoCalculo& e, JanelaCalculo& janela);

// The largest SWR at the transmitter that a cable of this attenuation allows.
model::Extended maiorSwrNoTx(float atenuacao);

}  // namespace engine
