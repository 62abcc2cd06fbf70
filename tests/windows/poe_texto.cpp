// Sets the text of the field at a point of the screen from another program,
// as a screen reader sets a field's value: a WM_SETTEXT the sender waits on.
//
//   poe_texto.exe X Y TEXT
//
// Exits 0 once the field has answered, within 5 s; 2 when no field is
// there; 3 when it kept the sender waiting.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: poe_texto X Y TEXT\n");
        return 1;
    }
    const POINT ponto{std::atoi(argv[1]), std::atoi(argv[2])};
    const HWND campo = WindowFromPoint(ponto);
    wchar_t classe[16] = {};
    if (campo == nullptr || GetClassNameW(campo, classe, 16) == 0 || lstrcmpiW(classe, L"Edit") != 0) {
        std::fprintf(stderr, "no field at %ld, %ld\n", ponto.x, ponto.y);
        return 2;
    }
    const std::string texto = argv[3];
    const std::wstring largo(texto.begin(), texto.end());  // the texts given are ASCII
    DWORD_PTR resposta = 0;
    if (SendMessageTimeoutW(campo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(largo.c_str()), SMTO_NORMAL, 5000,
                            &resposta) == 0) {
        std::fprintf(stderr, "the field did not answer within 5 s\n");
        return 3;
    }
    return 0;
}
