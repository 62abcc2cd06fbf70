#pragma once

// The program's plain word when Qt cannot start its graphical side: Qt's own
// is a stack of plugin messages that ends in an abort and a core dump.

namespace app {

// From creation until solta(), a fatal message from Qt (it can only come
// from the application object failing to start its platform plugin) prints
// one plain line and ends the program with status 1: that no graphical
// display was found, when the plugin was loaded but could not reach a
// display; otherwise that the platform plugin could not be loaded, with
// Qt's own reason. Qt's warnings about its platform are held back meanwhile
// and passed on once the display has been reached.
class SemTelaGrafica {
public:
    explicit SemTelaGrafica(const char* caminhoDoPrograma);
    ~SemTelaGrafica();
    void solta();

    SemTelaGrafica(const SemTelaGrafica&) = delete;
    SemTelaGrafica& operator=(const SemTelaGrafica&) = delete;
};

}  // namespace app
