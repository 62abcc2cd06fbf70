#pragma once

// The one start-up of every program on every desktop: the program itself and
// the scenario runners, on Linux and on Windows. A desktop's own start-up
// (app/programa.h, app/win32/programa.h) installs its back end and then calls
// preparaPrograma; its main routine then hands the rest to executa.

#include <functional>

namespace app {

// What the desktop's back end cannot know, set once it is installed and
// before anything computes: the arithmetic environment, how an error of the
// model becomes the error box's message, and the user's decimal separator,
// read now and again whenever the user changes the regional settings.
void preparaPrograma();

// The points where a program's run differs from another's.
struct Etapas {
    // Once the windows exist, before the main window is first shown.
    std::function<void()> antesDeMostrar;
    // With the main window shown: what runs until the program ends, and the
    // exit status it ends with. Empty: the toolkit's event loop, until the
    // main window is closed.
    std::function<int()> conduz;
};

// Creates the main window (which runs FormCreate, so every result is filled
// in before it is first shown; the others are made when first opened), shows
// the main window, runs the program's course and destroys the windows, the
// last created first. Returns the exit status. An error while the windows
// are created is shown in the error box, as any error is; one from
// FormCreate leaves the program going on, as after any event, while one that
// keeps a window from being made ends the run with status 1.
int executa(const Etapas& etapas = {});

}  // namespace app
