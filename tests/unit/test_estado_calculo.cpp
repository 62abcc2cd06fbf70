// The state's field list, which transcripts and tests read every field
// through: it must name each field of the struct once, in declaration order,
// so that a field added to the struct and forgotten in the list fails here.

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <variant>

#include "model/estado_calculo.h"

namespace {

// Where a listed field lies in the struct, in bytes.
struct Lugar {
    std::size_t inicio;
    std::size_t tamanho;
};

Lugar lugarDe(const model::EstadoCalculo& e, const model::CampoEstado& campo)
{
    const auto* base = reinterpret_cast<const unsigned char*>(&e);
    return std::visit(
        [&](auto membro) {
            const auto* campoNoEstado = reinterpret_cast<const unsigned char*>(&(e.*membro));
            return Lugar{static_cast<std::size_t>(campoNoEstado - base), sizeof(e.*membro)};
        },
        campo.membro);
}

TEST(EstadoCalculo, AListaNomeiaCadaCampoUmaVezNaOrdemDaDeclaracao)
{
    const model::EstadoCalculo e{};
    std::set<std::string> nomes;
    std::size_t proximo = 0;
    for (const auto& campo : model::camposEstado()) {
        EXPECT_TRUE(nomes.insert(campo.nome).second) << campo.nome << " is listed twice";
        const Lugar lugar = lugarDe(e, campo);
        // Each field starts where the one before it ends: no field between
        // two listed ones, none listed twice or out of order.
        EXPECT_EQ(lugar.inicio, proximo) << campo.nome;
        proximo = lugar.inicio + lugar.tamanho;
    }
    // And none after the last one listed.
    EXPECT_EQ(proximo, sizeof(model::EstadoCalculo));
}

}  // namespace
