// Writes the catalogues' template (po/vatrel.pot) to standard output: every
// text the four windows and calcula show in the user's language, each once,
// in the windows' order, then calcula's. Nothing is written by hand, so the
// template cannot forget a caption nor keep one that is gone; a test compares
// the committed template with what this prints.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/textos.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

struct Entrada {
    std::string texto;
    std::string onde;
};

std::string entreAspas(const std::string& texto)
{
    std::string q = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + '"';
}

void escreve(const Entrada& e)
{
    std::printf("\n#: %s\n", e.onde.c_str());
    if (e.texto.find("%s") != std::string::npos) std::printf("#, c-format\n");
    std::string id = e.texto;
    // A context, as gettext keeps it: before the text, a byte 4 between.
    const std::size_t corte = e.texto.find('\x04');
    if (corte != std::string::npos) {
        std::printf("msgctxt %s\n", entreAspas(e.texto.substr(0, corte)).c_str());
        id = e.texto.substr(corte + 1);
    }
    std::printf("msgid %s\nmsgstr \"\"\n", entreAspas(id).c_str());
}

}  // namespace

int main()
{
    std::vector<Entrada> entradas;
    const auto junta = [&entradas](const std::string& texto, const char* onde) {
        for (const Entrada& e : entradas)
            if (e.texto == texto) return;
        entradas.push_back({texto, onde});
    };
    for (const ui::Tabela* t : {&TForm1::tabela(), &TForm2::tabela(), &TForm3::tabela(), &TForm4::tabela()})
        for (const std::string& texto : ui::textosTraduziveis(*t)) junta(texto, t->nome);
    junta(TForm1::kCopiarResultados, "Form1");
    for (const char* texto : engine::textos::kTodos) junta(texto, "calcula");

    std::printf(
        "# The texts of VATREL in its own language, Brazilian Portuguese.\n"
        "# Written by vatrel_textos (po/atualiza.sh): not edited by hand.\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Project-Id-Version: vatrel\\n\"\n"
        "\"MIME-Version: 1.0\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    for (const Entrada& e : entradas) escreve(e);
    return 0;
}
