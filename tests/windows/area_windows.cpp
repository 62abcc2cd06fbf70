// The Windows clipboard for the desktop check of "Copiar resultados" under
// Wine: with no argument, prints the text it holds (CF_UNICODETEXT) as UTF-8,
// byte for byte, line ends as they are, and exits 1 when it holds no text;
// with one, puts that text there instead (the check's marker); with "-",
// puts there the text read from standard input (a text longer than a Windows
// command line holds).
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int le()
{
    if (!OpenClipboard(nullptr)) return 1;
    std::string texto;
    bool achou = false;
    if (HANDLE dados = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* unidades = static_cast<const wchar_t*>(GlobalLock(dados))) {
            const int n = WideCharToMultiByte(CP_UTF8, 0, unidades, -1, nullptr, 0, nullptr, nullptr);
            if (n > 0) {
                texto.resize(static_cast<std::size_t>(n));
                WideCharToMultiByte(CP_UTF8, 0, unidades, -1, texto.data(), n, nullptr, nullptr);
                texto.resize(static_cast<std::size_t>(n - 1));  // less the closing null
                achou = true;
            }
            GlobalUnlock(dados);
        }
    }
    CloseClipboard();
    if (!achou) return 1;
    _setmode(_fileno(stdout), _O_BINARY);  // CR LF stays CR LF
    std::fwrite(texto.data(), 1, texto.size(), stdout);
    return 0;
}

int poe(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0) return 1;
    HGLOBAL memoria = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(n) * sizeof(wchar_t));
    if (memoria == nullptr) return 1;
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, static_cast<wchar_t*>(GlobalLock(memoria)), n);
    GlobalUnlock(memoria);
    // A window of our own to own the clipboard: opened for none, it would
    // refuse the data.
    HWND dono = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const bool posto = OpenClipboard(dono) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memoria) != nullptr;
    CloseClipboard();
    if (!posto) GlobalFree(memoria);
    DestroyWindow(dono);
    return posto ? 0 : 1;
}

std::string entrada()
{
    _setmode(_fileno(stdin), _O_BINARY);
    return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return le();
    if (std::strcmp(argv[1], "-") == 0) return poe(entrada().c_str());
    return poe(argv[1]);
}
