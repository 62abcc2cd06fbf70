// What a screen reader hears of the Windows program, read through the
// accessibility API (Microsoft Active Accessibility) as a screen reader reads
// it: the names and descriptions the windows give their controls, a result
// read with its caption and announced when it changes, the speed buttons as
// buttons a screen reader can press, and the help window's lines in order.
// Expected names and descriptions come from nomes_acessiveis.tsv, the list
// both desktops' checks read.

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/programa.h"
#include "model/textos_numericos.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/win32/controls.h"
#include "tests/windows/janela_principal.h"
#include "platform/win32/text.h"
#include "tests/dados/nomes_acessiveis.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/sob_demanda.h"

namespace {

// Where a screen reader finds a control: the client object of its window,
// or, for a caption drawn on its parent, the parent's object and a child id.
struct Elemento {
    HWND janela;
    LONG filho;
    bool operator==(const Elemento&) const = default;
};

Elemento elementoDe(const plat::Control& c)
{
    const plat::win32::Node& no = plat::win32::nodeOf(c.peer());
    return {no.surface(), no.accessibleChildId()};
}

HWND janelaDe(const plat::Control& c) { return plat::win32::nodeOf(c.peer()).hwnd(); }

VARIANT filho(LONG id)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring largo(const std::string& utf8) { return plat::win32::wide(utf8); }

// Control NOME of window JANELA, or null.
plat::Control* controle(const std::string& janela, const std::string& nome)
{
    // A secondary window is made when first opened; here, when first asked for.
    const plat::Form* const janelas[] = {Form1, &ui::criadaSePreciso(Form2), &ui::criadaSePreciso(Form3),
                                         &ui::criadaSePreciso(Form4)};
    for (const plat::Form* f : janelas)
        if (f->name() == janela) return f->find(nome);
    return nullptr;
}

// What a screen reader should be told of control CONTROLE of window JANELA.
std::wstring nomeEsperado(const char* janela, const char* controle)
{
    return largo(dados::nomeAcessivel(janela, controle).nome);
}
std::wstring descricaoEsperada(const char* janela, const char* controle)
{
    return largo(dados::nomeAcessivel(janela, controle).descricao);
}

// The control's accessible object, as a screen reader gets it.
struct Objeto {
    explicit Objeto(HWND hwnd) : Objeto(Elemento{hwnd, CHILDID_SELF}) {}
    explicit Objeto(const Elemento& e) : id(e.filho)
    {
        const HWND hwnd = e.janela;
        const HRESULT hr = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&acc));
        if (FAILED(hr)) acc = nullptr;
    }
    ~Objeto()
    {
        if (acc != nullptr) acc->Release();
    }
    Objeto(const Objeto&) = delete;
    Objeto& operator=(const Objeto&) = delete;

    std::wstring texto(HRESULT (STDMETHODCALLTYPE IAccessible::*ler)(VARIANT, BSTR*)) const
    {
        if (acc == nullptr) return L"(no object)";
        BSTR b = nullptr;
        if ((acc->*ler)(filho(id), &b) != S_OK || b == nullptr) return L"";
        std::wstring t(b, SysStringLen(b));
        SysFreeString(b);
        return t;
    }
    std::wstring nome() const { return texto(&IAccessible::get_accName); }
    std::wstring atalho() const { return texto(&IAccessible::get_accKeyboardShortcut); }
    std::wstring descricao() const { return texto(&IAccessible::get_accDescription); }
    long papel() const
    {
        VARIANT r;
        VariantInit(&r);
        return acc != nullptr && acc->get_accRole(filho(id), &r) == S_OK && r.vt == VT_I4 ? r.lVal : -1;
    }
    long estado() const
    {
        VARIANT r;
        VariantInit(&r);
        return acc != nullptr && acc->get_accState(filho(id), &r) == S_OK && r.vt == VT_I4 ? r.lVal : -1;
    }
    RECT lugar() const
    {
        long x = 0, y = 0, w = 0, h = 0;
        if (acc == nullptr || acc->accLocation(&x, &y, &w, &h, filho(id)) != S_OK) return {};
        return {x, y, x + w, y + h};
    }

    IAccessible* acc = nullptr;
    LONG id;
};

class Acessibilidade : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        mostraJanelaPrincipal();
        // A screen reader that starts asks for the window in front.
        const Objeto principal(janelaDe(*Form1));
        ASSERT_NE(principal.acc, nullptr);
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }
};

