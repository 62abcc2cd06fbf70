#pragma once

#include "app/janelas.h"

class QApplication;

namespace app {

// Application-wide settings made before any window exists: title from the
// program file, font, hints, the decimal separator and its re-reading when
// the user's regional settings change.
void preparaAplicacao(QApplication& aplicacao, const char* caminhoDoPrograma);

// Reads the decimal separator from the user's locale.
void leSeparadorDoLocal();

}  // namespace app
