// Plays scenario script lines against the real windows: the commands of a
// user (set a text, type, press a key, click, pick, close) and the show and
// dump lines that print what the windows and the state hold.
#include "roteiro.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/janela_calculo.h"
#include "linha_script.h"
#include "model/estado_calculo.h"
#include "model/textos_numericos.h"
#include "model/transcricao.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/sob_demanda.h"

namespace roteiro {

namespace {

// The one place output goes. It starts as a function that does nothing, so imprime can be called
// before instalaGravadores, which assigns through the returned reference.
std::function<void(const std::string&)>& saida()
{
    static std::function<void(const std::string&)> f = [](const std::string&) {};
    return f;
}

void imprime(const std::string& linha) { saida()(linha); }

// Form2, Form3 and Form4 are made on demand, so merely asking whether one is visible creates it.
// Form1 is returned as it stands, and callers dereference the result, so a line may name it only
// while it exists.
plat::Form* janela(const std::string& nome)
{
    // Each pointer is read when a line names its window, not when this table
    // is made: the windows are created and destroyed around the run, a
    // secondary one when first opened, or first named here.
    static const std::map<std::string, plat::Form* (*)()> janelas = {
        {"Form1", [] { return static_cast<plat::Form*>(Form1); }},
        {"Form2", [] { return static_cast<plat::Form*>(&ui::criadaSePreciso(Form2)); }},
        {"Form3", [] { return static_cast<plat::Form*>(&ui::criadaSePreciso(Form3)); }},
        {"Form4", [] { return static_cast<plat::Form*>(&ui::criadaSePreciso(Form4)); }},
    };
    const auto it = janelas.find(nome);
    if (it == janelas.end()) throw ScriptInvalido("unknown window '" + nome + "'");
    return it->second();
}

// Finds a control from "Window.Name": "Form1.Edit3" is looked up as Edit3 in Form1. The cast turns
// a control of another type into the same error as a missing one, so the pointer returned is never
// null.
template <typename C>
C* controle(const std::string& alvo)
{
    const auto ponto = alvo.find('.');
    if (ponto == std::string::npos) throw ScriptInvalido("'" + alvo + "' names no control");
    plat::Form* form = janela(alvo.substr(0, ponto));
    const std::string nome = alvo.substr(ponto + 1);
    auto* c = nome.empty() ? nullptr : dynamic_cast<C*>(form->find(nome));
    if (!c) throw ScriptInvalido("no control '" + alvo + "' of this kind");
    return c;
}

// Commands ask this only after names and arguments have been resolved. A wrong script line
// therefore fails even on a hidden control, while a correct one aimed at a hidden or disabled
// control does nothing.
bool alcancavel(const plat::Control& c) { return c.isVisible() && c.isEnabled(); }

plat::Input& entrada() { return plat::toolkit().input(); }

// Reads a zero-based index below quantos; with 5 items, 0 to 4 pass.
int indice(const std::string& texto, int quantos)
{
    std::size_t lidos = 0;
    int i = -1;
    try {
        i = std::stoi(texto, &lidos);
    } catch (const std::exception&) {
        lidos = 0;
    }
    // stoi stops at the first character that is no digit, so the count read must equal the length:
    // "3x" reads 1 of 2 characters and is refused. Text that is no number, or overflows int,
    // arrives here with a count of 0.
    if (texto.empty() || lidos != texto.size() || i < 0 || i >= quantos)
        throw ScriptInvalido("item index '" + texto + "' is outside the items");
    return i;
}

// The characters of a UTF-8 text; each byte that starts no valid character
// stands for U+FFFD, the replacement character.
std::vector<char32_t> pontosDeCodigo(const std::string& texto)
{
    std::vector<char32_t> pontos;
    for (std::size_t i = 0; i < texto.size();) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // Sequence length from the lead byte's high bits; 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // The mask keeps the lead byte's payload bits: five for n = 2, four for 3, three for 4.
        // For C3 A9 this gives 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = n <= 1 ? b : b & (0x7Fu >> n);
        // The length test keeps the loop from reading past the end when the text stops in the
        // middle of a character.
        bool valido = n != 0 && i + n <= texto.size();
        for (std::size_t k = 1; valido && k < n; ++k) {
            const auto seguinte = static_cast<unsigned char>(texto[i + k]);
            valido = (seguinte & 0xC0) == 0x80;
            c = (c << 6) | (seguinte & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        static constexpr char32_t kMenor[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMenor is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes
        // must reach, and is refused.
        valido = valido && c >= kMenor[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        pontos.push_back(valido ? c : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so what follows is still decoded: E2 41
        // gives U+FFFD and then "A".
        i += valido ? n : 1;
    }
    return pontos;
}

// The field a text command acts on: an edit field or the cable list's text.
plat::Control* campoDeTexto(const std::string& alvo)
{
    const auto ponto = alvo.find('.');
    // A target without a dot gets an empty name here and is left for controle to refuse.
    const std::string nome = ponto == std::string::npos ? "" : alvo.substr(ponto + 1);
    if (nome.rfind("ComboBox", 0) == 0) return controle<plat::ComboBox>(alvo);
    return controle<plat::Edit>(alvo);
}

// The field must come from campoDeTexto: whatever is not a ComboBox is cast to Edit unchecked.
std::string textoAtual(plat::Control& campo)
{
    if (auto* lista = dynamic_cast<plat::ComboBox*>(&campo)) return lista->text();
    return static_cast<plat::Edit&>(campo).text();
}

// Sends one keystroke per code point, not per byte. Whether the field can be reached is asked
// once, before the first character.
void digita(const std::string& alvo, const std::string& caracteres)
{
    plat::Control* campo = campoDeTexto(alvo);
    if (!alcancavel(*campo)) return;
    for (char32_t c : pontosDeCodigo(caracteres)) entrada().typeCharacter(*campo, c);
}

// Setting the text a field already holds sends no input at all.
void substituiTexto(const std::string& alvo, const std::string& texto)
{
    plat::Control* campo = campoDeTexto(alvo);
    if (!alcancavel(*campo) || textoAtual(*campo) == texto) return;
    entrada().replaceText(*campo, texto);
}

// Keys go to edit fields only; a ComboBox target is refused as the wrong kind.
void apertaTecla(const std::string& alvo, const std::string& nome)
{
    static const std::map<std::string, plat::Key> teclas = {
        {"Backspace", plat::Key::Backspace}, {"Enter", plat::Key::Enter}, {"Escape", plat::Key::Escape},
        {"Space", plat::Key::Space},         {"Ctrl+C", plat::Key::CtrlC}, {"Ctrl+V", plat::Key::CtrlV},
        {"Ctrl+X", plat::Key::CtrlX},
    };
    const auto it = teclas.find(nome);
    if (it == teclas.end()) throw ScriptInvalido("unknown key '" + nome + "'");
    auto* campo = controle<plat::Edit>(alvo);
    if (!alcancavel(*campo)) return;
    entrada().pressKey(*campo, it->second);
}

// For a radio group the argument is the item's index; for a static text it is ignored.
void clica(const std::string& alvo, const std::string& argumento)
{
    const auto ponto = alvo.find('.');
    const std::string nome = ponto == std::string::npos ? "" : alvo.substr(ponto + 1);
    if (nome.rfind("RadioGroup", 0) == 0) {
        auto* grupo = controle<plat::RadioGroup>(alvo);
        const int i = indice(argumento, grupo->count());
        if (!alcancavel(*grupo)) return;
        entrada().clickItem(*grupo, i);
        return;
    }
    auto* texto = controle<plat::StaticText>(alvo);
    if (!alcancavel(*texto)) return;
    entrada().click(*texto);
}

void escolhe(const std::string& alvo, const std::string& argumento)
{
    auto* lista = controle<plat::ComboBox>(alvo);
    const int i = indice(argumento, lista->count());
    if (!alcancavel(*lista)) return;
    entrada().pickEntry(*lista, i);
}

// Closing a window that is not showing does nothing. Closing Form1 ends the run: the exception
// reaches tocaScript, which plays no further lines and does not count it as a script error.
void fecha(const std::string& alvo)
{
    plat::Form* form = janela(alvo);
    if (!form->isVisible()) return;
    entrada().closeWindow(*form);
    if (form == Form1) throw FimDaExecucao{};
}

std::string umOuZero(bool b) { return b ? "1" : "0"; }

std::string valor(const std::string& nome)
{
    // State fields are matched first and by their whole name, before the name is split at its
    // dots.
    for (const auto& campo : model::camposEstado())
        if (nome == campo.nome) return model::valorCampoTexto(estado, campo);

    std::vector<std::string> partes;
    std::stringstream s(nome);
    for (std::string p; std::getline(s, p, '.');) partes.push_back(p);
    if (partes.size() == 2 && partes[1] == "visible") return umOuZero(janela(partes[0])->isVisible());
    if (partes.size() == 2) {
        if (partes[1].rfind("Label", 0) == 0) return controle<plat::Label>(nome)->caption();
        if (partes[1].rfind("Edit", 0) == 0) return controle<plat::Edit>(nome)->text();
        if (partes[1].rfind("ComboBox", 0) == 0) return controle<plat::ComboBox>(nome)->text();
    }
    if (partes.size() == 3) {
        // Three parts are window, control and property; controle wants the first two joined again.
        const std::string alvo = partes[0] + "." + partes[1];
        if (partes[1].rfind("Panel", 0) == 0 && partes[2] == "visible")
            return umOuZero(!controle<plat::Panel>(alvo)->isHidden());
        if (partes[1].rfind("RadioGroup", 0) == 0 && partes[2] == "enabled")
            return umOuZero(controle<plat::RadioGroup>(alvo)->isEnabled());
        if (partes[1].rfind("RadioGroup", 0) == 0 && partes[2] == "index")
            return std::to_string(controle<plat::RadioGroup>(alvo)->itemIndex());
        if (partes[1].rfind("ComboBox", 0) == 0 && partes[2] == "index")
            return std::to_string(controle<plat::ComboBox>(alvo)->itemIndex());
    }
    throw ScriptInvalido("unknown name '" + nome + "'");
}

void mostra(const std::vector<std::string>& nomes)
{
    // Every name is checked before anything is printed.
    std::vector<std::string> linhas;
    for (const auto& nome : nomes) linhas.push_back(nome + "=" + valor(nome));
    for (const auto& l : linhas) imprime(l);
}

// The order here is the order of the printed lines. Every name must be one that valor answers,
// because a single unknown one stops the whole dump. Asking about Form2, Form3 and Form4 also
// creates those not yet made.
std::vector<std::string> listaDump()
{
    std::vector<std::string> nomes;
    for (const engine::Rotulo r : engine::todosOsRotulos()) nomes.push_back(std::string("Form1.") + engine::nomeDoRotulo(r));
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 16, 17}) nomes.push_back("Form1.Edit" + std::to_string(k));
    nomes.insert(nomes.end(), {"Form1.ComboBox1", "Form1.ComboBox1.index"});
    for (int k : {1, 2, 3, 4, 6, 7, 8}) nomes.push_back("Form1.Panel" + std::to_string(k) + ".visible");
    for (int k = 1; k <= 4; ++k) nomes.push_back("Form1.RadioGroup" + std::to_string(k) + ".index");
    for (int k = 2; k <= 4; ++k) nomes.push_back("Form1.RadioGroup" + std::to_string(k) + ".enabled");
    nomes.insert(nomes.end(), {"Form2.visible", "Form3.visible", "Form4.visible"});
    for (int k = 1; k <= 4; ++k) nomes.push_back("Form2.Edit" + std::to_string(k));
    for (const auto& campo : model::camposEstado()) nomes.emplace_back(campo.nome);
    return nomes;
}

// A doubled space yields an empty word, which mostra then looks up as a name; a single trailing
// space adds none. Empty text gives no words, so a bare "show" prints nothing.
std::vector<std::string> palavras(const std::string& texto)
{
    std::vector<std::string> p;
    std::stringstream s(texto);
    for (std::string w; std::getline(s, w, ' ');) p.push_back(w);
    return p;
}

void executa(const LinhaScript& l)
{
    const std::string& c = l.comando;
    if (c == "settext") substituiTexto(l.alvo, l.argumento);
    else if (c == "type") digita(l.alvo, l.argumento);
    else if (c == "key") apertaTecla(l.alvo, l.argumento);
    else if (c == "click") clica(l.alvo, l.argumento);
    else if (c == "pick") escolhe(l.alvo, l.argumento);
    else if (c == "press") {
        auto* botao = controle<plat::SpeedButton>(l.alvo);
        if (alcancavel(*botao)) entrada().click(*botao);
    } else if (c == "close") fecha(l.alvo);
    else if (c == "sep") {
        // Counted in characters, so a separator of several UTF-8 bytes is accepted. It is read
        // from resto because a space as separator would leave alvo empty.
        if (pontosDeCodigo(l.resto).size() != 1) throw ScriptInvalido("sep takes exactly one character");
        model::defineSeparadorDecimal(l.resto);
    } else if (c == "show") mostra(palavras(l.resto));
    else if (c == "dump") mostra(listaDump());
    else throw ScriptInvalido("unknown command '" + c + "'");
}

}  // namespace

// Replaces the program's dialogs, beeps and links with transcript lines. The error box recorder
// returns at once, so no box waits for an answer in mid-script, and it drops the title. The
// recorders reach the output through saida at each call, so a later installation redirects them
// too.
void instalaGravadores(std::function<void(const std::string&)> imprimeLinha)
{
    saida() = std::move(imprimeLinha);
    plat::SystemServices s;
    s.showErrorBox = [](const std::string&, const std::string& texto) { imprime("error: " + texto); };
    s.beep = [] { imprime("beep"); };
    s.openUrl = [](const std::string& url) { imprime("open " + url); };
    plat::Application::instance().setServices(std::move(s));
}

// Errors in the line pass through to the caller, which knows the line number.
void executaLinha(std::string_view linha)
{
    const LinhaScript l = analisaLinha(linha);
    if (l.ignorada) return;
    executa(l);
    // Pending events are handled before the next line, so a following show or dump sees their
    // effects.
    entrada().processEvents();
}

}  // namespace roteiro

