#pragma once

// Timing one keystroke in the frequency field, shared by the benchmark of
// the real main window (bench_tecla_win32) and the plain programs it is
// compared against (par_simples), so that all of them time the same thing
// and print it alike: a digit typed at the end of the field, then
// Backspace, in turn, so that the text, and with it every result, changes
// on each keystroke.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace bancada {

using Relogio = std::chrono::steady_clock;

// Straight to the standard output handle: a GUI-subsystem program has no
// console, but the handle it inherited from whoever started it.
__attribute__((format(gnu_printf, 1, 2))) inline void escreve(const char* formato, ...)
{
    char linha[512];
    va_list argumentos;
    va_start(argumentos, formato);
    const int n = std::vsnprintf(linha, sizeof linha, formato, argumentos);
    va_end(argumentos);
    if (n <= 0) return;
    DWORD escritos = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), linha, static_cast<DWORD>(std::min<int>(n, sizeof linha - 1)),
              &escritos, nullptr);
}

// The times of n keystrokes, each on its own: with the repaint it scheduled
// inside the time (processaEventos runs the queue until it is empty), or
// after it, untimed. digitaOuApaga(true) types the digit, (false) deletes it.
template <typename Tecla, typename Processa>
std::vector<double> medeTeclas(int n, bool comPintura, Tecla&& digitaOuApaga, Processa&& processaEventos)
{
    std::vector<double> tempos;
    tempos.reserve(static_cast<std::size_t>(n));
    bool digita = true;
    for (int i = 0; i < n; ++i) {
        const auto inicio = Relogio::now();
        digitaOuApaga(digita);
        if (comPintura) processaEventos();
        const auto fim = Relogio::now();
        if (!comPintura) processaEventos();
        tempos.push_back(std::chrono::duration<double>(fim - inicio).count());
        digita = !digita;
    }
    // The field as it was: the next pass starts from the same text.
    if (!digita) {
        digitaOuApaga(false);
        processaEventos();
    }
    return tempos;
}

inline double quantil(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto i = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] * (1 - frac) + v[i + 1] * frac : v[i];
}

// One line of figures; scripts/bench-windows.sh reads the median from it.
inline void mostraTempos(const char* nome, const std::vector<double>& t)
{
    escreve("  %-34s median %8.1f us   (quartiles %.1f .. %.1f, min %.1f, 95th %.1f)\n", nome,
            quantil(t, 0.5) * 1e6, quantil(t, 0.25) * 1e6, quantil(t, 0.75) * 1e6, quantil(t, 0.0) * 1e6,
            quantil(t, 0.95) * 1e6);
}

// Every window of this thread: the top-level ones (forms, hint windows, a
// list's drop-down) and all their descendants.
inline int janelasDoThread()
{
    int total = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND janela, LPARAM totalPtr) -> BOOL {
            auto& n = *reinterpret_cast<int*>(totalPtr);
            ++n;
            EnumChildWindows(
                janela,
                [](HWND, LPARAM nPtr) -> BOOL {
                    ++*reinterpret_cast<int*>(nPtr);
                    return TRUE;
                },
                totalPtr);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&total));
    return total;
}

}  // namespace bancada
