#include "model/catalogos_embutidos.h"

#include <memory>
#include <utility>

#include "model/catalogo_mo.h"
#include "model/idioma.h"

namespace model {

bool usaCatalogoEmbutido(const std::string& idioma)
{
    const auto bytes = catalogoEmbutido(idioma);
    if (!bytes) return false;
    auto catalogo = CatalogoMo::le(*bytes);
    if (!catalogo) return false;
    // Shared by every copy of the translator.
    const auto emVigor = std::make_shared<const CatalogoMo>(std::move(*catalogo));
    defineTradutor([emVigor](const char* texto) { return emVigor->procura(texto); });
    return true;
}

}  // namespace model
