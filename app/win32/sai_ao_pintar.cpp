#include "app/win32/sai_ao_pintar.h"

#include <windows.h>
// After windows.h, which it builds on:
#include <psapi.h>

#include <cstdio>

namespace app {

namespace {

// WM_PAINT arrives in two ways, each seen by a hook on the thread: sent, as
// UpdateWindow paints a window and its children when it is shown (seen once
// the window has painted), or taken from the queue by the message loop (seen
// before it is painted). The queue gives a timer only when no window of the
// thread is waiting to be painted, so a timer set at a paint runs once the
// rest of the frame is done; after a sent paint that left nothing waiting,
// the frame is done at once.
struct Observacao {
    HHOOK aposEnviada = nullptr;
    HHOOK naFila = nullptr;
    HWND principal = nullptr;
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

void terminaQuadro()
{
    Observacao& o = observacao();
    if (o.terminado) return;
    o.terminado = true;
    UnhookWindowsHookEx(o.aposEnviada);
    UnhookWindowsHookEx(o.naFila);
    if (o.relogio != 0) KillTimer(nullptr, o.relogio);
    escreveMostrado();
    PostQuitMessage(0);
}

void CALLBACK quadroTerminado(HWND, UINT, UINT_PTR, DWORD) { terminaQuadro(); }

// A paint of janela: done (enviada) or about to be done (taken from the queue).
void pintou(HWND janela, bool enviada)
{
    Observacao& o = observacao();
    if (o.terminado) return;
    if (o.principal == nullptr) {
        // Children are painted after their window: the first paint of the
        // frame is the main window's own.
        if (GetAncestor(janela, GA_ROOT) != janela || GetWindow(janela, GW_OWNER) != nullptr) return;
        o.principal = janela;
    }
    if (enviada && !haPinturaPendente())
        terminaQuadro();
    else if (o.relogio == 0)
        o.relogio = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, quadroTerminado);
}

LRESULT CALLBACK depoisDaMensagem(int codigo, WPARAM wParam, LPARAM lParam)
{
    if (codigo == HC_ACTION) {
        const auto* m = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (m->message == WM_PAINT) pintou(m->hwnd, true);
    }
    return CallNextHookEx(nullptr, codigo, wParam, lParam);
}

LRESULT CALLBACK tiradaDaFila(int codigo, WPARAM wParam, LPARAM lParam)
{
    if (codigo == HC_ACTION && wParam == PM_REMOVE) {
        const auto* m = reinterpret_cast<const MSG*>(lParam);
        if (m->message == WM_PAINT) pintou(m->hwnd, false);
    }
    return CallNextHookEx(nullptr, codigo, wParam, lParam);
}

}  // namespace

void saiAoPintarSePedido()
{
    if (!pedido()) return;
    Observacao& o = observacao();
    o.aposEnviada = SetWindowsHookExW(WH_CALLWNDPROCRET, depoisDaMensagem, nullptr, GetCurrentThreadId());
    o.naFila = SetWindowsHookExW(WH_GETMESSAGE, tiradaDaFila, nullptr, GetCurrentThreadId());
}

}  // namespace app
