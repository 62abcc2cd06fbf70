#pragma once

// The compiled catalogues (.mo) carried inside the program file, one for
// each language the program is translated into; the build makes them from
// po/LANG.po.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// The bytes of the catalogue of a language ("en", "es"), or none.
std::optional<std::string_view> catalogoEmbutido(const std::string& idioma);

// The languages there is a catalogue for, in the build's order.
std::vector<std::string> idiomasEmbutidos();

// From now on every text is shown from the catalogue carried for that
// language (model::defineTradutor); false, and nothing changed, when there
// is none or it does not read.
bool usaCatalogoEmbutido(const std::string& idioma);

}  // namespace model
