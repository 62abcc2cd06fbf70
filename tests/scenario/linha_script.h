#pragma once

#include <string>
#include <string_view>

// One line of a scenario script: COMMAND, COMMAND TARGET, or COMMAND TARGET
// ARG, words separated by exactly one space; ARG is the rest of the line,
// verbatim, and may be empty or end in spaces.
struct LinhaScript {
    std::string comando;
    std::string alvo;
    std::string argumento;
    std::string resto;  // everything after the command and its space
    bool ignorada = false;  // blank (nothing but spaces and tabs) or a comment
};

LinhaScript analisaLinha(std::string_view linha);
