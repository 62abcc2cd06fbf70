#pragma once

#include <stdexcept>
#include <string>

namespace model {

// The one error type of the program: a text that does not convert or an
// arithmetic fault. It ends the running handler and is shown, with its
// message, in the error box by whoever dispatched the event.
class Erro : public std::runtime_error {
public:
    explicit Erro(const std::string& mensagem) : std::runtime_error(mensagem), mensagem_(mensagem) {}
    // The whole message; what() stops at a NUL that a refused text may hold.
    std::string mensagem() const { return mensagem_; }

private:
    std::string mensagem_;
};

inline constexpr const char* kDivisaoPorZero = "Floating point division by zero";
inline constexpr const char* kOperacaoInvalida = "Invalid floating point operation";
inline constexpr const char* kEstouro = "Floating point overflow";

}  // namespace model
