#include "model/catalogo_mo.h"

#include <cstdint>

namespace model {

namespace {

constexpr std::uint32_t kMagica = 0x950412de;
constexpr std::uint32_t kMagicaInvertida = 0xde120495;

// The file's words, in the byte order its magic number shows.
class Palavras {
public:
    Palavras(std::string_view bytes, bool invertida) : bytes_(bytes), invertida_(invertida) {}

    std::optional<std::uint32_t> em(std::size_t posicao) const
    {
        if (posicao > bytes_.size() || bytes_.size() - posicao < 4) return std::nullopt;
        std::uint32_t w = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto b = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[posicao + i]));
            w |= invertida_ ? b << (8 * (3 - i)) : b << (8 * i);
        }
        return w;
    }

    // The text a table's entry points at: its length, then its offset; the
    // text ends in a NUL that the length does not count. A plural form
    // follows the first after a NUL of its own; only the first is kept.
    std::optional<std::string_view> texto(std::size_t entrada) const
    {
        const auto comprimento = em(entrada);
        const auto inicio = em(entrada + 4);
        if (!comprimento || !inicio || *inicio > bytes_.size() || bytes_.size() - *inicio <= *comprimento ||
            bytes_[*inicio + *comprimento] != '\0')
            return std::nullopt;
        const std::string_view t = bytes_.substr(*inicio, *comprimento);
        return t.substr(0, t.find('\0'));
    }

private:
    std::string_view bytes_;
    bool invertida_;
};

std::optional<Palavras> palavrasDe(std::string_view bytes)
{
    const auto magica = Palavras(bytes, false).em(0);
    if (magica == kMagica) return Palavras(bytes, false);
    if (magica == kMagicaInvertida) return Palavras(bytes, true);
    return std::nullopt;
}

}  // namespace

std::optional<CatalogoMo> CatalogoMo::le(std::string_view bytes)
{
    const auto palavras = palavrasDe(bytes);
    if (!palavras) return std::nullopt;
    const auto revisao = palavras->em(4);
    const auto numero = palavras->em(8);
    const auto originais = palavras->em(12);
    const auto traducoes = palavras->em(16);
    // Revision 0 is the one format; a newer major revision may lay out its
    // tables otherwise.
    if (!revisao || (*revisao >> 16) != 0 || !numero || !originais || !traducoes) return std::nullopt;
    if (*numero > bytes.size() / 16) return std::nullopt;  // two 8-byte entries a text
    CatalogoMo catalogo;
    for (std::uint32_t i = 0; i < *numero; ++i) {
        const auto original = palavras->texto(std::size_t{*originais} + 8 * std::size_t{i});
        const auto traducao = palavras->texto(std::size_t{*traducoes} + 8 * std::size_t{i});
        if (!original || !traducao) return std::nullopt;
        if (!original->empty()) catalogo.traducoes_.emplace(*original, *traducao);
    }
    return catalogo;
}

const char* CatalogoMo::procura(const char* texto) const
{
    const auto achado = traducoes_.find(texto);
    return achado != traducoes_.end() ? achado->second.c_str() : nullptr;
}

}  // namespace model
