#pragma once

// The user's language. The program's texts are written in Brazilian
// Portuguese, which is also what it shows when no catalogue of the user's
// language is installed: each text a window or calcula shows goes through
// traduz, which answers with the catalogue's translation, or with the text
// itself. Numbers, cable names and error messages are never translated.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace model {

// Looks a Portuguese text up in the catalogue in force; answers nullptr
// when the catalogue has no translation for it.
using Tradutor = std::function<const char*(const char* texto)>;

// Sets the catalogue every later traduz reads; an empty one restores the
// Portuguese texts. Called once at start-up, before any window is made.
void defineTradutor(Tradutor tradutor);

// The text in the user's language.
std::string traduz(const char* texto);
std::string traduz(const std::string& texto);

// A text with one figure in it: the Portuguese text holds "%s" where the
// figure goes, and so does its translation.
std::string traduzComValor(const char* texto, const std::string& valor);

// The catalogue to show the program in, from the user's languages in the
// order the user prefers them ("en-US", "es_ES", "pt-BR": a language, then
// maybe a region after "-" or "_") and the languages there is a catalogue
// for ("en", "es"): the first preferred language that has one, matched on
// the language alone, case aside. Portuguese, the program's own language,
// needs none: a Portuguese entry before any catalogued one, or no entry with
// a catalogue at all, gives none.
std::optional<std::string> escolheIdioma(const std::vector<std::string>& preferidos,
                                         const std::vector<std::string>& disponiveis);

}  // namespace model
