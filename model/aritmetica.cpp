#include "model/aritmetica.h"

#include <cmath>

#include "model/erro.h"

namespace model {

void falhaDivisaoPorZero() { throw Erro(kDivisaoPorZero); }
void falhaOperacaoInvalida() { throw Erro(kOperacaoInvalida); }
void falhaEstouro() { throw Erro(kEstouro); }

Extended verificado(Extended x)
{
    if (std::isnan(x)) falhaOperacaoInvalida();
    if (std::isinf(x)) falhaEstouro();
    return x;
}

Extended divide(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b)) falhaOperacaoInvalida();
    if (b == 0) {
        if (a == 0) falhaOperacaoInvalida();
        falhaDivisaoPorZero();
    }
    return verificado(a / b);
}

Extended raiz(Extended x)
{
    if (std::isnan(x) || x < 0) falhaOperacaoInvalida();
    return std::sqrt(x);
}

Extended log10x(Extended x)
{
    if (std::isnan(x) || x < 0) falhaOperacaoInvalida();
    if (x == 0) falhaDivisaoPorZero();
    return verificado(std::log10(x));
}

Extended expx(Extended x)
{
    return verificado(std::exp(verificado(x)));
}

float paraSingle(Extended x)
{
    verificado(x);
    const float f = static_cast<float>(x);
    if (std::isinf(f)) falhaEstouro();
    return f;
}

}  // namespace model
