// Start-up of the program against the plain Qt Widgets version of its
// windows (par_qt), with a Qt Widgets program that only shows one empty
// window as the floor: each runs as a child process on the offscreen
// platform with VATREL_SAIR_AO_MOSTRAR=1, which makes it write "mostrado" to
// its standard output once its window's first frame is painted, and quit.
// Time runs from just before the child is started until that line arrives;
// peak memory is the child's own maximum resident set over the whole run
// (wait4).
//
//   bench_partida [runs [program peer minimal]]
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

struct Medidas {
    const char* nome;
    std::string programa;
    std::vector<double> tempo, cpu;
    std::vector<long> memoria;
    double tempoMediano() const { return mediana(tempo); }
    double memoriaMediana() const { return static_cast<double>(mediana(memoria)); }
};

void imprime(const Medidas& m)
{
    const auto [menor, maior] = std::minmax_element(m.tempo.begin(), m.tempo.end());
    std::printf("  %-8s median %7.1f ms (min %7.1f, max %7.1f)   CPU %7.1f ms   peak memory median %8.0f KiB\n", m.nome,
                m.tempoMediano() * 1e3, *menor * 1e3, *maior * 1e3, mediana(m.cpu) * 1e3, m.memoriaMediana());
}

const char* veredito(bool ok) { return ok ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char* argv[])
{
    const int execucoes = argc > 1 ? std::atoi(argv[1]) : 15;
    if (execucoes < 1 || argc == 3 || argc == 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s [runs [program peer minimal]]\n", argv[0]);
        return 1;
    }
    Medidas programa{"vatrel", argc > 4 ? argv[2] : VATREL_PROGRAMA, {}, {}, {}};
    Medidas par{"plainQt", argc > 4 ? argv[3] : VATREL_PAR, {}, {}, {}};
    Medidas minimo{"minimal", argc > 4 ? argv[4] : VATREL_MINIMO, {}, {}, {}};
    std::vector<std::string> guarda;
    std::vector<char*> ambiente = ambienteDoFilho(guarda);

    // One untimed run of each first: libraries and fonts into the page cache.
    std::vector<Medidas*> todos = {&programa, &par, &minimo};
    for (Medidas* m : todos) executa(m->programa, ambiente.data());

    for (int i = 0; i < execucoes; ++i) {
        // In turn, and with a different one first each time, so that drifts
        // hit all alike.
        std::rotate(todos.begin(), todos.begin() + 1, todos.end());
        for (Medidas* m : todos) {
            const Medida medida = executa(m->programa, ambiente.data());
            m->tempo.push_back(medida.segundos);
            m->cpu.push_back(medida.segundosCpu);
            m->memoria.push_back(medida.picoKiB);
        }
    }

    std::printf("Start-up until the first frame of the main window (%d alternating runs each, offscreen):\n", execucoes);
    for (const Medidas* m : {&programa, &par, &minimo}) imprime(*m);

    const double tempoPar = programa.tempoMediano() / par.tempoMediano();
    const double memoriaPar = programa.memoriaMediana() / par.memoriaMediana();
    const double tempoMinimo = programa.tempoMediano() / minimo.tempoMediano();
    const double memoriaMinimo = programa.memoriaMediana() / minimo.memoriaMediana();
    const bool parOk = tempoPar <= 1.0 && memoriaPar <= 1.0;
    const bool minimoOk = tempoMinimo <= 1.5 && memoriaMinimo <= 1.3;
    std::printf("  ratio vatrel/plainQt: start-up %.3f (target <= 1.0: %s), peak memory %.3f (target <= 1.0: %s)\n",
                tempoPar, veredito(tempoPar <= 1.0), memoriaPar, veredito(memoriaPar <= 1.0));
    std::printf("  ratio vatrel/minimal: start-up %.3f (target <= 1.5: %s), peak memory %.3f (target <= 1.3: %s)\n",
                tempoMinimo, veredito(tempoMinimo <= 1.5), memoriaMinimo, veredito(memoriaMinimo <= 1.3));
    return parOk && minimoOk ? 0 : 2;
}
