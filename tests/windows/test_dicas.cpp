// Where a hint shows on Windows: on the control and on every window inside
// it (a radio group's items, the list's own field), whether it was given
// before the window's first show, while the windows are not made yet, after
// it, or after the form's hint window was made, when the mouse first came
// over the form.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <string>
#include <vector>

#include "platform/back_end.h"
#include "platform/win32/controls.h"
#include "platform/win32/toolkit.h"

namespace {

plat::win32::Node& no(const plat::Control& c) { return plat::win32::nodeOf(c.peer()); }

// The hint the form's hint window shows over a window, or "(none)".
std::wstring dicaSobre(const plat::Form& janela, HWND sobre)
{
    auto& forma = static_cast<plat::win32::FormWindow&>(no(janela));
    const HWND dicas = forma.hintWindow();
    if (dicas == nullptr) return L"(no hint window)";
    wchar_t texto[128] = {};
    TOOLINFOW ferramenta{};
    ferramenta.cbSize = sizeof ferramenta;
    ferramenta.hwnd = forma.hwnd();
    ferramenta.uId = reinterpret_cast<UINT_PTR>(sobre);
    ferramenta.lpszText = texto;
    if (SendMessageW(dicas, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ferramenta)) == FALSE) return L"(none)";
    return texto;
}

// Each control's own window and the windows inside it.
std::vector<HWND> janelasDe(const plat::Control& c)
{
    std::vector<HWND> janelas{no(c).hwnd()};
    if (const auto* grupo = dynamic_cast<const plat::win32::RadioGroupWindow*>(&no(c)))
        for (int i = 0; i < grupo->count(); ++i) janelas.push_back(grupo->item(i));
    if (no(c).textField() != no(c).hwnd()) janelas.push_back(no(c).textField());
    return janelas;
}

class Dicas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plat::win32::install(GetModuleHandleW(nullptr), 0, SW_SHOWNOACTIVATE); }
};

TEST_F(Dicas, UmaDicaApareceSobreOControleESobreCadaJanelaDentroDele)
{
    plat::Form janela;
    janela.setClientSize(300, 200);
    auto* grupo = new plat::RadioGroup(janela, "Grupo", {"um", "dois"});
    grupo->place(8, 8, 140, 70);
    auto* lista = new plat::ComboBox(janela, {"a", "b"});
    lista->place(160, 8, 100, 21);
    auto* campo = new plat::Edit(janela);
    campo->place(160, 40, 60, 21);
    // Given before the first show, when the windows are not made, and
    // after it, when they are; the form's hint window is made when the
    // mouse first comes over the form, as the message loop tells it.
    grupo->setHint("do grupo");
    lista->setHint("da lista");
    janela.showModeless();
    campo->setHint("do campo");
    auto& forma = static_cast<plat::win32::FormWindow&>(no(janela));
    EXPECT_EQ(forma.hintWindow(), nullptr);
    ASSERT_NE(forma.hintWindowForMouse(), nullptr);
    const struct {
        const plat::Control* controle;
        const wchar_t* dica;
        std::size_t janelas;
    } casos[] = {{grupo, L"do grupo", 3}, {lista, L"da lista", 2}, {campo, L"do campo", 1}};
    for (const auto& c : casos) {
        const std::vector<HWND> janelas = janelasDe(*c.controle);
        ASSERT_EQ(janelas.size(), c.janelas) << testing::PrintToString(std::wstring(c.dica));
        for (HWND j : janelas) {
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(dicaSobre(janela, j), c.dica);
        }
    }
    // Given once the hint window is made, it shows at once; taken away, it
    // shows nowhere.
    campo->setHint("outra");
    EXPECT_EQ(dicaSobre(janela, no(*campo).hwnd()), L"outra");
    grupo->setHint("");
    for (HWND j : janelasDe(*grupo)) EXPECT_EQ(dicaSobre(janela, j), L"(none)");
}

}  // namespace
