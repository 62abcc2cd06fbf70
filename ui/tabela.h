#pragma once

// A window described as a table: one row per control, which the builder
// (ui/construcao.h) turns into the window's controls, the screen reader's
// names (ui/acessibilidade.h) reads, and the scenario runner prints.
//
// Rows are in creation order, which is also the order in which a screen
// reader on Windows walks the window: a row is never moved without meaning
// to change what is read after what. A parent's row comes before its
// children's.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/controls.h"

namespace ui {

enum class Tipo { Campo, Texto, Rotulo, Painel, Quadro, GrupoDeOpcoes, Lista, Botao };

// The kind's name as the layout listing prints it.
const char* nomeDoTipo(Tipo tipo);

// A control as the builder made it, with its own type.
using Construido = std::variant<plat::Edit*, plat::StaticText*, plat::Label*, plat::Panel*, plat::GroupBox*,
                                plat::RadioGroup*, plat::ComboBox*, plat::SpeedButton*>;

plat::Control& comoControle(const Construido& c);

// Fills the window's named member from the control just built; made by
// membro<&TFormN::Nome> below.
using Ligacao = void (*)(plat::Form& janela, const Construido& c);

// A caption that a screen reader reads for a control: another control's
// caption, as it shows at the time, or an item of a radio group as the
// table gives it.
struct Fonte {
    Fonte(const char* nome_) : nome(nome_) {}  // NOLINT: a name alone is the usual source
    Fonte(const char* nome_, int item_) : nome(nome_), item(item_) {}
    const char* nome;
    int item = -1;
};

// What a screen reader says of the control, from the captions around it.
struct Leitura {
    // Before it, in reading order: its name (a group's own title names it).
    std::vector<Fonte> nome = {};
    // After it on its line, then under it: its description (a field's unit
    // and note).
    std::vector<const char*> descricao = {};
    // A result label: read as one phrase after this fixed caption.
    const char* lidoCom = nullptr;
};

// How a control looks beyond its text.
struct Aspecto {
    bool negrito = false;           // a label's bold caption
    bool chanfroRebaixado = false;  // a panel's lowered bevel
    std::optional<plat::Colour> fundo = {};
    std::optional<plat::Colour> corDoTexto = {};
    bool sublinhado = false;
};

struct Linha {
    Tipo tipo;
    const char* nome;
    const char* pai;  // nullptr: the window itself
    plat::Rect retangulo = {};  // pixels at 96 dpi, relative to the parent
    std::string texto = {};  // caption, title or start text
    std::string dica = {};  // shown as a tooltip when not empty
    int ordemTab = 0;  // 1, 2, ...: the place in the tab order; 0: not in it
    Leitura leitura = {};
    Ligacao membro = nullptr;
    Aspecto aspecto = {};
    std::vector<std::string> itens = {};  // a radio group's or a list's entries
    // A speed button's access key: Alt and this letter of its caption press
    // it from anywhere in its window; 0 for none. The caption stays as it
    // is: the desktop marks the letter.
    char teclaDeAcesso = 0;
    // Whether its caption is shown in the user's language; false for a
    // name, an address or a version, which read the same in every one.
    bool traduzido = true;
};

struct Ponto {
    int x;
    int y;
};

struct Tabela {
    const char* nome;
    plat::Form::Frame moldura;
    std::string titulo;
    int largura;  // the client area
    int altura;
    // Where the frame's top left corner first opens, on the screen; none:
    // centred (the main window on the screen, the others over their owner).
    std::optional<Ponto> primeiraPosicao;
    std::vector<Linha> linhas;
    // Escape closes the window: for a window with nothing to type in.
    bool fechaComEsc = false;
};

// The window a member belongs to and the control type it holds.
template <typename M>
struct TiposDoMembro;
template <typename F, typename C>
struct TiposDoMembro<C* F::*> {
    using Janela = F;
    using Controle = C;
};

// The row's binding to the window's member M (&TForm1::Edit1): the control
// built for the row is stored there. A row of another kind than the member
// holds fails at once, as the window is built.
template <auto M>
void membro(plat::Form& janela, const Construido& c)
{
    using Tipos = TiposDoMembro<decltype(M)>;
    // The table belongs to that window's class, which builds itself from it.
    static_cast<typename Tipos::Janela&>(janela).*M = std::get<typename Tipos::Controle*>(c);
}

// The texts of the window that a user reads in his own language, each once,
// in the order of the table: its title, then each row's caption, hint,
// entries and access key (chaveDaTecla). Not a field's start text (a
// number), a cable's name (a product's name) or a placeholder the window
// writes over before it is first shown.
std::vector<std::string> textosTraduziveis(const Tabela& tabela);

// A row's caption or entry in the user's language, where the row's kind has
// one to translate; and its hint.
std::string textoMostrado(const Linha& linha, const std::string& texto);
std::string dicaMostrada(const Linha& linha);

// A button's access key in the user's language: a letter of the translated
// caption, which the catalogue gives as the translation of the Portuguese
// letter in the context of the Portuguese caption (chaveDaTecla).
char teclaMostrada(const Linha& linha);
std::string chaveDaTecla(const Linha& linha);

}  // namespace ui
