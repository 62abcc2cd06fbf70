#pragma once

// Building a window from its table (ui/tabela.h): the window takes the
// table's name, title and size, and each row becomes a control on its
// parent, named as in the layout (the name also lets scripts and tests find
// it), placed at its rectangle, with its text, hint and look, and stored in
// the window's member when the row names one.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/tabela.h"

namespace ui {

// The controls of a built window, row by row, for what the window and its
// reading resolve by name once, while the window is built.
class Construida {
public:
    Construida(const Tabela& tabela, std::vector<Construido> controles);

    const Tabela& tabela() const { return tabela_; }
    // The control of row i.
    const Construido& daLinha(std::size_t i) const { return controles_[i]; }
    // The control of that name; a name the table lacks is a fault of the
    // table, raised as the window is built.
    const Construido& porNome(const std::string& nome) const;
    plat::Control& controle(const std::string& nome) const { return comoControle(porNome(nome)); }
    template <typename C>
    C& como(const std::string& nome) const { return *std::get<C*>(porNome(nome)); }

private:
    const Tabela& tabela_;
    std::vector<Construido> controles_;
};

// Builds janela's controls from its table, in the order of its rows, and
// gives the window its name, title, size, first place, tab order, the
// buttons' access keys and whether Escape closes it.
Construida constroi(plat::Form& janela, const Tabela& tabela);

}  // namespace ui
