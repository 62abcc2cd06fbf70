#pragma once

// Building the windows from their layouts: each control is created on its
// parent, named as in the layout (the name also lets scripts and tests find
// it), and placed at its position in pixels at 96 dpi.

#include <string>
#include <vector>

#include "platform/controls.h"

namespace ui {

plat::Edit* novoEdit(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& texto);
// A static text sizes itself to its caption; the hint is shown only when given.
plat::StaticText* novoTexto(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                            const std::string& dica = {});
plat::Label* novoRotulo(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                        bool negrito = false);
plat::Panel* novoPainel(QWidget* pai, const char* nome, int l, int t, int w, int h, bool visivel = true,
                        bool chanfroRebaixado = false);
plat::GroupBox* novoQuadro(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& titulo);
plat::RadioGroup* novoGrupoOpcoes(QWidget* pai, const char* nome, int l, int t, int w, int h,
                                  const std::string& titulo, const std::vector<std::string>& itens);
plat::SpeedButton* novoBotao(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda);

// The colour a caption is drawn in.
void defineCorDoTexto(QWidget* w, int vermelho, int verde, int azul);

// Keyboard focus moves through these in this order.
void ordemTabulacao(const std::vector<QWidget*>& ordem);

}  // namespace ui
