#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine {

// The radio groups whose item index selects what calcula computes.
enum class Grupo { RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4 };

// The main window's labels whose captions calcula writes.
enum class Rotulo {
    Label1, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
    Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18,
    Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26,
    Label27, Label28,
};

// How many labels calcula writes: the enumerators above, which number them
// from 0 in that order, so that a window can keep them in an array.
inline constexpr std::size_t kNumeroDeRotulos = static_cast<std::size_t>(Rotulo::Label28) + 1;

// Every label calcula writes, in the order above, and each one's name in
// the main window's layout.
const std::array<Rotulo, kNumeroDeRotulos>& todosOsRotulos();
const char* nomeDoRotulo(Rotulo rotulo);

// The input fields calcula reads or writes.
enum class Campo { Edit3, Edit11, Edit16 };

// What calcula needs of the main window, and nothing more: the selection,
// the captions it writes, and the few field texts it reads or sets.
class JanelaCalculo {
public:
    virtual ~JanelaCalculo() = default;

    virtual int itemIndex(Grupo grupo) const = 0;
    virtual void defineLegenda(Rotulo rotulo, const std::string& texto) = 0;
    virtual std::string textoCampo(Campo campo) const = 0;
    // Sets a field's text. When it differs from the current text the field's
    // change handler runs before this returns (and may run calcula again);
    // an error in that handler is reported there and does not reach the caller.
    virtual void defineTextoCampo(Campo campo, const std::string& texto) = 0;
};

}  // namespace engine
