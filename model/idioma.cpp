#include "model/idioma.h"

#include <algorithm>
#include <utility>

namespace model {

namespace {

// The language of a code, without its region, in lower case: "pt" of "pt-BR".
std::string linguaDe(const std::string& codigo)
{
    std::string lingua = codigo.substr(0, codigo.find_first_of("-_"));
    std::transform(lingua.begin(), lingua.end(), lingua.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lingua;
}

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

std::optional<std::string> escolheIdioma(const std::vector<std::string>& preferidos,
                                         const std::vector<std::string>& disponiveis)
{
    for (const std::string& preferido : preferidos) {
        const std::string lingua = linguaDe(preferido);
        if (lingua.empty()) continue;
        if (lingua == "pt") return std::nullopt;
        for (const std::string& disponivel : disponiveis)
            if (linguaDe(disponivel) == lingua) return disponivel;
    }
    return std::nullopt;
}

}  // namespace model
