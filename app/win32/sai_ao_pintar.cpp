#include "app/win32/sai_ao_pintar.h"

#include <windows.h>
// After windows.h, which it builds on:
#include <psapi.h>

#include <cstdio>

namespace app {

namespace {

// The frame is done when the thread has a main window on screen and no
// window of the thread waits to be painted. That is checked when the message
// loop takes its first message: a message posted before the window is shown
// comes out of the queue once the program's start-up code has returned to
// the loop (UpdateWindow has painted the window and its children by then).
// Should anything still wait to be painted, a timer does the check again:
// the queue gives a timer only when no window is waiting to be painted.
// Only messages taken from the queue pass the hook, so the measuring aid
// adds nothing to each message the windows send one another while they are
// made and painted.
struct Observacao {
    HHOOK gancho = nullptr;
    UINT_PTR relogio = 0;
    bool terminado = false;
};

Observacao& observacao()
{
    static Observacao o;
    return o;
}

bool pedido()
{
    wchar_t valor[4] = {};
    const DWORD n = GetEnvironmentVariableW(L"VATREL_SAIR_AO_MOSTRAR", valor, 4);
    return n == 1 && valor[0] == L'1';
}

bool haPinturaPendente() { return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0; }

// A main window: a visible top-level window of this thread that no other
// window owns.
bool haJanelaPrincipalVisivel()
{
    bool achou = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND janela, LPARAM achouPtr) -> BOOL {
            if (IsWindowVisible(janela) && GetWindow(janela, GW_OWNER) == nullptr) {
                *reinterpret_cast<bool*>(achouPtr) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&achou));
    return achou;
}

// Written straight to the standard output handle: a GUI-subsystem program
// has no console, but the handle it inherited from whoever started it.
void escreveMostrado()
{
    PROCESS_MEMORY_COUNTERS contadores{};
    contadores.cb = sizeof contadores;
    const unsigned long long pico =
        GetProcessMemoryInfo(GetCurrentProcess(), &contadores, sizeof contadores) ? contadores.PeakWorkingSetSize : 0;
    char linha[48];
    const int n = std::snprintf(linha, sizeof linha, "mostrado %llu\n", pico);
    DWORD escritos = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), linha, static_cast<DWORD>(n), &escritos, nullptr);
}

void CALLBACK verificaDeNovo(HWND, UINT, UINT_PTR, DWORD);

void verificaQuadro()
{
    Observacao& o = observacao();
    if (o.terminado) return;
    if (!haJanelaPrincipalVisivel() || haPinturaPendente()) {
        if (o.relogio == 0) o.relogio = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, verificaDeNovo);
        return;
    }
    o.terminado = true;
    UnhookWindowsHookEx(o.gancho);
    if (o.relogio != 0) KillTimer(nullptr, o.relogio);
    escreveMostrado();
    PostQuitMessage(0);
}

void CALLBACK verificaDeNovo(HWND, UINT, UINT_PTR, DWORD) { verificaQuadro(); }

LRESULT CALLBACK tiradaDaFila(int codigo, WPARAM wParam, LPARAM lParam)
{
    if (codigo == HC_ACTION && wParam == PM_REMOVE) verificaQuadro();
    return CallNextHookEx(nullptr, codigo, wParam, lParam);
}

}  // namespace

void saiAoPintarSePedido()
{
    if (!pedido()) return;
    observacao().gancho = SetWindowsHookExW(WH_GETMESSAGE, tiradaDaFila, nullptr, GetCurrentThreadId());
    // Nothing to do for the loop itself: it only wakes the check.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

}  // namespace app
