/*
 * Keeps one constant table pairing each label with its layout name, and both functions answer from
 * it: one lists the labels in table order, the other searches for a name.
 */
#include "engine/janela_calculo.h"

namespace engine {

namespace {

struct Nomeado {
    Rotulo rotulo;
    const char* nome;
};

constexpr Nomeado kRotulos[] = {
    {Rotulo::Label1, "Label1"},   {Rotulo::Label3, "Label3"},   {Rotulo::Label4, "Label4"},
    {Rotulo::Label5, "Label5"},   {Rotulo::Label6, "Label6"},   {Rotulo::Label7, "Label7"},
    {Rotulo::Label8, "Label8"},   {Rotulo::Label9, "Label9"},   {Rotulo::Label10, "Label10"},
    {Rotulo::Label11, "Label11"}, {Rotulo::Label12, "Label12"}, {Rotulo::Label13, "Label13"},
    {Rotulo::Label14, "Label14"}, {Rotulo::Label15, "Label15"}, {Rotulo::Label16, "Label16"},
    {Rotulo::Label17, "Label17"}, {Rotulo::Label18, "Label18"}, {Rotulo::Label19, "Label19"},
    {Rotulo::Label20, "Label20"}, {Rotulo::Label21, "Label21"}, {Rotulo::Label22, "Label22"},
    {Rotulo::Label23, "Label23"}, {Rotulo::Label24, "Label24"}, {Rotulo::Label25, "Label25"},
    {Rotulo::Label26, "Label26"}, {Rotulo::Label27, "Label27"}, {Rotulo::Label28, "Label28"},
};

// Compares counts only, 27 rows against Label28's value 26 plus 1; order and repeats go unchecked.
static_assert(std::size(kRotulos) == kNumeroDeRotulos, "one name for every label");

}  // namespace

const std::array<Rotulo, kNumeroDeRotulos>& todosOsRotulos()
{
    // Filled once, on the first call, so the returned reference stays valid between calls.
    static const std::array<Rotulo, kNumeroDeRotulos> rotulos = [] {
        std::array<Rotulo, kNumeroDeRotulos> a{};
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = kRotulos[i].rotulo;
        return a;
    }();
    return rotulos;
}

const char* nomeDoRotulo(Rotulo rotulo)
{
    for (const Nomeado& n : kRotulos)
        if (n.rotulo == rotulo) return n.nome;
    // A value without a row gives an empty string, never null.
    return "";
}

}  // namespace engine
