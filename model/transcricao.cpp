#include "model/transcricao.h"

#include <charconv>
#include <variant>

namespace model {

std::string textoDoSingle(float valor)
{
    // std::to_chars writes what printf("%.9g") writes in the "C" locale, with
    // a full stop whatever locale the program runs in.
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor), std::chars_format::general, 9);
    return std::string(texto, fim.ptr);
}

std::string valorCampoTexto(const EstadoCalculo& e, const CampoEstado& campo)
{
    if (auto real = std::get_if<float EstadoCalculo::*>(&campo.membro)) return textoDoSingle(e.**real);
    return std::to_string(e.*std::get<std::int32_t EstadoCalculo::*>(campo.membro));
}

}  // namespace model
