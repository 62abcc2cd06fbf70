// Start-up of Windows programs under Wine, side by side: vatrel.exe, the
// plain Win32 programs that make the same windows (par_simples,
// par_sem_janelas) and one that only shows one empty window, as
// bench_partida measures the Linux program. A Linux program: it starts each
// one as "wine PROGRAM.exe" with
// VATREL_SAIR_AO_MOSTRAR=1, which makes it write "mostrado <peak bytes>" to
// its standard output once its main window's first frame is painted, and
// quit. Time runs from just before wine is started until that line arrives.
// Two peaks of memory: the Windows process's own peak working set, read
// inside it when it writes the line (under Wine, the peak resident set of
// the process that runs it), and the peak resident set of the wine process
// over the whole run, as the system counts it (wait4).
//
// CPU time is counted twice: the wine process's own, and the prefix's
// wineserver's over the same run (under Wine much of the work of making and
// painting windows is done there).
//
// The caller provides the Wine prefix with a running wineserver (WINEPREFIX)
// and the X server (DISPLAY); Wine's start-up is in both figures.
//
//   partida_wine [-n rounds] [-r reference] [name=program.exe ...]
//
// Each round runs every program once, in turn, each round starting with
// the next program, so that a drift of the machine's load hits all alike.
// Ratios are to the reference (by name; by default the second program).
// Without programs named: vatrel, par_simples, par_sem_janelas and minimo,
// the .exe files of the build folder this program sits in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A run that shows nothing in this time has hung.
constexpr int kEsperaMaximaMs = 60000;

struct Medida {
    double segundos;
    double segundosCpu;       // user and system time of the wine process
    double segundosServidor;  // the wineserver's, over the same run
    double picoWindowsKiB;    // the process's own peak working set
    double picoLinuxKiB;      // peak resident set of the wine process (wait4)
};

std::vector<char*> ambienteDoFilho(std::vector<std::string>& guarda)
{
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string var = *v;
        if (var.rfind("WINEDEBUG=", 0) == 0 || var.rfind("VATREL_SAIR_AO_MOSTRAR=", 0) == 0) continue;
        guarda.push_back(var);
    }
    guarda.emplace_back("WINEDEBUG=-all");
    guarda.emplace_back("VATREL_SAIR_AO_MOSTRAR=1");
    std::vector<char*> ambiente;
    for (auto& s : guarda) ambiente.push_back(s.data());
    ambiente.push_back(nullptr);
    return ambiente;
}

std::string leArquivo(const std::filesystem::path& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

// The wineserver of our prefix: the process of that name whose environment
// names the same WINEPREFIX; 0 when there is none.
pid_t servidorDoPrefixo()
{
    const char* prefixo = std::getenv("WINEPREFIX");
    if (prefixo == nullptr) return 0;
    const std::string procurado = std::string("WINEPREFIX=") + prefixo;
    for (const auto& entrada : std::filesystem::directory_iterator("/proc")) {
        const std::string nome = entrada.path().filename();
        if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string comando = leArquivo(entrada.path() / "comm");
        if (comando.rfind("wineserver", 0) != 0) continue;
        std::istringstream ambiente(leArquivo(entrada.path() / "environ"));
        for (std::string var; std::getline(ambiente, var, '\0');)
            if (var == procurado) return static_cast<pid_t>(std::stol(nome));
    }
    return 0;
}

// User and system time the process has used so far.
double segundosDeCpu(pid_t processo)
{
    if (processo == 0) return 0;
    const std::string estado = leArquivo("/proc/" + std::to_string(processo) + "/stat");
    // The fields after the command's closing parenthesis; utime and stime
    // are the 14th and 15th of the line, the 12th and 13th after it.
    std::istringstream campos(estado.substr(estado.rfind(')') + 2));
    std::string campo;
    double ticks = 0;
    for (int i = 1; i <= 13 && campos >> campo; ++i)
        if (i >= 12) ticks += std::stod(campo);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

[[noreturn]] void falha(const std::string& programa, const char* motivo, pid_t filho)
{
    std::fprintf(stderr, "%s: %s\n", programa.c_str(), motivo);
    if (filho > 0) kill(filho, SIGKILL);
    std::exit(1);
}

// Reads the child's output until the "mostrado" line; the time it arrived
// and the peak it carries. Wine's own helpers may keep the pipe open past
// the program's end, so the reading stops at that line.
std::pair<std::chrono::steady_clock::time_point, double> esperaMostrado(int tubo, const std::string& programa, pid_t filho)
{
    std::string saida;
    char bloco[256];
    for (;;) {
        pollfd p{tubo, POLLIN, 0};
        const int pronto = poll(&p, 1, kEsperaMaximaMs);
        if (pronto < 0 && errno == EINTR) continue;
        if (pronto <= 0) falha(programa, "no \"mostrado\" line in time", filho);
        const ssize_t n = read(tubo, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) falha(programa, "ended without showing its window", filho);
        saida.append(bloco, static_cast<std::size_t>(n));
        const std::size_t at = saida.find("mostrado ");
        const std::size_t fim = at == std::string::npos ? at : saida.find('\n', at);
        if (fim != std::string::npos) {
            const auto quando = std::chrono::steady_clock::now();
            return {quando, std::strtod(saida.c_str() + at + 9, nullptr) / 1024.0};
        }
    }
}

Medida executa(const std::string& programa, char* const* ambiente, pid_t servidor)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) falha(programa, "no pipe", 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string wine = "wine", nome = programa;
    char* const argumentos[] = {wine.data(), nome.data(), nullptr};

    const double servidorAntes = segundosDeCpu(servidor);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho = 0;
    const int erro = posix_spawnp(&filho, "wine", &acoes, nullptr, argumentos, ambiente);
    posix_spawn_file_actions_destroy(&acoes);
    close(tubo[1]);
    if (erro != 0) falha(programa, "cannot start wine", 0);
    const auto [mostrado, picoWindowsKiB] = esperaMostrado(tubo[0], programa, filho);
    close(tubo[0]);

    int estado = 0;
    rusage uso{};
    while (wait4(filho, &estado, 0, &uso) != filho)
        if (errno != EINTR) falha(programa, "wait4 failed", 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) falha(programa, "did not end normally", 0);
    const double servidorDepois = segundosDeCpu(servidor);
    const auto segundos = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return {std::chrono::duration<double>(mostrado - inicio).count(), segundos(uso.ru_utime) + segundos(uso.ru_stime),
            servidorDepois - servidorAntes, picoWindowsKiB, static_cast<double>(uso.ru_maxrss)};
}

double quantil(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto i = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] * (1 - frac) + v[i + 1] * frac : v[i];
}

