#pragma once

// A window's figures as plain text, for the user to paste into a forum post
// or a logbook: the window's title, then each input in view with its caption
// and unit, the option and alternative in force, and each result in view as
// a screen reader reads it, under the title of its panel; one per line, in
// the window's reading order (the inputs and the option in the tab order,
// then the results as their rows come). It is read from what the window
// shows, in the words of its captions: nothing is computed again.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/construcao.h"
#include "ui/tabela.h"

namespace ui {

class Relatorio {
public:
    // The report as the window stands now; every line ends in "\n".
    std::string texto() const;

private:
    friend Relatorio preparaRelatorio(const plat::Form& janela, const Construida& construida);

    enum class Papel {
        Entrada,      // a field or the list: caption, text, unit
        Opcao,        // a group of options: its title and the checked item
        Alternativa,  // a group named after an option's item: goes on that option's line
        Resultado,    // a label read with its caption, and the notes on its line
    };
    struct Parte {
        Papel papel;
        Construido controle;
        std::vector<const plat::Control*> legendas = {};  // an input's caption
        const plat::Control* unidade = nullptr;         // an input's unit
        const plat::RadioGroup* opcao = nullptr;          // an alternative's option
        int item = -1;                                    // and the item it stands beside
        std::vector<const plat::Label*> notas = {};       // a result's notes
    };

    const plat::Form* janela_ = nullptr;
    std::vector<Parte> partes_;
};

// What the report reads of the built window, found once by its table.
Relatorio preparaRelatorio(const plat::Form& janela, const Construida& construida);

}  // namespace ui
