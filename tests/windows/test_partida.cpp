// What start-up asks of the system for the Windows main window: each window
// made once, at its place, in its place among its siblings and with its
// text, so that none of them is moved, sized, restacked or given its text
// again, nor its font twice, on the way to the first frame.
#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "app/janelas.h"
#include "app/win32/programa.h"
#include "platform/win32/controls.h"
#include "ui/Unit1.h"

namespace {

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
    if (codigo == HC_ACTION && plat::win32::Node::of(m->hwnd) != nullptr) {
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

TEST(Partida, NenhumaJanelaEMovidaNemRecebeDeNovoSeuTextoOuSuaFonte)
{
    const HHOOK antes = SetWindowsHookExW(WH_CALLWNDPROC, observa, nullptr, GetCurrentThreadId());
    const HHOOK depois = SetWindowsHookExW(WH_CALLWNDPROCRET, observaDepois, nullptr, GetCurrentThreadId());
    ASSERT_NE(antes, nullptr);
    ASSERT_NE(depois, nullptr);
    app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE);
    app::criaJanelas();
    Form1->setVisible(true);
    UnhookWindowsHookEx(depois);
    UnhookWindowsHookEx(antes);

    for (const std::wstring& j : visto().movidas) ADD_FAILURE() << "moved after it was made: " << testing::PrintToString(j);
    // The system makes a list with an empty field whatever text it is made
    // with: the cable list alone takes its start text by message, once.
    ASSERT_EQ(visto().textos.size(), 1u);
    EXPECT_EQ(visto().textos.front().rfind(L"ComboBox", 0), 0u);
    for (const auto& [janela, vezes] : visto().fontes) EXPECT_EQ(vezes, 1) << testing::PrintToString(descricao(janela));
    // And the windows are there: the fields, captions, frames, panels,
    // buttons and the list, each given its font.
    EXPECT_GE(visto().fontes.size(), 80u);
}

}  // namespace
