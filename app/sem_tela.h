#pragma once

// The program's plain word when there is no graphical display: Qt's own is a
// stack of plugin messages that ends in an abort and a core dump.

namespace app {

// From creation until solta(), a fatal message from Qt (it can only come
// from the application object failing to reach a display) prints that no
// graphical display was found and ends the program with status 1. Qt's
// warnings about its display connection are held back meanwhile and passed
// on once the display has been reached.
class SemTelaGrafica {
public:
    explicit SemTelaGrafica(const char* caminhoDoPrograma);
    ~SemTelaGrafica();
    void solta();

    SemTelaGrafica(const SemTelaGrafica&) = delete;
    SemTelaGrafica& operator=(const SemTelaGrafica&) = delete;
};

}  // namespace app
