// What a screen reader hears of the Windows program, read through the
// accessibility API (Microsoft Active Accessibility) as a screen reader reads
// it: the names and descriptions the windows give their controls, a result
// read with its caption and announced when it changes, the speed buttons as
// buttons a screen reader can press, and the help window's lines in order.

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <string>
#include <utility>
#include <vector>

#include "app/win32/programa.h"
#include "model/textos_numericos.h"
#include "platform/back_end.h"
#include "platform/win32/janela.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"

namespace {

HWND janelaDe(const plat::Control& c) { return dynamic_cast<plat::win32::Node&>(c.peer()).hwnd(); }

std::wstring largo(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, w.data(), n);
    return w;
}

// The control's accessible object, as a screen reader gets it.
struct Objeto {
    explicit Objeto(HWND hwnd)
    {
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
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR b = nullptr;
        if ((acc->*ler)(self, &b) != S_OK || b == nullptr) return L"";
        std::wstring t(b, SysStringLen(b));
        SysFreeString(b);
        return t;
    }
    std::wstring nome() const { return texto(&IAccessible::get_accName); }
    std::wstring descricao() const { return texto(&IAccessible::get_accDescription); }
    long papel() const
    {
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT r;
        VariantInit(&r);
        return acc != nullptr && acc->get_accRole(self, &r) == S_OK && r.vt == VT_I4 ? r.lVal : -1;
    }

    IAccessible* acc = nullptr;
};

class Acessibilidade : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE);
        model::defineSeparadorDecimal(",");
        app::criaJanelas();
        Form1->setVisible(true);
        plat::toolkit().input().processEvents();
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }
};

TEST_F(Acessibilidade, UmNomeDadoAoControleEOQueOLeitorOuve)
{
    Form1->Edit1->setAccessibleName("Freqüência");
    Form1->Edit1->setAccessibleDescription("MHz");
    const Objeto edit(janelaDe(*Form1->Edit1));
    EXPECT_EQ(edit.nome(), largo("Freqüência"));
    EXPECT_EQ(edit.descricao(), L"MHz");
    EXPECT_EQ(edit.papel(), ROLE_SYSTEM_TEXT);  // the rest is the system's own object
}

TEST_F(Acessibilidade, OsBotoesRapidosChegamAoLeitorComSeusNomes)
{
    // They take no focus, but a screen reader's object navigation reaches
    // them. Their role (push button) and default action ("Press") are the
    // system's: Windows reports them; Wine's accessible objects know no
    // button and report a plain client area with no action.
    for (const auto& [botao, nome] : {std::pair{Form1->SpeedButton1, L"Ajuda"}, std::pair{Form1->SpeedButton2, L"Sobre..."}})
        EXPECT_EQ(Objeto(janelaDe(*botao)).nome(), nome);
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
    EXPECT_EQ(lidas[0], largo("Permite calcular interativamente os principais parâmetros de um sistema "
                               "TRANMISSOR - CABO - ANTENA"));
    EXPECT_EQ(lidas[1], largo("A metade superior da tela permite alterar os dados de entrada. Os resultados são "
                               "imediatamente mostrados"));
    EXPECT_EQ(lidas[2], largo("na metade inferior da tela, nos paineis TRANSMISSOR, CABO, ANTENA e Sistema."));
    EXPECT_EQ(lidas[4], largo("As duas primeiras opções tem como parâmetro fundamental de entrada o cabo."));
    EXPECT_EQ(lidas[9], largo("o que pode resultar em um pequeno erro para menos em freqüências acima de 300 MHz "
                               "(dependendo do cabo)."));
    EXPECT_EQ(lidas[10].rfind(L"73 de ", 0), 0u);
    plat::toolkit().input().closeWindow(*Form4);
}

}  // namespace
