// Reading a huge typed number: parseReal and parseInteger on texts of 1 MB
// and 10 MB, the size of a careless paste. Plain C++ and the standard clock,
// so the same program runs on Linux and, cross-built, under Wine.
//
// Each shape of text stresses another part of the reading: digits whose
// count alone puts the value out of range, a long fraction that must be
// rounded correctly, leading zeros that carry nothing, a tie broken only by
// the last digit, and a text refused at its very end. Printed for each text:
// the median of the runs in processor time of this thread (which other
// programs on a busy machine weigh on much less) and in wall-clock time, ms.
//
//   bench_leitura [runs]      (5 by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#endif

#include "model/erro.h"
#include "model/textos_numericos.h"

namespace {

using Relogio = std::chrono::steady_clock;

struct Texto {
    const char* descricao;
    std::string texto;
    bool inteiro;  // read by parseInteger rather than parseReal
};

std::string repete(const char* pedaco, std::size_t tamanho)
{
    std::string s;
    s.reserve(tamanho);
    while (s.size() < tamanho) s += pedaco;
    s.resize(tamanho);
    return s;
}

std::vector<Texto> textos(std::size_t tamanho)
{
    std::vector<Texto> t;
    t.push_back({"digits only (out of range, refused)", repete("1234567890", tamanho), false});
    t.push_back({"0, and a long fraction", "0," + repete("1234567890", tamanho - 2), false});
    t.push_back({"1, and a long fraction", "1," + repete("9876543210", tamanho - 2), false});
    // 1/2 + 2^-65: halfway between 1/2 and the next extended; the far 1 breaks the tie.
    const std::string empate = "0,50000000000000000002710505431213761085018632002174854278564453125";
    t.push_back({"a tie broken by the last digit", empate + std::string(tamanho - empate.size() - 1, '0') + "1", false});
    t.push_back({"leading zeros, then 7,25", std::string(tamanho - 4, '0') + "7,25", false});
    t.push_back({"0, zeros, then 1 (underflows to zero)", "0," + std::string(tamanho - 3, '0') + "1", false});
    t.push_back({"digits and a letter at the end (refused)", repete("1234567890", tamanho - 1) + "x", false});
    t.push_back({"integer: digits only (refused)", repete("1234567890", tamanho), true});
    t.push_back({"integer: leading zeros, then 50", std::string(tamanho - 2, '0') + "50", true});
    t.push_back({"integer: hexadecimal zeros, then 32", "$" + std::string(tamanho - 3, '0') + "32", true});
    return t;
}

// Processor time of this thread, ms.
double cpuMs()
{
#ifdef _WIN32
    FILETIME criacao, fim, nucleo, usuario;
    GetThreadTimes(GetCurrentThread(), &criacao, &fim, &nucleo, &usuario);
    const auto cem_ns = [](FILETIME t) { return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return static_cast<double>(cem_ns(nucleo) + cem_ns(usuario)) * 1e-4;
#else
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
#endif
}

struct Tempo {
    double cpu, relogio;
};

Tempo mede(const std::function<void()>& f)
{
    const double cpu0 = cpuMs();
    const auto inicio = Relogio::now();
    f();
    return {cpuMs() - cpu0, std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count()};
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void leUmaVez(const Texto& t)
{
    try {
        if (t.inteiro)
            (void)model::parseInteger(t.texto);
        else
            (void)model::parseReal(t.texto);
    } catch (const model::Erro&) {
        // A refused text costs its message too, as in the program.
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    model::defineSeparadorDecimal(",");
    for (const std::size_t tamanho : {std::size_t{1} << 20, std::size_t{10} << 20}) {
        std::printf("Texts of %zu bytes (%d runs each; median ms, processor and wall clock):\n", tamanho, rodadas);
        for (const Texto& t : textos(tamanho)) {
            std::vector<double> cpu, relogio;
            for (int r = 0; r < rodadas; ++r) {
                const Tempo tempo = mede([&] { leUmaVez(t); });
                cpu.push_back(tempo.cpu);
                relogio.push_back(tempo.relogio);
            }
            std::printf("  %-44s %9.2f %9.2f\n", t.descricao, mediana(cpu), mediana(relogio));
        }
    }
    return 0;
}
