// The smallest Win32 program: one empty window, shown and painted as the
// program shows its main window (ShowWindow, then UpdateWindow), and a
// message loop. Start-up of the real program is measured against it under
// Wine (partida_wine), with the same measuring aid. Its client area is
// 640 x 480, the size Qt gives the Linux yardstick's window (bench/minimo):
// the window's pixels are part of the memory measured.
#include <windows.h>

#include "app/win32/sai_ao_pintar.h"

namespace {

LRESULT CALLBACK procedimento(HWND janela, UINT mensagem, WPARAM wParam, LPARAM lParam)
{
    if (mensagem == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(janela, mensagem, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instancia, HINSTANCE, LPSTR, int comoMostrar)
{
    WNDCLASSEXW classe{};
    classe.cbSize = sizeof classe;
    classe.lpfnWndProc = procedimento;
    classe.hInstance = instancia;
    classe.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    classe.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    classe.lpszClassName = L"Minimo";
    RegisterClassExW(&classe);
    RECT r{0, 0, 640, 480};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND janela = CreateWindowExW(0, L"Minimo", L"minimo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  r.right - r.left, r.bottom - r.top, nullptr, nullptr, instancia, nullptr);
    if (janela == nullptr) return 1;
    app::saiAoPintarSePedido();
    ShowWindow(janela, comoMostrar);
    UpdateWindow(janela);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
    return static_cast<int>(m.wParam);
}
