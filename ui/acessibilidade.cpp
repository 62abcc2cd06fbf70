#include "ui/acessibilidade.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace ui {

namespace {

// A field and the captions around it, by their names in the layout.
struct Campo {
    const char* campo;
    std::vector<const char*> legendas;  // before it, in reading order: its name
    std::vector<const char*> unidades;  // after it on its line, then under it: its description
};

// A result label and the fixed caption before it.
struct Resultado {
    const char* rotulo;
    const char* legenda;
};

// An untitled group of alternatives and the item of the option selector it
// stands beside.
struct GrupoDeOpcao {
    const char* grupo;
    const char* seletor;
    int item;
};

struct TabelaDeLeitura {
    std::vector<Campo> campos;
    std::vector<Resultado> resultados;
    std::vector<const char*> gruposPeloTitulo;
    std::vector<GrupoDeOpcao> gruposPelaOpcao;
};

const TabelaDeLeitura kPrincipal = {
    {
        {"Edit1", {"StaticText1"}, {"StaticText2"}},
        {"Edit2", {"StaticText3"}, {"StaticText4"}},
        {"Edit3", {"StaticText5"}, {"StaticText6"}},
        {"ComboBox1", {"StaticText14"}, {}},
        {"Edit8", {"StaticText15"}, {"StaticText16"}},
        {"Edit4", {"StaticText12"}, {"StaticText8"}},
        // The impedance's two parts share the unit on their line; the words
        // under each tell which part it is.
        {"Edit5", {"StaticText9"}, {"StaticText11", "StaticText7"}},
        {"Edit6", {"StaticText10"}, {"StaticText11", "StaticText13"}},
        {"Edit7", {"StaticText20"}, {"StaticText21", "Label28"}},
        {"Edit10", {"StaticText23"}, {"StaticText25"}},
        {"Edit11", {"StaticText24"}, {"Label27"}},
        {"Edit13", {"StaticText29"}, {"StaticText30", "StaticText17"}},
        {"Edit12", {"StaticText27"}, {"StaticText26", "StaticText18"}},
        {"Edit16", {"StaticText37"}, {"Label1"}},
        {"Edit17", {"StaticText38"}, {"Label26"}},
    },
    {
        {"Label18", "StaticText19"}, {"Label19", "StaticText40"}, {"Label20", "StaticText22"},
        {"Label21", "StaticText39"}, {"Label8", "Label2"},        {"Label16", "StaticText54"},
        {"Label17", "StaticText55"}, {"Label3", "StaticText43"},  {"Label4", "StaticText44"},
        {"Label5", "StaticText47"},  {"Label6", "StaticText45"},  {"Label7", "StaticText46"},
        {"Label10", "StaticText49"}, {"Label13", "StaticText52"}, {"Label11", "StaticText50"},
        {"Label12", "StaticText51"}, {"Label15", "StaticText53"}, {"Label14", "StaticText48"},
        {"Label9", "StaticText56"},  {"Label24", "StaticText58"}, {"Label25", "StaticText59"},
    },
    {"RadioGroup5", "RadioGroup1", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5"},
    {{"RadioGroup2", "RadioGroup1", 0}, {"RadioGroup3", "RadioGroup1", 1}, {"RadioGroup4", "RadioGroup1", 2}},
};

const TabelaDeLeitura kOutroCabo = {
    {
        {"Edit1", {"StaticText1"}, {"StaticText2"}},
        {"Edit2", {"StaticText3"}, {"StaticText6"}},
        {"Edit3", {"StaticText4"}, {"StaticText5"}},
        {"Edit4", {"StaticText7"}, {"StaticText8"}},
    },
    {},
    {},
    {},
};

// The help and about windows hold captions only, each read as it shows.
const TabelaDeLeitura kSoTextos = {};

const TabelaDeLeitura& tabelaDe(const plat::Form& janela)
{
    if (janela.name() == "Form1") return kPrincipal;
    if (janela.name() == "Form2") return kOutroCabo;
    return kSoTextos;
}

plat::Control& controle(const plat::Form& janela, const char* nome)
{
    plat::Control* c = janela.find(nome);
    if (c == nullptr) throw std::logic_error("no control " + janela.name() + "." + nome + " to read");
    return *c;
}

// Several captions read one after another, a pause between them.
std::string emSequencia(const plat::Form& janela, const std::vector<const char*>& nomes,
                        std::string (*forma)(const std::string&))
{
    std::string frase;
    for (const char* nome : nomes) {
        const std::string parte = forma(controle(janela, nome).caption());
        if (parte.empty()) continue;
        if (!frase.empty()) frase += ", ";
        frase += parte;
    }
    return frase;
}

void descreve(plat::Form& janela, const Campo& c)
{
    controle(janela, c.campo).setAccessibleDescription(emSequencia(janela, c.unidades, formaFalada));
}

}  // namespace

std::string formaFalada(const std::string& legenda)
{
    std::string falada;
    bool branco = false;
    for (const char ch : legenda) {
        if (ch == ' ') {
            branco = true;
            continue;
        }
        if (branco && !falada.empty()) falada += ' ';
        branco = false;
        falada += ch;
    }
    return falada;
}

std::string formaDeNome(const std::string& legenda)
{
    std::string nome = formaFalada(legenda);
    if (!nome.empty() && (nome.back() == ':' || nome.back() == '=')) nome.pop_back();
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    return nome;
}

void tornaLegivel(plat::Form& janela)
{
    const TabelaDeLeitura& tabela = tabelaDe(janela);
    janela.setAccessibleName(formaDeNome(janela.caption()));
    for (const Campo& c : tabela.campos) {
        controle(janela, c.campo).setAccessibleName(emSequencia(janela, c.legendas, formaDeNome));
        descreve(janela, c);
    }
    for (const Resultado& r : tabela.resultados) {
        auto* rotulo = dynamic_cast<plat::Label*>(&controle(janela, r.rotulo));
        if (rotulo == nullptr) throw std::logic_error(std::string(r.rotulo) + " is not a label");
        rotulo->readWith(controle(janela, r.legenda));
    }
    for (const char* grupo : tabela.gruposPeloTitulo)
        controle(janela, grupo).setAccessibleName(formaDeNome(controle(janela, grupo).caption()));
    for (const GrupoDeOpcao& g : tabela.gruposPelaOpcao) {
        const auto* seletor = dynamic_cast<const plat::RadioGroup*>(&controle(janela, g.seletor));
        if (seletor == nullptr) throw std::logic_error(std::string(g.seletor) + " is not a radio group");
        controle(janela, g.grupo).setAccessibleName(formaDeNome(seletor->item(g.item)));
    }
}

void legendaMudou(plat::Form& janela, const plat::Control& legenda)
{
    for (const Campo& c : tabelaDe(janela).campos) {
        const bool descreveEste = std::any_of(c.unidades.begin(), c.unidades.end(),
                                              [&](const char* nome) { return legenda.name() == nome; });
        if (descreveEste) descreve(janela, c);
    }
}

}  // namespace ui
