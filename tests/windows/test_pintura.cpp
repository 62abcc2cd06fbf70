// What a keystroke draws on the Windows main window: the results it changes
// are drawn right after it, on the windows they lie on, with nothing left
// for the system to paint; and what is drawn is what a whole repaint of
// those windows draws. What the focus coming to a field and leaving it
// leaves to paint: its frame, not its text.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/win32/programa.h"
#include "model/textos_numericos.h"
#include "platform/back_end.h"
#include "platform/win32/controls.h"
#include "tests/windows/janela_principal.h"
#include "ui/Unit1.h"

namespace {

plat::Input& entrada() { return plat::toolkit().input(); }

// The windows the results are drawn on.
std::set<HWND> janelasDosResultados()
{
    std::set<HWND> janelas;
    for (const plat::Label* l : {Form1->Label2, Form1->Label6, Form1->Label8, Form1->Label9, Form1->Label12})
        janelas.insert(plat::win32::nodeOf(l->peer()).surface());
    return janelas;
}

// The window's client area as it is on the screen now, pixel by pixel.
std::vector<std::uint32_t> pixels(HWND janela)
{
    RECT r;
    GetClientRect(janela, &r);
    const int w = r.right;
    const int h = r.bottom;
    HDC tela = GetDC(janela);
    HDC memoria = CreateCompatibleDC(tela);
    HBITMAP imagem = CreateCompatibleBitmap(tela, w, h);
    HGDIOBJ antes = SelectObject(memoria, imagem);
    BitBlt(memoria, 0, 0, w, h, tela, 0, 0, SRCCOPY);
    SelectObject(memoria, antes);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> p(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    GetDIBits(memoria, imagem, 0, static_cast<UINT>(h), p.data(), &info, DIB_RGB_COLORS);
    DeleteObject(imagem);
    DeleteDC(memoria);
    ReleaseDC(janela, tela);
    return p;
}

// Runs every message waiting but the system's paints: what the program
// does after the keystroke, before a paint could draw anything.
void despachaSemPintar()
{
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
           PeekMessageW(&m, nullptr, WM_PAINT + 1, 0xFFFF, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

class Pintura : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        mostraJanelaPrincipal();
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }
    // Every test starts with the window painted and ends with the
    // frequency as it began.
    void SetUp() override
    {
        entrada().processEvents();
        frequencia_ = Form1->Edit1->text();
    }
    void TearDown() override
    {
        Form1->Edit1->setText(frequencia_);
        entrada().processEvents();
    }

private:
    std::string frequencia_;
};

TEST_F(Pintura, UmaTeclaDesenhaOsResultadosSemDeixarNadaParaUmaPinturaPosterior)
{
    const std::string antes = Form1->Label9->caption();
    // 146 MHz becomes 14 MHz: the wavelengths and losses change.
    entrada().pressKey(*Form1->Edit1, plat::Key::Backspace);
    ASSERT_NE(Form1->Label9->caption(), antes);
    despachaSemPintar();
    for (const HWND janela : janelasDosResultados())
        EXPECT_FALSE(GetUpdateRect(janela, nullptr, FALSE)) << "a window of results still has something to paint";
}

TEST_F(Pintura, OQueUmaTeclaDesenhaEOQueUmaPinturaInteiraDesenharia)
{
    entrada().pressKey(*Form1->Edit1, plat::Key::Backspace);
    entrada().processEvents();
    for (const HWND janela : janelasDosResultados()) {
        const std::vector<std::uint32_t> desenhado = pixels(janela);
        RedrawWindow(janela, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(desenhado == pixels(janela)) << "a window of results drawn otherwise than by its paint";
    }
}

// Whether a window has some of its client area left for its next paint.
bool temAlgoAPintar(HWND janela)
{
    RECT r;
    return GetUpdateRect(janela, &r, FALSE) && !IsRectEmpty(&r);
}

TEST_F(Pintura, OFocoQueVemEVaiNumCampoSemSelecaoNaoDeixaOTextoParaPintar)
{
    // Each paint of the system's field lays its whole text out again, which
    // under Wine takes seconds for a pasted page of digits: the focus alone
    // changes nothing of the text when nothing is selected.
    const HWND campo = plat::win32::nodeOf(Form1->Edit1->peer()).hwnd();
    const auto fim = static_cast<WPARAM>(GetWindowTextLengthW(campo));
    SendMessageW(campo, EM_SETSEL, fim, static_cast<LPARAM>(fim));
    entrada().processEvents();
    ASSERT_FALSE(temAlgoAPintar(campo));
    // The messages the field gets as the focus comes and goes, sent as the
    // system sends them, without taking the focus from what runs beside the
    // test.
    SendMessageW(campo, WM_SETFOCUS, 0, 0);
    EXPECT_FALSE(temAlgoAPintar(campo)) << "the focus that came left the text to paint";
    SendMessageW(campo, WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(temAlgoAPintar(campo)) << "the focus that went left the text to paint";
}

TEST_F(Pintura, OFocoQueVemEVaiNumCampoComSelecaoRedesenhaASelecao)
{
    // A selection shows only while the field has the focus.
    const HWND campo = plat::win32::nodeOf(Form1->Edit1->peer()).hwnd();
    SendMessageW(campo, EM_SETSEL, 0, -1);
    entrada().processEvents();
    SendMessageW(campo, WM_SETFOCUS, 0, 0);
    EXPECT_TRUE(temAlgoAPintar(campo)) << "the selection is not drawn when the focus comes";
    entrada().processEvents();
    SendMessageW(campo, WM_KILLFOCUS, 0, 0);
    EXPECT_TRUE(temAlgoAPintar(campo)) << "the selection is not hidden when the focus goes";
    entrada().processEvents();
}

}  // namespace
