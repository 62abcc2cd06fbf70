#pragma once

// What a screen reader says of the windows, taken from the captions their
// layouts already show: each field is named by the caption before it and
// described by the unit (and the note) after it, each result is read with
// its caption as one phrase, each group by its title, each window by its
// title. Nothing of it shows on screen.

#include <string>

#include "platform/controls.h"

namespace ui {

// A caption as it reads aloud: blanks at the ends dropped, each run of
// blanks made one.
std::string formaFalada(const std::string& legenda);

// A caption as the name of what it stands before: as it reads aloud, less
// the ":" or "=" that ends it ("Freqüência :" gives "Freqüência").
std::string formaDeNome(const std::string& legenda);

// Names and describes the window's controls by its reading table (found by
// the window's name); called once its controls exist.
void tornaLegivel(plat::Form& janela);

// The window rewrote legenda's caption: the fields whose description it
// gives (a unit that carries a limit) are described anew.
void legendaMudou(plat::Form& janela, const plat::Control& legenda);

}  // namespace ui
