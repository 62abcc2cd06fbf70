// What start-up asks of the system for the Windows main window: each window
// made once, at its place, in its place among its siblings and with its
// text, so that none of them is moved, sized, restacked or given its text
// again, nor its font twice, on the way to the first frame; the windows
// inside a panel hidden at the start are made at its first show, in the
// same way, or when something asks for one of them before that.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/janelas.h"
#include "app/win32/programa.h"
#include "platform/back_end.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"
#include "ui/Unit1.h"

namespace {

using plat::win32::Node;

// What the hook saw sent to the program's windows once they were made.
struct Visto {
    std::vector<std::wstring> movidas;  // a window moved, sized or restacked
    std::vector<std::wstring> textos;   // a window given its text
    std::map<HWND, int> fontes;         // how many times each was given a font
    HWND tomandoFonte = nullptr;        // the window handling the font it is given
};

Visto& visto()
{
    static Visto v;
    return v;
}

std::wstring descricao(HWND janela)
{
    wchar_t classe[32] = {};
    GetClassNameW(janela, classe, 32);
    RECT r{};
    GetWindowRect(janela, &r);
    return std::wstring(classe) + L" at " + std::to_wstring(r.left) + L"," + std::to_wstring(r.top);
}

// Sees every message sent to a window of this thread before the window
// does. A window counts once it is one of the program's own (for a system
// control, once the program has it back from CreateWindowExW): what the
// system sends while making it is the making.
LRESULT CALLBACK observa(int codigo, WPARAM wParam, LPARAM lParam)
{
    const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (codigo == HC_ACTION && Node::of(m->hwnd) != nullptr) {
        switch (m->message) {
        case WM_WINDOWPOSCHANGING: {
            // The main window's own place is the window manager's to settle
            // once it shows; its children's are the program's alone.
            // A system list takes the height its font gives its field: that
            // is the system's own doing, as it takes the font.
            const auto* p = reinterpret_cast<const WINDOWPOS*>(m->lParam);
            const bool filho = (GetWindowLongW(m->hwnd, GWL_STYLE) & WS_CHILD) != 0;
            const bool parada = (p->flags & SWP_NOMOVE) != 0 && (p->flags & SWP_NOSIZE) != 0;
            const bool pelaFonte = m->hwnd == visto().tomandoFonte && (p->flags & SWP_NOMOVE) != 0 &&
                                   (p->flags & SWP_NOZORDER) != 0;
            if (filho && !pelaFonte && (!parada || (p->flags & SWP_NOZORDER) == 0))
                visto().movidas.push_back(descricao(m->hwnd));
            break;
        }
        case WM_SETTEXT:
            visto().textos.push_back(descricao(m->hwnd));
            break;
        case WM_SETFONT:
            ++visto().fontes[m->hwnd];
            visto().tomandoFonte = m->hwnd;
            break;
        default:
            break;
        }
    }
    return CallNextHookEx(nullptr, codigo, wParam, lParam);
}

LRESULT CALLBACK observaDepois(int codigo, WPARAM wParam, LPARAM lParam)
{
    const auto* m = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (codigo == HC_ACTION && m->message == WM_SETFONT && m->hwnd == visto().tomandoFonte)
        visto().tomandoFonte = nullptr;
    return CallNextHookEx(nullptr, codigo, wParam, lParam);
}

// Watches what is sent to the windows while it lives, from nothing seen.
class Observacao {
public:
    Observacao()
        : antes_(SetWindowsHookExW(WH_CALLWNDPROC, observa, nullptr, GetCurrentThreadId())),
          depois_(SetWindowsHookExW(WH_CALLWNDPROCRET, observaDepois, nullptr, GetCurrentThreadId()))
    {
        visto() = Visto{};
    }
    ~Observacao()
    {
        UnhookWindowsHookEx(depois_);
        UnhookWindowsHookEx(antes_);
    }
    Observacao(const Observacao&) = delete;
    Observacao& operator=(const Observacao&) = delete;
    bool ativa() const { return antes_ != nullptr && depois_ != nullptr; }

private:
    HHOOK antes_;
    HHOOK depois_;
};

// What each window of the program was sent, as the last observation saw it.
void esperaCadaJanelaFeitaUmaVez()
{
    for (const std::wstring& j : visto().movidas) ADD_FAILURE() << "moved after it was made: " << testing::PrintToString(j);
    for (const auto& [janela, vezes] : visto().fontes) EXPECT_EQ(vezes, 1) << testing::PrintToString(descricao(janela));
}

const plat::ControlPeer& parDe(const Node& no) { return *dynamic_cast<const plat::ControlPeer*>(&no); }
bool desenhado(const Node& no) { return dynamic_cast<const plat::win32::DrawnLabel*>(&no) != nullptr; }

// Every node with a window of its own under no, depth first.
void comJanela(const Node& no, std::vector<const Node*>& achados)
{
    for (const Node* filho : no.children()) {
        if (desenhado(*filho)) continue;
        achados.push_back(filho);
        comJanela(*filho, achados);
    }
}

// Whether a parent of no, up to its form, is hidden by its own setting.
bool dentroDeOculto(const Node& no)
{
    for (const Node* n = no.parentNode(); n != nullptr && n->parentNode() != nullptr; n = n->parentNode())
        if (parDe(*n).isHidden()) return true;
    return false;
}

class Partida : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const Observacao observacao;
        ASSERT_TRUE(observacao.ativa());
        app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE);
        app::criaJanelas();
        Form1->setVisible(true);
        inicio() = visto();
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }
    static Visto& inicio()
    {
        static Visto v;
        return v;
    }
};

