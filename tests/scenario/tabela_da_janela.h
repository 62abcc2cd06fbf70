#pragma once

#include <optional>

namespace roteiro {

// "--layout FormN": prints the window's table, as it builds the window, one
// line per control in creation order after a line for the window itself:
//
//   NAME KIND PARENT LEFT TOP WIDTH HEIGHT "TEXT"
//
// in layout pixels, relative to the parent. The window's line has "-" for
// its parent, and for its corner when it opens centred. No window is made.
// Returns the runner's exit status for such a call (2 for a window that does
// not exist), or nothing when the arguments ask for something else.
std::optional<int> imprimeTabelaPedida(int argc, char* argv[]);

}  // namespace roteiro
