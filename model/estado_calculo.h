#pragma once

#include <cstdint>
#include <variant>
#include <vector>

namespace model {

// The inputs, the cable in force and every result of the last recalculation.
// Reals are IEEE singles; every store rounds to single (see aritmetica.h).
// One instance lives for the whole run; the windows and calcula share it.
struct EstadoCalculo {
    float perda100 = 0;             // dB per 100 m at 100 MHz, cable in force
    float perdaBasica = 0;          // dB, cable loss at the working frequency
    float frequencia = 0;           // MHz
    float fatorVelocidade = 0;      // fraction
    float comprimento = 0;          // m
    float ganhoDbi = 0;             // dBi
    float potDiretaTx = 0;          // W, forward power at the transmitter
    float ganhoLinear = 0;          // antenna gain as a power ratio
    float swrAntena = 0;            // 99999 stands for an infinite SWR
    float coefReflexaoAntena = 0;   // power reflection coefficient at the antenna
    float atenuacao = 0;            // cable attenuation as a power ratio
    float potDiretaAntena = 0;      // W
    float swrTxOpc2 = 0;
    float swrAntenaOpc2 = 0;
    float potRefletidaAntena = 0;   // W
    float potIrradiada = 0;         // W
    float perdaDescasamento = 0;    // dB, mismatch loss
    float resistenciaAntena = 0;    // ohm
    float reatanciaAntena = 0;      // ohm
    float gamaAntena = 0;           // voltage reflection coefficient at the antenna
    float potRefletidaTx = 0;       // W
    float coefReflexaoTx = 0;
    float swrTx = 0;
    float potPerdida = 0;           // W
    float gamaTx = 0;
    float swrTxOpc1 = 0;
    float potDiretaAntenaOpc2 = 0;  // W
    float potRefletidaAntenaOpc2 = 0;  // W
    std::int32_t capacidade = 0;       // pF/m
    std::int32_t impedanciaCabo = 0;   // ohm
    std::int32_t caboAnterior = 0;     // cable list entry that "Cancela" selects again
};

// The least SWR at the transmitter that option 2 takes: its start value,
// what an empty field stands for and the floor of a typed one.
inline constexpr float kSwrMinimaTxOpc2 = 1.01f;

// The start values of a new window (everything not named stays as it was,
// which at program start is zero).
void atribuiValoresIniciais(EstadoCalculo& e);

// Every field by name, in order of declaration, for transcripts and tests.
struct CampoEstado {
    const char* nome;
    std::variant<float EstadoCalculo::*, std::int32_t EstadoCalculo::*> membro;
};
const std::vector<CampoEstado>& camposEstado();

}  // namespace model
