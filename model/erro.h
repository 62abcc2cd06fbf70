#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace model {

// The one error type of the program: a text that does not convert or an
// arithmetic fault. It ends the running handler and is shown, with its
// message, in the error box by whoever dispatched the event.
class Erro : public std::runtime_error {
public:
    explicit Erro(std::string mensagem) : std::runtime_error(mensagem), mensagem_(std::move(mensagem)) {}
    // The whole message; what() stops at a NUL that a refused text may hold.
    std::string mensagem() const { return mensagem_; }

private:
    std::string mensagem_;
};

// The error box's message for error when it is ours: the whole message,
// NUL and what follows it included; nothing for any other error. The
// application gives this to the platform, which knows no type of ours.
inline std::optional<std::string> mensagemDoErro(std::exception_ptr erro)
{
    if (!erro) return std::nullopt;
    try {
        std::rethrow_exception(erro);
    } catch (const Erro& e) {
        return e.mensagem();
    } catch (...) {
        return std::nullopt;
    }
}

inline constexpr const char* kDivisaoPorZero = "Floating point division by zero";
inline constexpr const char* kOperacaoInvalida = "Invalid floating point operation";
inline constexpr const char* kEstouro = "Floating point overflow";

}  // namespace model
