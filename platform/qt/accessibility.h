#pragma once

// What Qt's accessibility reports of our controls where its own account of
// the Qt widget falls short of the control: a window is a frame or a
// dialog, a panel a pane within it, a caption reads its own text, a caption
// that runs something when clicked is a link, and a drop-down list carries
// the name its window gives it.

namespace plat::qt {

// Puts our accounts in place, before any window is made.
void installAccessibility();

}  // namespace plat::qt
