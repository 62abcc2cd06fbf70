#pragma once

class QApplication;

namespace app {

// Application-wide settings made before any window exists: title from the
// program file, font, hints, the decimal separator and its re-reading when
// the user's regional settings change.
void preparaAplicacao(QApplication& aplicacao, const char* caminhoDoPrograma);

// Reads the decimal separator from the user's locale.
void leSeparadorDoLocal();

// Creates the four windows in their order; creating the main window runs
// FormCreate, so every result is filled in before it is first shown.
void criaJanelas();

// Destroys the windows when the event loop has ended, the last created first.
void destroiJanelas();

}  // namespace app
