#include "engine/calcula.h"

namespace engine {

void calcula(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    // Every formula computes in 64-bit significands, whatever the calling
    // thread's environment; the caller's comes back on return or on a fault.
    const model::AmbienteAritmetico ambiente;
    pisoFrequencia(e);
    ganhoDaAntena(e);
    legendasDoCabo(e, janela);
    comprimentosEletricos(e, janela);
    const int opcao = janela.itemIndex(Grupo::RadioGroup1);
    if (opcao == 0 || opcao == 1) perdaEAtenuacao(e);
    // Three separate tests, each reading the selection anew.
    if (janela.itemIndex(Grupo::RadioGroup1) == 0) secaoOpcao0(e, janela);
    if (janela.itemIndex(Grupo::RadioGroup1) == 1) secaoOpcao1(e, janela);
    if (janela.itemIndex(Grupo::RadioGroup1) == 2) secaoOpcao2(e, janela);
    secaoResultados(e, janela);
}

}  // namespace engine
