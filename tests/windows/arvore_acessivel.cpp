// What a screen reader reads of the windows on the screen, from another
// process, as a screen reader reads them: for each visible top-level window
// with a title, the accessible name of it and of every visible window inside
// it, and of the elements each draws itself, one line each:
//
//   TITLE<TAB>NAME
//
// in UTF-8; a name of several lines goes on in the lines after, which hold
// no tab. An element reported invisible (a caption on a hidden panel) is
// left out. Exits 0, or 1 when there is no titled window at all.

#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* texto, int n)
{
    const int tamanho = WideCharToMultiByte(CP_UTF8, 0, texto, n, nullptr, 0, nullptr, nullptr);
    std::string t(tamanho > 0 ? tamanho : 0, '\0');
    if (tamanho > 0) WideCharToMultiByte(CP_UTF8, 0, texto, n, t.data(), tamanho, nullptr, nullptr);
    return t;
}

std::string saida;

VARIANT filho(LONG id)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

bool visivel(IAccessible* objeto, LONG id)
{
    VARIANT estado;
    VariantInit(&estado);
    if (objeto->get_accState(filho(id), &estado) != S_OK || estado.vt != VT_I4) return true;
    return (estado.lVal & STATE_SYSTEM_INVISIBLE) == 0;
}

void escreveNome(const std::string& titulo, IAccessible* objeto, LONG id)
{
    BSTR nome = nullptr;
    if (objeto->get_accName(filho(id), &nome) == S_OK && nome != nullptr) {
        saida += titulo + "\t" + utf8(nome, static_cast<int>(SysStringLen(nome))) + "\n";
        SysFreeString(nome);
    }
}

// The names a window's own accessible object gives: its own, then those of
// the elements it draws itself (captions), which it reports as child ids;
// its child windows are read as windows of their own.
void leJanela(const std::string& titulo, HWND janela)
{
    IAccessible* objeto = nullptr;
    if (FAILED(AccessibleObjectFromWindow(janela, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&objeto))) ||
        objeto == nullptr)
        return;
    escreveNome(titulo, objeto, CHILDID_SELF);
    long quantos = 0;
    if (objeto->get_accChildCount(&quantos) == S_OK && quantos > 0) {
        std::vector<VARIANT> filhos(static_cast<std::size_t>(quantos));
        long obtidos = 0;
        if (SUCCEEDED(AccessibleChildren(objeto, 0, quantos, filhos.data(), &obtidos)))
            for (long i = 0; i < obtidos; ++i) {
                VARIANT& v = filhos[static_cast<std::size_t>(i)];
                if (v.vt == VT_I4 && visivel(objeto, v.lVal)) escreveNome(titulo, objeto, v.lVal);
                VariantClear(&v);
            }
    }
    objeto->Release();
}

struct Leitura {
    std::string titulo;
};

BOOL CALLBACK umaFilha(HWND janela, LPARAM leitura)
{
    if (IsWindowVisible(janela)) leJanela(reinterpret_cast<Leitura*>(leitura)->titulo, janela);
    return TRUE;
}

int lidas = 0;

BOOL CALLBACK umaJanela(HWND janela, LPARAM)
{
    if (!IsWindowVisible(janela)) return TRUE;
    wchar_t texto[512] = {};
    const int n = GetWindowTextW(janela, texto, 512);
    if (n <= 0) return TRUE;
    ++lidas;
    Leitura leitura{utf8(texto, n)};
    leJanela(leitura.titulo, janela);
    // Every window inside it, at any depth.
    EnumChildWindows(janela, umaFilha, reinterpret_cast<LPARAM>(&leitura));
    return TRUE;
}

}  // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    EnumWindows(umaJanela, 0);
    DWORD escritos = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), saida.data(), static_cast<DWORD>(saida.size()), &escritos, nullptr);
    CoUninitialize();
    return lidas > 0 ? 0 : 1;
}
