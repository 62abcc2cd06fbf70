#pragma once

// The secondary windows (the custom cable, the help, the about window) are
// made the first time the user opens one, not at start-up: most runs open
// none, and the main window shows sooner without them.

namespace ui {

// The window janela points to, made now if it is not yet. A window that
// cannot be made raises, and janela stays empty for the next attempt.
template <typename Janela>
Janela& criadaSePreciso(Janela*& janela)
{
    if (janela == nullptr) janela = new Janela();
    return *janela;
}

}  // namespace ui
