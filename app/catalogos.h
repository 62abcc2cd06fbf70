#pragma once

// The program's texts in the user's language on Linux: the catalogues that
// msgfmt compiled, read through the C library's gettext from the folder
// share/locale beside the program's own folder (/usr/share/locale for
// /usr/bin/vatrel; the build tree keeps the same layout).

#include <optional>
#include <string>

namespace app {

// From now on the windows and calcula show their texts from the catalogue of
// the language gettext picks from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, or
// of the language asked for on the command line. Call before any window is
// made.
void usaCatalogos(const std::string& pastaDoPrograma, const std::optional<std::string>& idioma);

}  // namespace app
