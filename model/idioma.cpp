#include "model/idioma.h"

#include <utility>

namespace model {

namespace {

Tradutor& tradutorEmVigor()
{
    static Tradutor t;
    return t;
}

}  // namespace

void defineTradutor(Tradutor tradutor) { tradutorEmVigor() = std::move(tradutor); }

std::string traduz(const char* texto)
{
    // An empty text is the catalogue's header in every gettext catalogue,
    // never a caption.
    if (texto == nullptr || *texto == '\0' || !tradutorEmVigor()) return texto != nullptr ? texto : "";
    const char* traduzido = tradutorEmVigor()(texto);
    return traduzido != nullptr ? traduzido : texto;
}

std::string traduz(const std::string& texto) { return traduz(texto.c_str()); }

std::string traduzComValor(const char* texto, const std::string& valor)
{
    std::string t = traduz(texto);
    const std::size_t onde = t.find("%s");
    if (onde != std::string::npos) t.replace(onde, 2, valor);
    return t;
}

}  // namespace model
