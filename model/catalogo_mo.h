#pragma once

// A compiled gettext catalogue (.mo, as msgfmt writes it), read from its
// bytes: for a desktop whose C library has no gettext of its own.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace model {

class CatalogoMo {
public:
    // The catalogue those bytes hold, or none when they are not a whole,
    // well-formed .mo file (a short file, an offset past its end, a text
    // with no terminating NUL).
    static std::optional<CatalogoMo> le(std::string_view bytes);

    // The translation of a text, or nullptr when the catalogue has none.
    // The catalogue's header (the empty text) is not a translation.
    const char* procura(const char* texto) const;

    std::size_t tamanho() const { return traducoes_.size(); }

private:
    std::unordered_map<std::string, std::string> traducoes_;
};

}  // namespace model