// Each field named by the caption before it and described by its unit.
TEST_F(Acessibilidade, CadaCampoTemONomeEAUnidadeDasSuasLegendas)
{
    const std::pair<const char*, const char*> campos[] = {
        {"Form1", "Edit1"}, {"Form1", "Edit2"},     {"Form1", "Edit3"}, {"Form1", "Edit8"},
        {"Form1", "ComboBox1"}, {"Form2", "Edit1"}, {"Form2", "Edit4"}, {"Form1", "RadioGroup1"},
        {"Form1", "RadioGroup2"}, {"Form1", "Edit13"}, {"Form1", "Edit12"},
    };
    for (const auto& [janela, campo] : campos) {
        const plat::Control* const c = controle(janela, campo);
        ASSERT_NE(c, nullptr) << janela << "." << campo;
        const Objeto o(janelaDe(*c));
        EXPECT_EQ(o.nome(), nomeEsperado(janela, campo)) << janela << "." << campo;
        EXPECT_EQ(o.descricao(), descricaoEsperada(janela, campo)) << janela << "." << campo;
    }
    // The rest of what a screen reader hears is the system's own object.
    EXPECT_EQ(Objeto(janelaDe(*Form1->Edit1)).papel(), ROLE_SYSTEM_TEXT);
}

// The list's own text field, where the focus and the caret are, reads as
// the list.
TEST_F(Acessibilidade, OCampoDaListaTemONomeDaLista)
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(janelaDe(*Form1->ComboBox1), &info));
    ASSERT_NE(info.hwndItem, nullptr);
    const Objeto campo(info.hwndItem);
    EXPECT_EQ(campo.papel(), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(campo.nome(), nomeEsperado("Form1", "ComboBox1"));
}

// A value a screen reader sets in a field counts as a paste: the results
// follow it and a text that is no number shows the error box, once the
// request that set it has been answered (the screen reader waits for the
// answer). It arrives through the field's object or as the window's new text.
TEST_F(Acessibilidade, UmValorDadoPeloLeitorValeComoColado)
{
    std::vector<std::string> erros;
    plat::SystemServices gravador;
    gravador.showErrorBox = [&erros](const std::string&, const std::string& texto) { erros.push_back(texto); };
    plat::Application::instance().setServices(gravador);
    const HWND frequencia = janelaDe(*Form1->Edit1);
    const auto onda = [] { return Objeto(elementoDe(*Form1->Label9)).nome(); };
    const std::wstring ondaNoInicio = nomeEsperado("Form1", "Label9");

    {
        const Objeto campo(frequencia);
        ASSERT_NE(campo.acc, nullptr);
        BSTR valor = SysAllocString(L"14");
        EXPECT_EQ(campo.acc->put_accValue(filho(CHILDID_SELF), valor), S_OK);
        SysFreeString(valor);
    }
    EXPECT_EQ(Form1->Edit1->text(), "14");
    EXPECT_EQ(onda(), ondaNoInicio) << "reported before the request was answered";
    plat::toolkit().input().processEvents();
    EXPECT_EQ(onda(), L"Comprimento de onda no ar = 21,43 m");

    SendMessageW(frequencia, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"146x"));
    EXPECT_TRUE(erros.empty());
    plat::toolkit().input().processEvents();
    EXPECT_EQ(erros, std::vector<std::string>{"'146x' is not a valid floating point value."});

    SendMessageW(frequencia, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"146"));
    plat::toolkit().input().processEvents();
    EXPECT_EQ(onda(), ondaNoInicio);
    EXPECT_EQ(erros.size(), 1u);
    plat::Application::instance().setServices({});
}

// A result reads as one phrase with its caption, and a keystroke that
// changes it gives it its new phrase (announced by the system when the
// caption's text changes).
TEST_F(Acessibilidade, UmResultadoELidoComSuaLegenda)
{
    EXPECT_EQ(Objeto(elementoDe(*Form1->Label9)).nome(), nomeEsperado("Form1", "Label9"));
    // 146 MHz becomes 14 MHz: 300 / 14 = 21.43 m in the air.
    plat::toolkit().input().pressKey(*Form1->Edit1, plat::Key::Backspace);
    EXPECT_EQ(Objeto(elementoDe(*Form1->Label9)).nome(), L"Comprimento de onda no ar = 21,43 m");
    plat::toolkit().input().typeCharacter(*Form1->Edit1, U'6');
}

