#include "app/win32/catalogos.h"

#include <windows.h>

#include "model/catalogos_embutidos.h"
#include "model/idioma.h"
#include "platform/win32/text.h"

namespace app {

std::vector<std::string> idiomasDoUsuario()
{
    ULONG quantos = 0;
    ULONG tamanho = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &quantos, nullptr, &tamanho) || tamanho == 0) return {};
    std::wstring nomes(tamanho, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &quantos, nomes.data(), &tamanho)) return {};
    // The names one after the other, each ending in a null, the list in a
    // second one.
    std::vector<std::string> idiomas;
    for (std::size_t inicio = 0; inicio < nomes.size() && nomes[inicio] != L'\0';) {
        const std::size_t fim = nomes.find(L'\0', inicio);
        const std::size_t ate = fim == std::wstring::npos ? nomes.size() : fim;
        idiomas.push_back(plat::win32::narrow(std::wstring_view(nomes).substr(inicio, ate - inicio)));
        inicio = ate + 1;
    }
    return idiomas;
}

std::optional<std::string> idiomaEscolhido(const std::optional<std::string>& pedidoNaLinha)
{
    const std::vector<std::string> disponiveis = model::idiomasEmbutidos();
    if (pedidoNaLinha) return model::escolheIdioma({*pedidoNaLinha}, disponiveis);
    return model::escolheIdioma(idiomasDoUsuario(), disponiveis);
}

void usaCatalogo(const std::optional<std::string>& idioma)
{
    // The build checked and compiled it; a catalogue that does not read
    // leaves the Portuguese texts, as a language without one does.
    if (idioma) model::usaCatalogoEmbutido(*idioma);
}

}  // namespace app
