#include "app/catalogos.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "model/idioma.h"

namespace app {

namespace {

constexpr const char* kDominio = "vatrel";

bool localeSemIdioma(const char* nome)
{
    return nome == nullptr || std::strcmp(nome, "C") == 0 || std::strcmp(nome, "POSIX") == 0;
}

}  // namespace

void usaCatalogos(const std::string& pastaDoPrograma, const std::optional<std::string>& idioma)
{
    if (idioma) {
        // LANGUAGE outranks every other variable for gettext, but only where
        // the messages' locale is not the plain C one, which the user may run
        // under or whose own locale may not be installed; C.UTF-8 is always
        // there and changes nothing else, since only the messages' category
        // is set.
        setenv("LANGUAGE", idioma->c_str(), 1);
        if (localeSemIdioma(std::setlocale(LC_MESSAGES, nullptr))) std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    bindtextdomain(kDominio, (pastaDoPrograma + "/../share/locale").c_str());
    bind_textdomain_codeset(kDominio, "UTF-8");
    model::defineTradutor([](const char* texto) -> const char* {
        const char* traduzido = dgettext(kDominio, texto);
        // gettext answers with the very text it was given when it has none.
        return traduzido == texto ? nullptr : traduzido;
    });
}

}  // namespace app
