#pragma once

// What the program's command line asks for, on every desktop: a language
// other than the desktop's, or the usage text.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct PedidoDaLinha {
    // A language code ("en", "es", "pt_BR"), "-" turned into "_" as the C
    // library names them; none: the desktop's language.
    std::optional<std::string> idioma;
    bool ajuda = false;
    // Not empty when the line cannot be followed: what is wrong with it.
    std::string erro;
};

// Reads the arguments after the program's name (those the toolkit has not
// taken as its own): "-l"/"--language" with a code, "--language=CODE",
// "-h"/"--help". A code is letters, then optionally "_" or "-" and letters
// or digits, as "pt_BR", "es-419" or "en".
PedidoDaLinha leLinhaDeComando(const std::vector<std::string>& argumentos);

// The usage text, in the language of the program's error messages.
std::string textoDeUso(const std::string& programa);

}  // namespace app
