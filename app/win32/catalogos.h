#pragma once

// The program's texts in the user's language on Windows: the catalogues the
// program file carries, read by the program's own .mo reader (MinGW has no
// gettext), chosen from the user's display languages in their order.

#include <optional>
#include <string>
#include <vector>

namespace app {

// The user's display languages, most preferred first, as Windows names them
// ("en-US", "pt-BR"); empty when the system tells none.
std::vector<std::string> idiomasDoUsuario();

// The language whose catalogue the windows are to show: the one asked for on
// the command line, else the user's first display language with a catalogue;
// none for Portuguese, the program's own.
std::optional<std::string> idiomaEscolhido(const std::optional<std::string>& pedidoNaLinha);

// From now on the windows and calcula show their texts from the catalogue of
// that language (none: the Portuguese texts). Call before any window is made.
void usaCatalogo(const std::optional<std::string>& idioma);

}  // namespace app
