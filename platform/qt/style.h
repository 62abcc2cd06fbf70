#pragma once

// The Qt back end's look: the style the layouts were drawn for, the hint
// timing and the program's own font.

#include <QFont>
#include <string>

#include "platform/types.h"

class QApplication;
class QWidget;

namespace plat::qt {

// The widget property that holds a radio button's own gap after its button.
inline constexpr const char* kIndicatorGap = "plat_indicatorGap";

// Gives the application the look the layouts were drawn for and the hint
// timing. setHint does it on its first call; calling it before any window is
// built spares a restyle of live widgets.
void installStyle(QApplication& app);
// Everything the application needs before its first window: the style, and
// an event loop that ends only when the main window closes (an error box or
// a hidden window closing never ends it).
void prepareApplication(QApplication& app);

QFont toQt(const Font& font);
// The program's font for every window, error box and hint.
void applyProgramFont(const Font& font);
// The program's font as set, or the application's until one is set.
QFont programFont();

// Hint shown as a tooltip, after kHintDelayMs and for kHintDurationMs.
void setHint(QWidget* w, const std::string& hint);
// The gap between a radio button's round button and its text, in pixels.
void setIndicatorGap(QWidget* w, int pixels);

}  // namespace plat::qt
