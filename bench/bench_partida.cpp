// Start-up of the program against a Qt Widgets program that only shows one
// empty window: each runs as a child process on the offscreen platform with
// VATREL_SAIR_AO_MOSTRAR=1, which makes it write "mostrado" to its standard
// output once its window's first frame is painted, and quit. Time runs from
// just before the child is started until that line arrives; peak memory is
// the child's own maximum resident set over the whole run (wait4).
//
//   bench_partida [runs [program minimal]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Medida {
    double segundos;
    double segundosCpu;  // user and system time of the child
    long picoKiB;
};

std::vector<char*> ambienteDoFilho(std::vector<std::string>& guarda)
{
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string var = *v;
        if (var.rfind("QT_QPA_PLATFORM=", 0) == 0 || var.rfind("VATREL_SAIR_AO_MOSTRAR=", 0) == 0) continue;
        guarda.push_back(var);
    }
    guarda.emplace_back("QT_QPA_PLATFORM=offscreen");
    guarda.emplace_back("VATREL_SAIR_AO_MOSTRAR=1");
    std::vector<char*> ambiente;
    for (auto& s : guarda) ambiente.push_back(s.data());
    ambiente.push_back(nullptr);
    return ambiente;
}

// Runs the program once; exits on any failure. The time ends when the child
// reports its first frame ("mostrado" on its standard output); the peak
// memory and CPU time cover the whole run, the orderly exit included.
Medida executa(const std::string& programa, char* const* ambiente)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(1);
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string nome = programa;
    char* const argumentos[] = {nome.data(), nullptr};

    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho = 0;
    const int erro = posix_spawn(&filho, programa.c_str(), &acoes, nullptr, argumentos, ambiente);
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    if (erro != 0) {
        std::fprintf(stderr, "cannot start %s (error %d)\n", programa.c_str(), erro);
        std::exit(1);
    }
    std::string saida;
    std::chrono::steady_clock::time_point mostrado{};
    bool viu = false;
    char bloco[256];
    for (ssize_t n; (n = read(tubo[0], bloco, sizeof bloco)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            std::perror("read");
            std::exit(1);
        }
        saida.append(bloco, static_cast<std::size_t>(n));
        if (!viu && saida.find("mostrado\n") != std::string::npos) {
            mostrado = std::chrono::steady_clock::now();
            viu = true;
        }
    }
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    if (wait4(filho, &estado, 0, &uso) != filho) {
        std::perror("wait4");
        std::exit(1);
    }
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || !viu) {
        std::fprintf(stderr, "%s did not show its window and end normally (status %d)\n", programa.c_str(), estado);
        std::exit(1);
    }
    const auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return {std::chrono::duration<double>(mostrado - inicio).count(), segundos(uso.ru_utime) + segundos(uso.ru_stime),
            uso.ru_maxrss};
}

template <typename T>
T mediana(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int execucoes = argc > 1 ? std::atoi(argv[1]) : 15;
    const std::string programa = argc > 3 ? argv[2] : VATREL_PROGRAMA;
    const std::string minimo = argc > 3 ? argv[3] : VATREL_MINIMO;
    if (execucoes < 1) {
        std::fprintf(stderr, "usage: %s [runs [program minimal]]\n", argv[0]);
        return 1;
    }
    std::vector<std::string> guarda;
    std::vector<char*> ambiente = ambienteDoFilho(guarda);

    // One untimed run of each first: libraries and fonts into the page cache.
    executa(programa, ambiente.data());
    executa(minimo, ambiente.data());

    std::vector<double> tempoP, tempoM, cpuP, cpuM;
    std::vector<long> memP, memM;
    for (int i = 0; i < execucoes; ++i) {
        // Alternating, and in turn which goes first, so drifts hit both alike.
        const bool programaPrimeiro = i % 2 == 0;
        const Medida a = executa(programaPrimeiro ? programa : minimo, ambiente.data());
        const Medida b = executa(programaPrimeiro ? minimo : programa, ambiente.data());
        const Medida& p = programaPrimeiro ? a : b;
        const Medida& m = programaPrimeiro ? b : a;
        tempoP.push_back(p.segundos);
        tempoM.push_back(m.segundos);
        cpuP.push_back(p.segundosCpu);
        cpuM.push_back(m.segundosCpu);
        memP.push_back(p.picoKiB);
        memM.push_back(m.picoKiB);
    }

    const double tP = mediana(tempoP), tM = mediana(tempoM);
    const double mP = static_cast<double>(mediana(memP)), mM = static_cast<double>(mediana(memM));
    const double razaoTempo = tP / tM, razaoMemoria = mP / mM;
    const auto [minP, maxP] = std::minmax_element(tempoP.begin(), tempoP.end());
    const auto [minM, maxM] = std::minmax_element(tempoM.begin(), tempoM.end());

    std::printf("Start-up until the first frame of the main window (%d alternating runs each, offscreen):\n", execucoes);
    std::printf("  %-8s median %7.1f ms (min %7.1f, max %7.1f)   peak memory median %8.0f KiB\n", "vatrel", tP * 1e3,
                *minP * 1e3, *maxP * 1e3, mP);
    std::printf("  %-8s median %7.1f ms (min %7.1f, max %7.1f)   peak memory median %8.0f KiB\n", "minimal", tM * 1e3,
                *minM * 1e3, *maxM * 1e3, mM);
    std::printf("  CPU time of the whole run (user + system) median: vatrel %.1f ms, minimal %.1f ms, ratio %.3f\n", mediana(cpuP) * 1e3,
                mediana(cpuM) * 1e3, mediana(cpuP) / mediana(cpuM));
    const bool tempoOk = razaoTempo <= 1.5, memoriaOk = razaoMemoria <= 1.3;
    std::printf("  ratio vatrel/minimal: start-up %.3f (target <= 1.5: %s), peak memory %.3f (target <= 1.3: %s)\n",
                razaoTempo, tempoOk ? "met" : "MISSED", razaoMemoria, memoriaOk ? "met" : "MISSED");
    return tempoOk && memoriaOk ? 0 : 2;
}