double mediana(const std::vector<double>& v) { return quantil(v, 0.5); }

struct Programa {
    Programa(std::string nome_, std::string caminho_) : nome(std::move(nome_)), caminho(std::move(caminho_)) {}
    std::string nome;
    std::string caminho;
    std::vector<double> tempo, cpu, servidor, picoWindows, picoLinux;
    void junta(const Medida& m)
    {
        tempo.push_back(m.segundos);
        cpu.push_back(m.segundosCpu);
        servidor.push_back(m.segundosServidor);
        picoWindows.push_back(m.picoWindowsKiB);
        picoLinux.push_back(m.picoLinuxKiB);
    }
};

void mostraTabela(const std::vector<Programa>& programas, const Programa& referencia, int rodadas)
{
    std::printf("Start-up under Wine until the first frame of the main window (%d rounds, the programs in turn):\n",
                rodadas);
    std::printf("  %-16s %8s %19s %17s %9s %9s %8s %8s   ratio to %s\n", "", "median", "quartiles", "min .. max",
                "peak WS", "wine RSS", "CPU", "server", referencia.nome.c_str());
    std::printf("  %-16s %8s %19s %17s %9s %9s %8s %8s\n", "program", "ms", "ms", "ms", "KiB", "KiB", "ms", "ms");
    for (const Programa& p : programas) {
        const auto [min, max] = std::minmax_element(p.tempo.begin(), p.tempo.end());
        std::printf("  %-16s %8.1f %8.1f .. %7.1f %7.1f .. %6.1f %9.0f %9.0f %8.1f %8.0f   time %.2f, peak WS %.2f\n",
                    p.nome.c_str(), mediana(p.tempo) * 1e3, quantil(p.tempo, 0.25) * 1e3, quantil(p.tempo, 0.75) * 1e3,
                    *min * 1e3, *max * 1e3, mediana(p.picoWindows), mediana(p.picoLinux), mediana(p.cpu) * 1e3,
                    mediana(p.servidor) * 1e3, mediana(p.tempo) / mediana(referencia.tempo),
                    mediana(p.picoWindows) / mediana(referencia.picoWindows));
    }
    std::printf("  (peak WS: the process's own peak working set; wine RSS: the wine process's peak resident set;\n"
                "   CPU: user + system of the wine process, server: of the wineserver over the same run, 10 ms ticks)\n");
}

[[noreturn]] void uso(const char* programa)
{
    std::fprintf(stderr, "usage: %s [-n rounds] [-r reference] [name=program.exe ...]\n", programa);
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    int rodadas = 20;
    std::string nomeDaReferencia;
    std::vector<Programa> programas;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-n" || arg == "-r") && i + 1 < argc) {
            if (arg == "-n")
                rodadas = std::atoi(argv[++i]);
            else
                nomeDaReferencia = argv[++i];
        } else if (const std::size_t igual = arg.find('='); igual != std::string::npos && igual > 0) {
            programas.emplace_back(arg.substr(0, igual), arg.substr(igual + 1));
        } else {
            uso(argv[0]);
        }
    }
    if (rodadas < 1) uso(argv[0]);
    if (programas.empty()) {
        const std::filesystem::path pasta = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        programas = {{"vatrel", (pasta / "app" / "vatrel.exe").string()},
                     {"par_simples", (pasta / "bench" / "par_simples.exe").string()},
                     {"par_sem_janelas", (pasta / "bench" / "par_sem_janelas.exe").string()},
                     {"minimo", (pasta / "bench" / "minimo_win32.exe").string()}};
    }
    if (nomeDaReferencia.empty()) nomeDaReferencia = programas[programas.size() > 1 ? 1 : 0].nome;
    const auto referencia = std::find_if(programas.begin(), programas.end(),
                                         [&](const Programa& p) { return p.nome == nomeDaReferencia; });
    if (referencia == programas.end()) uso(argv[0]);

    std::vector<std::string> guarda;
    std::vector<char*> ambiente = ambienteDoFilho(guarda);
    const pid_t servidor = servidorDoPrefixo();
    if (servidor == 0) {
        std::fprintf(stderr, "no wineserver runs for WINEPREFIX; start one with wineserver -p\n");
        return 1;
    }

    // One untimed run of each first: Wine's libraries, the programs and the
    // fonts into the page cache, the prefix's own services started.
    for (const Programa& p : programas) executa(p.caminho, ambiente.data(), servidor);

    const std::size_t n = programas.size();
    for (int r = 0; r < rodadas; ++r)
        for (std::size_t k = 0; k < n; ++k) {
            Programa& p = programas[(static_cast<std::size_t>(r) + k) % n];
            p.junta(executa(p.caminho, ambiente.data(), servidor));
        }

    mostraTabela(programas, *referencia, rodadas);
    return 0;
}