// A caption drawn on its parent is a child element of the parent's object:
// static text, where the caption lies, with the name a screen reader reads;
// the parent's children come in the order they were made, windows and
// captions mixed.
TEST_F(Acessibilidade, UmaLegendaEUmElementoDoObjetoDaJanelaEmQueEstaDesenhada)
{
    const Elemento e = elementoDe(*Form1->Label18);
    ASSERT_EQ(e.janela, janelaDe(*Form1->GroupBox2));
    const Objeto legenda(e);
    EXPECT_EQ(legenda.papel(), ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(legenda.nome(), nomeEsperado("Form1", "Label18"));
    EXPECT_EQ(legenda.estado() & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE), 0);
    // Where it lies: its layout corner (64, 32) in the frame at 96 dpi.
    POINT canto{64, 32};
    ClientToScreen(e.janela, &canto);
    const RECT lugar = legenda.lugar();
    EXPECT_EQ(lugar.left, canto.x);
    EXPECT_EQ(lugar.top, canto.y);
    EXPECT_GT(lugar.right, lugar.left);

    // The frame's first children: StaticText19 (a window), then Label18 and
    // Label22, drawn on the frame.
    const Objeto quadro(e.janela);
    ASSERT_NE(quadro.acc, nullptr);
    VARIANT filhos[3];
    LONG obtidos = 0;
    ASSERT_EQ(AccessibleChildren(quadro.acc, 0, 3, filhos, &obtidos), S_OK);
    ASSERT_EQ(obtidos, 3);
    HWND primeiro = nullptr;
    if (filhos[0].vt == VT_DISPATCH) {
        IAccessible* a = nullptr;
        filhos[0].pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&a));
        if (a != nullptr) {
            WindowFromAccessibleObject(a, &primeiro);
            a->Release();
        }
    }
    EXPECT_EQ(primeiro, janelaDe(*Form1->find("StaticText19")));
    EXPECT_EQ(filhos[1].vt, VT_I4);
    EXPECT_EQ(filhos[1].lVal, e.filho);
    EXPECT_EQ(filhos[2].vt, VT_I4);
    EXPECT_EQ(filhos[2].lVal, elementoDe(*Form1->Label22).filho);
    for (VARIANT& v : filhos) VariantClear(&v);
    // A caption given no name is read as it shows.
    EXPECT_EQ(Objeto(elementoDe(*Form1->Label22)).nome(), largo(Form1->Label22->caption()));
    EXPECT_FALSE(Form1->Label22->caption().empty());
}

// What a screen reader is told while a keystroke runs: name changes, by element.
std::vector<Elemento>& anunciados()
{
    static std::vector<Elemento> lista;
    return lista;
}

void CALLBACK anota(HWINEVENTHOOK, DWORD, HWND hwnd, LONG objeto, LONG filho, DWORD, DWORD)
{
    if (objeto == OBJID_CLIENT) anunciados().push_back({hwnd, filho});
}

// Listens to the name changes of this process from now to the end of the scope.
class Escuta {
public:
    Escuta()
        : gancho_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, anota,
                                  GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT))
    {
        anunciados().clear();
    }
    ~Escuta()
    {
        if (gancho_ != nullptr) UnhookWinEvent(gancho_);
    }
    Escuta(const Escuta&) = delete;
    Escuta& operator=(const Escuta&) = delete;
    bool ouve() const { return gancho_ != nullptr; }

private:
    HWINEVENTHOOK gancho_;
};

// One keystroke announces each result whose value it changed once, and
// nothing for the results it left as they were.
TEST_F(Acessibilidade, UmaTeclaAnunciaCadaResultadoMudadoUmaVez)
{
    const Escuta escuta;
    ASSERT_TRUE(escuta.ouve());
    // 146 MHz becomes 14 MHz: the wavelengths and losses change, the
    // impedance and the capacitance of the cable do not.
    plat::toolkit().input().pressKey(*Form1->Edit1, plat::Key::Backspace);
    plat::toolkit().input().processEvents();
    const auto vezes = [](const plat::Control& c) {
        return std::count(anunciados().begin(), anunciados().end(), elementoDe(c));
    };
    EXPECT_EQ(vezes(*Form1->Label9), 1);  // Comprimento de onda no ar
    EXPECT_EQ(vezes(*Form1->Label8), 1);  // Perda básica
    EXPECT_EQ(vezes(*Form1->Label3), 0);  // Impedância
    EXPECT_EQ(vezes(*Form1->Label4), 0);  // Capacidade
    plat::toolkit().input().typeCharacter(*Form1->Edit1, U'6');
}

