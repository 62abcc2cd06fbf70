#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/calcula.h"
#include "model/estado_calculo.h"

// A main window reduced to what calcula sees: the four selections, the
// captions, the three field texts. Setting Edit11's text to a different
// text runs a stand-in for the window's Edit11Change (parse, store,
// recalculate), with errors recorded the way the error box would show them.
class FakeJanela : public engine::JanelaCalculo {
public:
    explicit FakeJanela(model::EstadoCalculo& e) : estado(e) {}

    int itemIndex(engine::Grupo g) const override { return grupos[static_cast<int>(g)]; }
    void defineLegenda(engine::Rotulo r, const std::string& t) override { legendas[r] = t; }
    std::string textoCampo(engine::Campo c) const override;
    void defineTextoCampo(engine::Campo c, const std::string& t) override;

    // Runs calcula as a handler would: an error is recorded, not thrown.
    void recalcula();
    std::string legenda(engine::Rotulo r) const;

    model::EstadoCalculo& estado;
    int grupos[4] = {0, 0, 0, 0};
    std::map<engine::Rotulo, std::string> legendas;
    std::map<engine::Campo, std::string> textos = {
        {engine::Campo::Edit3, "100"}, {engine::Campo::Edit11, "0"}, {engine::Campo::Edit16, "100"}};
    std::vector<std::string> erros;
    int execucoesEdit11 = 0;
};
