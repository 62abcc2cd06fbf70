#pragma once

// The program's four windows, made and unmade in their order, whatever the
// desktop.

namespace app {

// Creates the four windows in their order; creating the main window runs
// FormCreate, so every result is filled in before it is first shown.
void criaJanelas();

// Destroys the windows when the event loop has ended, the last created first.
void destroiJanelas();

}  // namespace app
