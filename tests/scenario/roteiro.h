#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace roteiro {

// A script line the player cannot understand.
struct ScriptInvalido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "close Form1": the run ends.
struct FimDaExecucao {};

// Where transcript lines go, and the recorders that stand in for the error
// box, the beep and the web opener (each prints its line there).
void instalaGravadores(std::function<void(const std::string&)> imprimeLinha);

// Plays one line against the windows that exist now.
void executaLinha(std::string_view linha);

}  // namespace roteiro
