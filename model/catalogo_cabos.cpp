/*
 * Supplies the built-in cable data as one constant table, filled by position in the field order of
 * Cabo.
 */
#include "model/catalogo_cabos.h"

namespace model {

// With fewer rows than kNumeroDeCabos this still compiles, leaving a null nome and zeros at the
// end; an extra row does not compile.
const std::array<Cabo, kNumeroDeCabos> catalogoCabos = {{
    {"RG 58 C/U", 16.8f, 101, 0.666f, 50},
    {"RGC 58 Celular", 9.49f, 82, 0.82f, 50},
    {"RG 213/U", 6.8f, 101, 0.666f, 50},
    {"RGC 213 Celular", 4.25f, 82, 0.82f, 50},
    {"RGC 08 Celular", 4.69f, 80, 0.82f, 50},
    {"RG 59 B/U", 11.97f, 67, 0.666f, 75},
    {"RGC 59 Celular", 7.9f, 54, 0.82f, 75},
}};

}  // namespace model
