#pragma once

// One recalculation case as a row of data: how the state and the window are
// prepared, and what the run under test must leave in the state and in the
// captions. Shared by the tables of test_calcula.cpp and test_calcula_falhas.cpp.

#include <ostream>
#include <vector>

#include "fake_janela.h"
#include "figuras.h"

using E = model::EstadoCalculo;
using J = FakeJanela;
using R = engine::Rotulo;

// Prepares the inputs and the selection, as the window's handlers would have
// stored them; may run earlier recalculations to set up a previous state.
using Ajuste = void (*)(E&, J&);

struct Valor {
    const char* campo;
    const char* figura;  // see figuras.h
};

struct Texto {
    R rotulo;
    const char* texto;
};

enum class Partida {
    ValoresIniciais,  // the start values, no recalculation yet
    AposCriacao,      // the start values and the recalculation that window creation runs
};

struct CasoCalculo {
    const char* nome;
    const char* fonte;  // where the expected values come from
    Ajuste ajuste = nullptr;
    std::vector<Valor> valores = {};
    std::vector<Texto> legendas = {};
    const char* erro = nullptr;           // the message of the fault that ends the run
    bool outrosCamposMantidos = false;    // every field not in valores keeps its bits
    bool outrasLegendasMantidas = false;  // every label not in legendas keeps the marker
    Partida partida = Partida::AposCriacao;
    const char* textoEdit11 = nullptr;    // Edit11's text after the run, when it matters
    int execucoesEdit11 = 0;              // nested runs of Edit11's handler during the run
};

inline std::ostream& operator<<(std::ostream& os, const CasoCalculo& c) { return os << c.nome; }

// What is run under test: all of calcula, or only the section of the
// selected option (1 or 2), to see what it hands to the results section.
enum class Alcance { Calcula, SecaoDaOpcao };

void executaCaso(const CasoCalculo& caso, Alcance alcance);

// Selects an option and its alternative, as the radio groups would.
void seleciona(J& j, int opcao, int alternativa);

std::string nomeDoCaso(const ::testing::TestParamInfo<CasoCalculo>& info);