// In option 1 an SWR at the transmitter above what the cable allows (4,357
// for the start cable) clears the field, which recalculates with 1: each
// result is written twice and ends where it began, so nothing is announced.
TEST_F(Acessibilidade, UmRecalculoQueSeDesfazNaoAnunciaNada)
{
    plat::toolkit().input().clickItem(*Form1->RadioGroup1, 1);
    plat::toolkit().input().processEvents();
    const std::wstring antes = Objeto(elementoDe(*Form1->Label10)).nome();
    const Escuta escuta;
    ASSERT_TRUE(escuta.ouve());
    plat::toolkit().input().typeCharacter(*Form1->Edit7, U'9');
    plat::toolkit().input().processEvents();
    EXPECT_EQ(Form1->Edit7->text(), "");
    EXPECT_EQ(Objeto(elementoDe(*Form1->Label10)).nome(), antes);
    EXPECT_TRUE(anunciados().empty()) << anunciados().size() << " name changes announced";
    plat::toolkit().input().clickItem(*Form1->RadioGroup1, 0);
    plat::toolkit().input().processEvents();
}

// The about window's web address is a link a screen reader can follow.
TEST_F(Acessibilidade, OEnderecoNaJanelaSobreEUmLink)
{
    const Objeto link(janelaDe(*ui::criadaSePreciso(Form3).find("StaticText2")));
    EXPECT_EQ(link.papel(), ROLE_SYSTEM_LINK);
    // Following it opens the address, as a click does.
    std::string aberto;
    plat::SystemServices gravador;
    gravador.openUrl = [&aberto](const std::string& url) { aberto = url; };
    plat::Application::instance().setServices(gravador);
    ASSERT_NE(link.acc, nullptr);
    EXPECT_EQ(link.acc->accDoDefaultAction(filho(CHILDID_SELF)), S_OK);
    plat::toolkit().input().processEvents();
    plat::Application::instance().setServices({});
    EXPECT_EQ(aberto.rfind("https://", 0), 0u) << aberto;
    // The captions that do nothing when clicked are not.
    EXPECT_NE(Objeto(janelaDe(*Form3->find("StaticText1"))).papel(), ROLE_SYSTEM_LINK);
}

TEST_F(Acessibilidade, OsBotoesRapidosChegamAoLeitorComSeusNomes)
{
    // They take no focus, but a screen reader's object navigation reaches
    // them. Their role (push button) and default action ("Press") are the
    // system's: Windows reports them; Wine's accessible objects know no
    // button and report a plain client area with no action.
    for (const char* botao : {"SpeedButton1", "SpeedButton2"})
        EXPECT_EQ(Objeto(janelaDe(*Form1->find(botao))).nome(), nomeEsperado("Form1", botao)) << botao;
}

// Each speed button tells its access key as its keyboard shortcut, and is
// still read by its caption as it shows.
TEST_F(Acessibilidade, OsBotoesRapidosDizemSuasTeclasDeAcesso)
{
    const struct {
        const plat::Control* botao;
        const wchar_t* nome;
        const wchar_t* atalho;
    } casos[] = {
        {Form1->SpeedButton1, L"Ajuda", L"Alt+J"},
        {Form1->SpeedButton2, L"Sobre...", L"Alt+S"},
        {ui::criadaSePreciso(Form2).SpeedButton1, L"Cancela", L"Alt+C"},
        {Form2->SpeedButton2, L"Aceita", L"Alt+A"},
    };
    for (const auto& c : casos) {
        const Objeto o(janelaDe(*c.botao));
        EXPECT_EQ(o.nome(), c.nome);
        EXPECT_EQ(o.atalho(), c.atalho) << c.nome;
    }
    // A control with no access key reports none.
    EXPECT_EQ(Objeto(janelaDe(*Form1->Edit1)).atalho(), L"");
}

TEST_F(Acessibilidade, AsLinhasDaAjudaSaoLidasDeCimaParaBaixo)
{
    plat::toolkit().input().click(*Form1->SpeedButton1);
    plat::toolkit().input().processEvents();
    // A screen reader meets a window's children in the system's order of
    // them, the one GetWindow walks.
    std::vector<std::wstring> lidas;
    const HWND painel = janelaDe(*Form4->Panel1);
    for (HWND c = GetWindow(painel, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        lidas.push_back(Objeto(c).nome());
    ASSERT_EQ(lidas.size(), 11u);
    // The lines as the help window shows them, top to bottom.
    const char* const linhas[] = {"StaticText1",  "StaticText2",  "StaticText3", "StaticText8", "StaticText9",
                                  "StaticText10", "StaticText11", "StaticText6", "StaticText5", "StaticText7"};
    for (std::size_t i : {0u, 1u, 2u, 4u, 9u}) EXPECT_EQ(lidas[i], nomeEsperado("Form4", linhas[i])) << linhas[i];
    EXPECT_EQ(lidas[10].rfind(L"73 de ", 0), 0u);
    plat::toolkit().input().closeWindow(*Form4);
}

}  // namespace
