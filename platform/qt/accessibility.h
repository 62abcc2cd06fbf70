#pragma once

// What Qt's accessibility reports of our controls where its own account of
// the Qt widget falls short of the control: a window is a frame or a
// dialog, a panel a pane within it, a caption reads its own text, a caption
// that runs something when clicked is a link, and a drop-down list carries
// the name its window gives it.

class QAccessibleInterface;

namespace plat::qt {

class FormWidget;
class PanelWidget;
class StaticTextWidget;
class ComboBoxWidget;

// Puts our accounts in place, before any window is made.
void installAccessibility();

// Whether a screen reader (or any assistive program) listens now.
bool assistiveClientListening();

// The account of each kind of widget that has one of its own.
QAccessibleInterface* accountOf(FormWidget& window);
QAccessibleInterface* accountOf(PanelWidget& panel);
QAccessibleInterface* accountOf(StaticTextWidget& caption);
QAccessibleInterface* accountOf(ComboBoxWidget& list);

}  // namespace plat::qt
