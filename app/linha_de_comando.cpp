#include "app/linha_de_comando.h"

namespace app {

namespace {

bool ehLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ehAlgarismo(char c) { return c >= '0' && c <= '9'; }

// The code as the C library spells it, or none when it is no language code:
// it goes into the environment the catalogues are chosen by, so nothing but
// a code passes.
std::optional<std::string> codigoDoIdioma(const std::string& texto)
{
    std::size_t i = 0;
    while (i < texto.size() && ehLetra(texto[i])) ++i;
    if (i < 2 || i > 3) return std::nullopt;
    std::string codigo = texto.substr(0, i);
    if (i == texto.size()) return codigo;
    if (texto[i] != '_' && texto[i] != '-') return std::nullopt;
    const std::string regiao = texto.substr(i + 1);
    if (regiao.empty() || regiao.size() > 8) return std::nullopt;
    for (const char c : regiao)
        if (!ehLetra(c) && !ehAlgarismo(c)) return std::nullopt;
    return codigo + "_" + regiao;
}

}  // namespace

PedidoDaLinha leLinhaDeComando(const std::vector<std::string>& argumentos)
{
    PedidoDaLinha pedido;
    const auto defineIdioma = [&pedido](const std::string& texto) {
        pedido.idioma = codigoDoIdioma(texto);
        if (!pedido.idioma) pedido.erro = "'" + texto + "' is not a language code (such as en, es or pt_BR)";
    };
    for (std::size_t i = 0; i < argumentos.size() && pedido.erro.empty(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "-h" || a == "--help") pedido.ajuda = true;
        else if (a == "-l" || a == "--language") {
            if (i + 1 == argumentos.size()) pedido.erro = "option '" + a + "' needs a language code";
            else defineIdioma(argumentos[++i]);
        } else if (a.rfind("--language=", 0) == 0) defineIdioma(a.substr(11));
        else pedido.erro = "unknown argument '" + a + "'";
    }
    return pedido;
}

std::string textoDeUso(const std::string& programa)
{
    return "Usage: " + programa +
           " [--language CODE]\n"
           "Transmitter - cable - antenna calculator.\n"
           "\n"
           "  -l, --language CODE  show the program in this language (en, es, pt_BR),\n"
           "                       not in the desktop's; a language the program\n"
           "                       has no translation for shows it in Portuguese\n"
           "  -h, --help           show this text and end\n";
}

}  // namespace app
