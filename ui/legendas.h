#pragma once

// Captions and hints that more than one control shows, written once.

namespace ui::legendas {

inline constexpr const char* kWatts = "W";
inline constexpr const char* kPorUm = "/ 1";
inline constexpr const char* kOhms = "ohms";
inline constexpr const char* kRoe = "ROE =";
inline constexpr const char* kRoeNoTransmissor = "ROE no transmissor :";
inline constexpr const char* kRoeDaAntena = "ROE da antena :";
inline constexpr const char* kCoeficienteDeReflexao = "Coef. de reflexão de potência =";
inline constexpr const char* kPotenciaDireta = "Potência direta =";
inline constexpr const char* kPotenciaRefletida = "Potência refletida =";
inline constexpr const char* kCapacidade = "Capacidade =";
// What a coefficient shows until the first calculation writes it.
inline constexpr const char* kSemValor = "---";

inline constexpr const char* kDicaFrequencia = "Deve ser maior que 1 kHz";
inline constexpr const char* kDicaRoe = "A ROE varia de 1 a infinito ";

}  // namespace ui::legendas