TEST_F(Partida, NenhumaJanelaEMovidaNemRecebeDeNovoSeuTextoOuSuaFonte)
{
    visto() = inicio();
    esperaCadaJanelaFeitaUmaVez();
    // The system makes a list with an empty field whatever text it is made
    // with: the cable list alone takes its start text by message, once.
    ASSERT_EQ(visto().textos.size(), 1u);
    EXPECT_EQ(visto().textos.front().rfind(L"ComboBox", 0), 0u);
    // And the windows are there, each given its font: the fields, captions,
    // frames, panels, buttons and the list, the hidden panels too; not the
    // ones inside those, which the first frame does not show.
    std::vector<const Node*> nos;
    comJanela(plat::win32::nodeOf(Form1->peer()), nos);
    int feitas = 0;
    for (const Node* no : nos) {
        if (dentroDeOculto(*no)) {
            EXPECT_FALSE(no->made());
            continue;
        }
        ASSERT_TRUE(no->made());
        EXPECT_EQ(visto().fontes.count(no->hwnd()), 1u) << testing::PrintToString(descricao(no->hwnd()));
        ++feitas;
    }
    EXPECT_GE(feitas, 50);
    EXPECT_LT(static_cast<std::size_t>(feitas), nos.size());  // some wait inside the hidden panels
}

TEST_F(Partida, UmPainelOcultoNoInicioFazSuasJanelasAoSerMostrado)
{
    plat::Panel& painel = *Form1->Panel2;
    const Node& noDoPainel = plat::win32::nodeOf(painel.peer());
    ASSERT_TRUE(painel.isHidden());
    ASSERT_TRUE(noDoPainel.made());
    std::vector<const Node*> dentro;
    comJanela(noDoPainel, dentro);
    ASSERT_FALSE(dentro.empty());
    for (const Node* no : dentro) ASSERT_FALSE(no->made());
    // The field keeps what it is told until its window is made.
    Form1->Edit7->setText("2");

    {
        const Observacao observacao;
        ASSERT_TRUE(observacao.ativa());
        painel.setVisible(true);
        esperaCadaJanelaFeitaUmaVez();
        EXPECT_TRUE(visto().textos.empty());
        for (const Node* no : dentro) {
            ASSERT_TRUE(no->made());
            EXPECT_TRUE(IsWindowVisible(no->hwnd()));
            EXPECT_EQ(visto().fontes.count(no->hwnd()), 1u) << testing::PrintToString(descricao(no->hwnd()));
        }
    }
    EXPECT_EQ(Form1->Edit7->text(), "2");
    // Stacked as the start stacks the windows on any panel: from the top
    // down in the order made, each under those before it, except over the
    // first of them it overlaps.
    std::vector<HWND> esperada;
    for (const Node* no : noDoPainel.children()) {
        if (desenhado(*no)) continue;
        RECT a;
        GetWindowRect(no->hwnd(), &a);
        const auto sobre = std::find_if(esperada.begin(), esperada.end(), [&a](HWND outra) {
            RECT b;
            RECT comum;
            GetWindowRect(outra, &b);
            return IntersectRect(&comum, &a, &b) != FALSE;
        });
        esperada.insert(sobre, no->hwnd());
    }
    std::vector<HWND> vista;
    for (HWND w = GetWindow(noDoPainel.hwnd(), GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) vista.push_back(w);
    EXPECT_EQ(vista, esperada);
}

TEST_F(Partida, AJanelaDeUmCampoNumPainelOcultoEFeitaQuandoPedida)
{
    const Node& campo = plat::win32::nodeOf(Form1->Edit16->peer());
    ASSERT_FALSE(campo.made());
    const std::string guardado = Form1->Edit16->text();
    ASSERT_FALSE(guardado.empty());
    const HWND janela = campo.hwnd();
    ASSERT_NE(janela, nullptr);
    EXPECT_FALSE(IsWindowVisible(janela));
    EXPECT_FALSE(Form1->Edit16->isVisible());
    // Made with what it was told, and shown with its panel.
    wchar_t texto[64] = {};
    GetWindowTextW(janela, texto, 64);
    EXPECT_EQ(plat::win32::narrow(texto), guardado);
    Form1->Panel8->setVisible(true);
    EXPECT_TRUE(IsWindowVisible(janela));
    EXPECT_EQ(campo.hwnd(), janela);
}

}  // namespace
