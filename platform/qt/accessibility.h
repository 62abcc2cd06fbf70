#pragma once

// What Qt's accessibility reports of our controls where its own account of
// the Qt widget falls short of the control: a window is a frame or a
// dialog, a panel a pane within it, a caption reads its own text, a caption
// that runs something when clicked is a link, a drop-down list carries
// the name its window gives it, and a button tells its access key as its
// window names it.

class QAccessibleInterface;

namespace plat::qt {

class FormWidget;
class PanelWidget;
class StaticTextWidget;
class ComboBoxWidget;
class SpeedButtonWidget;

// Puts our accounts in place, before any window is made.
void installAccessibility();

// Whether a screen reader (or any assistive program) listens now.
bool assistiveClientListening();

// The account of each kind of widget that has one of its own.
QAccessibleInterface* accountOf(FormWidget& window);
QAccessibleInterface* accountOf(PanelWidget& panel);
QAccessibleInterface* accountOf(StaticTextWidget& caption);
QAccessibleInterface* accountOf(ComboBoxWidget& list);
QAccessibleInterface* accountOf(SpeedButtonWidget& button);

}  // namespace plat::qt
