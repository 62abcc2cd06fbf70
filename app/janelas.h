#pragma once

// The program's windows, made and unmade in their order, whatever the
// desktop: the main window at start-up, each other one when first opened.

namespace app {

// Creates the main window; creating it runs FormCreate, so every result is
// filled in before it is first shown.
void criaJanelas();

// Destroys the windows that were made when the event loop has ended, the
// secondary ones before the main window they belong to.
void destroiJanelas();

}  // namespace app
