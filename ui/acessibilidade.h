#pragma once

// What a screen reader says of the windows, taken from the captions their
// layouts already show, as each window's table (ui/tabela.h) tells: each
// field is named by the caption before it and described by the unit (and
// the note) after it, each result is read with its caption as one phrase,
// each group by its title, each window by its title. Nothing of it shows on
// screen.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/construcao.h"

namespace ui {

// A caption as it reads aloud: blanks at the ends dropped, each run of
// blanks made one.
std::string formaFalada(const std::string& legenda);

// A caption as the name of what it stands before: as it reads aloud, less
// the ":" or "=" that ends it ("Freqüência :" gives "Freqüência").
std::string formaDeNome(const std::string& legenda);

// The descriptions of a window's fields that follow captions its code
// rewrites (a unit that carries a limit).
class Leitor {
public:
    // A field and the captions that describe it.
    struct Descrito {
        plat::Control* campo;
        std::vector<const plat::Control*> legendas;
    };

    // The window rewrote legenda's caption: the fields it describes are
    // described anew.
    void legendaMudou(const plat::Control& legenda) const;

private:
    friend Leitor tornaLegivel(plat::Form& janela, const Construida& construida);
    std::vector<Descrito> descritos_;
};

// Names and describes the built window's controls by the reading columns of
// its table; called once its controls exist.
Leitor tornaLegivel(plat::Form& janela, const Construida& construida);

}  // namespace ui
