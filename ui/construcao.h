#pragma once

// Building the windows from their layouts: each control is created on its
// parent, named as in the layout (the name also lets scripts and tests find
// it), and placed at its position in pixels at 96 dpi.

#include <string>
#include <vector>

#include "platform/controls.h"

namespace ui {

plat::Edit* novoEdit(plat::Control& pai, const char* nome, int l, int t, int w, int h, const std::string& texto);
// A static text sizes itself to its caption; the hint is shown only when given.
plat::StaticText* novoTexto(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                            const std::string& legenda, const std::string& dica = {});
plat::Label* novoRotulo(plat::Control& pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                        bool negrito = false);
plat::Panel* novoPainel(plat::Control& pai, const char* nome, int l, int t, int w, int h, bool visivel = true,
                        bool chanfroRebaixado = false);
plat::GroupBox* novoQuadro(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                           const std::string& titulo);
plat::RadioGroup* novoGrupoOpcoes(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                                  const std::string& titulo, const std::vector<std::string>& itens);
plat::ComboBox* novaLista(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                          const std::vector<std::string>& itens);
plat::SpeedButton* novoBotao(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                             const std::string& legenda);

}  // namespace ui
