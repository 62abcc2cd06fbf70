#pragma once

// The number texts: every displayed real goes through formatFixed, every typed
// one through parseReal (or parseInteger in the custom-cable window). Texts are
// UTF-8; the decimal separator is one character for the whole process.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/aritmetica.h"

namespace model {

// The process-wide decimal separator, one character held as UTF-8.
const std::string& separadorDecimal();
// The same character as a code point, as a key press delivers it.
char32_t caractereSeparadorDecimal();
// Sets it to the first character of the given text, or "." when the text has
// no character that can serve (empty, or not valid UTF-8).
void defineSeparadorDecimal(std::string_view texto);

// At most P significant digits (P clamped to 2..18) and D decimals, halves
// away from zero on the 18-digit expansion; exponent form when the integer
// part needs more than P digits. Never fails.
std::string formatFixed(Extended value, int P, int D);

// A signed decimal number with the process's separator and an optional
// exponent; raises model::Erro with "'<text>' is not a valid floating point value".
Extended parseReal(std::string_view text);

// A 32-bit decimal or hexadecimal ($, x, X, 0x, 0X) integer; raises
// model::Erro with "'<text>' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);

// Decimal digits of n, "-" first when negative.
std::string textoInteiro(std::int32_t n);

}  // namespace model
