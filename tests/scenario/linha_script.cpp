/*
 * Cuts a script line at its first two spaces into command, target and argument, trimming nothing,
 * so a doubled space after the command gives an empty target.
 */
#include "linha_script.h"

LinhaScript analisaLinha(std::string_view linha)
{
    LinhaScript l;
    // getline leaves this carriage return on scripts with CRLF line ends.
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    // Blank (empty, or nothing but spaces and tabs) or a comment.
    if (linha.find_first_not_of(" \t") == std::string_view::npos || linha.front() == '#') {
        l.ignorada = true;
        return l;
    }
    const auto espaco = linha.find(' ');
    l.comando = std::string(linha.substr(0, espaco));
    if (espaco == std::string_view::npos) return l;
    const std::string_view resto = linha.substr(espaco + 1);
    l.resto = std::string(resto);
    const auto espaco2 = resto.find(' ');
    l.alvo = std::string(resto.substr(0, espaco2));
    if (espaco2 != std::string_view::npos) l.argumento = std::string(resto.substr(espaco2 + 1));
    return l;
}
