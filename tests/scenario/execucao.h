#pragma once

#include <functional>

namespace roteiro {

// One run of a scenario runner, whatever the desktop: reads the script named
// by argv[1] (standard input for "-" or none), refuses one it cannot read
// before any window exists, then calls preparaPrograma (the desktop's start-up
// up to the windows), installs the recorders, sets "," as the separator and
// runs the program's own start-up (app::executa) with the script in place of
// the event loop, printing the transcript on standard output. Returns the runner's exit status: 0 after
// the whole script, 2 with a message on standard error for a script it
// cannot read or understand.
int executaScript(int argc, char* argv[], const std::function<void()>& preparaPrograma);

}  // namespace roteiro
