// Fuzzes the windows: every input becomes a scenario script of user actions
// (texts set and typed, keys, clicks, picks, buttons, window closes, separator
// changes) played against freshly created real windows on the offscreen
// platform. Nothing may crash, no re-entrant chain may run away (libFuzzer's
// -timeout catches a hang), and no stored single may become infinite or NaN,
// since every store of the program checks its range.

#include <QApplication>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/programa.h"
#include "model/estado_calculo.h"
#include "model/textos_numericos.h"
#include "roteiro.h"
#include "ui/Unit1.h"

namespace {

// Reads the fuzzer's bytes as a stream of small choices.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool vazio() const { return pos_ >= size_; }
    unsigned proximo() { return pos_ < size_ ? data_[pos_++] : 0u; }
    template <typename T, std::size_t N>
    const T& escolhe(const T (&opcoes)[N]) { return opcoes[proximo() % N]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const char* const kCampos[] = {
    "Form1.Edit1",  "Form1.Edit2",  "Form1.Edit3",  "Form1.Edit4",     "Form1.Edit5",  "Form1.Edit6",
    "Form1.Edit7",  "Form1.Edit8",  "Form1.Edit10", "Form1.Edit11",    "Form1.Edit12", "Form1.Edit13",
    "Form1.Edit16", "Form1.Edit17", "Form2.Edit1",  "Form2.Edit2",     "Form2.Edit3",  "Form2.Edit4",
    "Form1.ComboBox1",
};
const char* const kTeclas[] = {"Backspace", "Enter", "Escape", "Space", "Ctrl+C", "Ctrl+V", "Ctrl+X"};
const char* const kTextos[] = {
    "", "0", "1", "-", ",", ".", "-,", "3", "70", "39,27", "100", "1000", "0,5", "1,01", "1,5", "99999",
    "1E500", "1E-50", "-1", "-25", "1E38", "4E38", "abc", "$FF", "50,5", " 7", "2147483648", "0x10",
    "123456789012345678901234567890", "1,2,3", "5-", "E3", "\xc3\xa9", "\xff\xfe",
};

std::string texto(Bytes& b)
{
    if (b.proximo() % 4 != 0) return b.escolhe(kTextos);
    // Raw bytes, valid UTF-8 or not, up to 24 of them, no line breaks.
    std::string t;
    for (unsigned n = b.proximo() % 25; n > 0 && !b.vazio(); --n) {
        const char c = static_cast<char>(b.proximo());
        if (c != '\n' && c != '\r') t += c;
    }
    return t;
}

std::string linha(Bytes& b)
{
    switch (b.proximo() % 12) {
    case 0:
    case 1: return std::string("settext ") + b.escolhe(kCampos) + " " + texto(b);
    case 2:
    case 3: return std::string("type ") + b.escolhe(kCampos) + " " + texto(b);
    case 4: {
        const std::string campo = b.escolhe(kCampos);
        if (campo == "Form1.ComboBox1") return "type " + campo + " x";
        return "key " + campo + " " + b.escolhe(kTeclas);
    }
    case 5: {
        const unsigned g = b.proximo() % 4;
        return "click Form1.RadioGroup" + std::to_string(g + 1) + " " + std::to_string(b.proximo() % (g == 0 ? 3 : 2));
    }
    case 6: return "pick Form1.ComboBox1 " + std::to_string(b.proximo() % 8);
    case 7: {
        const char* const botoes[] = {"Form1.SpeedButton1", "Form1.SpeedButton2", "Form2.SpeedButton1",
                                      "Form2.SpeedButton2"};
        return std::string("press ") + b.escolhe(botoes);
    }
    case 8: {
        const char* const outras[] = {"click Form3.StaticText2", "close Form2", "close Form3", "close Form4",
                                      "close Form1"};
        return b.escolhe(outras);
    }
    case 9: return b.proximo() % 2 ? "sep ." : "sep ,";
    case 10: return "dump";
    default: return std::string("settext Form1.Edit3 ") + b.escolhe(kTextos);
    }
}

void exigeEstadoFinito()
{
    for (const auto& campo : model::camposEstado()) {
        if (auto real = std::get_if<float model::EstadoCalculo::*>(&campo.membro)) {
            if (!std::isfinite(estado.**real)) {
                std::fprintf(stderr, "fuzz_cenario: %s is not finite\n", campo.nome);
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    (void)argc;
    // Never destroyed: at exit Qt's own globals may already be gone.
    static QApplication* aplicacao = new QApplication(qtArgc, qtArgv);
    app::preparaAplicacao(*aplicacao, "vatrel");
    roteiro::instalaGravadores([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One run of the program per input: state zeroed, windows created anew.
    estado = model::EstadoCalculo{};
    model::defineSeparadorDecimal(",");
    app::criaJanelas();
    Form1->setVisible(true);
    Bytes b(data, size);
    try {
        for (int linhas = 0; !b.vazio() && linhas < 64; ++linhas) roteiro::executaLinha(linha(b));
    } catch (const roteiro::FimDaExecucao&) {
    }
    exigeEstadoFinito();
    app::destroiJanelas();
    return 0;
}
