#pragma once

// What a back end implements: one peer per control, drawing it with the
// desktop's own means and reporting the user's actions to its control, the
// application services, and the input that scripts drive the windows with.
// The back ends and the platform layer include this, and so do the scenario
// runners and the tests that drive windows through Input; the windows
// themselves never do. A back end decides nothing: the rules of the
// controls' behaviour are the platform layer's.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/types.h"

namespace plat {

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void setName(const std::string& name) = 0;
    virtual void setGeometry(const Rect& r) = 0;
    virtual Rect geometry() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual bool isHidden() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual bool hasFocus() const = 0;
    virtual void setHint(const std::string& hint) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setUnderline(bool underline) = 0;
    // The control's first name, which is no news: the platform's
    // accessibility interface reports it from now on.
    virtual void setAccessibleName(const std::string& name) = 0;
    // A changed name, at once: reported from now on where the desktop can
    // report a name without announcing it. A desktop that announces every
    // name it is given takes it at announceAccessibleName instead.
    virtual void changeAccessibleName(const std::string& name) = 0;
    // Once the event that changed the name is over, and only when it differs
    // from the last one announced: the name is announced to assistive
    // technology now.
    virtual void announceAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
    // The back end's own object for this peer (its widget, its window's
    // node), for the back end alone: how it reaches its half of another
    // control, such as the parent it creates a child in.
    virtual void* backEndObject() = 0;
};

class FormPeer : public ControlPeer {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual std::string caption() const = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual void setMainWindow(bool isMain) = 0;
    virtual void showModeless() = 0;
    virtual void close() = 0;
    virtual void centreOverOnFirstShow(FormPeer* owner) = 0;
    virtual void placeOnFirstShow(int x, int y) = 0;
    virtual void setTabOrder(const std::vector<ControlPeer*>& order) = 0;
    // The entries of the window's context menu, by their texts; the one the
    // user chooses is reported with report::chosen.
    virtual void setContextMenu(const std::vector<std::string>& captions) = 0;
    // The window reports F1 wherever its focus is, and Escape too when it
    // closes with it (report::windowKeyPressed); in a window that does not,
    // Escape stays a key for the control with the focus.
    virtual void setClosesOnEscape(bool closes) = 0;
};

// The field reports every change of its text by the user (report::edited
// decides which ones count), and gives each typed character to Edit's key
// filter first.
class EditPeer : public ControlPeer {
public:
    virtual std::string text() const = 0;
    // Sets the text without reporting a change.
    virtual void setTextQuietly(const std::string& text) = 0;
};

class StaticTextPeer : public ControlPeer {
public:
    virtual std::string caption() const = 0;
};

class LabelPeer : public ControlPeer {
public:
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
};

class PanelPeer : public ControlPeer {
public:
    virtual void setBackground(Colour colour) = 0;
};

class GroupPeer : public ControlPeer {};

class RadioGroupPeer : public ControlPeer {
public:
    // Checks item index (none for -1) without reporting a click.
    virtual void checkQuietly(int index) = 0;
};

class ComboBoxPeer : public ControlPeer {
public:
    virtual std::string text() const = 0;
    // Shows index's entry as selected (none for -1) and text in the field,
    // reporting nothing.
    virtual void showQuietly(int index, const std::string& text) = 0;
};

// With an access key, the button shows captionWithAccessKey, reports Alt and
// the key pressed in its window (report::accessKeyPressed) and tells screen
// readers accessKeyName as its keyboard shortcut.
class SpeedButtonPeer : public ControlPeer {
public:
    virtual void setAccessKey(char key) = 0;
};

// Where a radio group's items go, in its own pixels: one column below the
// title line, the height shared equally among the items, what does not divide
// evenly split above and below them; each item starts 8 px from the left and
// reaches 2 px short of the right edge. titleHeight is the font's line height.
std::vector<Rect> radioItemPlaces(int width, int height, int titleHeight, int count);

// The keys a script can press in a field, as the keyboard delivers them.
enum class Key { Backspace, Enter, Escape, Space, CtrlC, CtrlV, CtrlX };

// A key pressed in a window, to whatever has the focus there: F1, Escape,
// Enter, Space, Tab, or Alt with an ASCII letter or digit.
struct Keystroke {
    enum class Name { F1, Escape, Enter, Space, Tab, Alt };
    Name name;
    char letter = 0;  // with Alt
};

// How scripts and tests act as the user would, through the back end's own
// input path: the same key filter, events and focus rules as real input.
class Input {
public:
    virtual ~Input() = default;
    // Types one character with the caret at the end of the field's text
    // (an Edit or the ComboBox's text field).
    virtual void typeCharacter(Control& field, char32_t c) = 0;
    virtual void pressKey(Control& field, Key key) = 0;
    // Selects the whole text and pastes text over it.
    virtual void replaceText(Control& field, const std::string& text) = 0;
    virtual void clickItem(RadioGroup& group, int index) = 0;
    // Picks an entry from the open drop-down list.
    virtual void pickEntry(ComboBox& list, int index) = 0;
    virtual void click(Control& control) = 0;
    // The title bar's close button.
    virtual void closeWindow(Form& window) = 0;
    // A keystroke in the window, which is active, through the desktop's own
    // path for keys: shortcuts first, then the control with the focus.
    virtual void pressInWindow(Form& window, Keystroke key) = 0;
    // Lets every event that is due run.
    virtual void processEvents() = 0;
};

// Makes the peers and gives the services of one desktop.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    virtual std::unique_ptr<FormPeer> createForm(Form& owner, Form::Frame frame) = 0;
    virtual std::unique_ptr<EditPeer> createEdit(Edit& owner, ControlPeer& parent) = 0;
    virtual std::unique_ptr<StaticTextPeer> createStaticText(StaticText& owner, ControlPeer& parent,
                                                             const std::string& caption) = 0;
    virtual std::unique_ptr<LabelPeer> createLabel(Label& owner, ControlPeer& parent, const std::string& caption,
                                                   bool bold) = 0;
    virtual std::unique_ptr<PanelPeer> createPanel(Panel& owner, ControlPeer& parent, bool loweredBevel) = 0;
    virtual std::unique_ptr<GroupPeer> createGroupBox(GroupBox& owner, ControlPeer& parent,
                                                      const std::string& title) = 0;
    virtual std::unique_ptr<RadioGroupPeer> createRadioGroup(RadioGroup& owner, ControlPeer& parent,
                                                             const std::string& title,
                                                             const std::vector<std::string>& items) = 0;
    virtual std::unique_ptr<ComboBoxPeer> createComboBox(ComboBox& owner, ControlPeer& parent,
                                                         const std::vector<std::string>& items) = 0;
    virtual std::unique_ptr<SpeedButtonPeer> createSpeedButton(SpeedButton& owner, ControlPeer& parent,
                                                               const std::string& caption) = 0;

    virtual void setProgramFont(const Font& font) = 0;
    // The error box, the beep and the web opener of the desktop.
    virtual SystemServices services() = 0;
    // Runs job once the event being handled is over, from the event loop (a
    // modal loop, such as the error box's, runs it too).
    virtual void post(std::function<void()> job) = 0;
    virtual Input& input() = 0;
    // Whether a screen reader, or any other assistive program, listens to
    // this program now. Until one does, the controls give their peers no
    // names and announce nothing: most runs have none, and a keystroke then
    // does only what shows. A back end that learns of one arriving calls
    // report::assistiveClientArrived before it answers it.
    virtual bool assistiveClientListening() const = 0;

    // What the start-up asks of the desktop.
    // The decimal separator of the user's regional settings.
    virtual std::string decimalSeparator() = 0;
    // What runs, through dispatch, each time the system announces that the
    // user changed the regional settings; replaces the one set before.
    virtual void onRegionalSettingsChange(std::function<void()> handler) = 0;
    // Runs the events until the main window is closed; returns the
    // program's exit status.
    virtual int runEventLoop() = 0;
};

// The back end in use; it installs itself before any window is made.
Toolkit& toolkit();
void setToolkit(Toolkit* t);

// The error box has closed: names changed while it was up are announced now.
void errorBoxClosed() noexcept;

// What a back end reports to the controls. Each runs the control's handler
// through dispatch; none throws.
namespace report {
// The user chose entry index of the window's context menu.
void chosen(Form& window, int index);
// The field's text may have changed: its handler runs when the text differs
// from the one last reported or set by code.
void edited(Edit& edit);
// An assistive program (a screen reader) set the field's text: it counts as
// a paste, with no key filter, once the request that set it is answered.
void setFromOutside(Edit& edit);
// The characters a key press types, through the field's key filter: the
// characters to type instead (refused ones beep and are left out), or
// nothing when they are exactly the ones given.
std::optional<std::u32string> typed(Edit& edit, const std::u32string& characters);
bool hasKeyFilter(const Edit& edit);
void clicked(StaticText& text);
// Enter or Space pressed on a caption with the focus: whether it did
// anything (a link, which it follows as a click does).
bool captionKeyPressed(StaticText& text, Keystroke::Name key);
// F1, or Escape, pressed in the window: whether the program took it (the
// help shows; a window that closes with Escape closes).
bool windowKeyPressed(Form& window, WindowKey key);
// Alt and the button's access key pressed in its window: whether that
// pressed it (only a button shown and usable is pressed).
bool accessKeyPressed(SpeedButton& button);
void clicked(SpeedButton& button);
// The user checked item index.
void itemChecked(RadioGroup& group, int index);
// The user picked entry index from the list.
void picked(ComboBox& list, int index);
// The list's text field may have changed: its handler runs when the text
// differs from the one last reported or shown by code.
void edited(ComboBox& list);
// The open list closed on no entry, having shown others in its field on the
// way: the field shows again what it showed before the list opened.
void closedOnNothing(ComboBox& list);
// An assistive program has started listening: every control gives its peer
// the name and description it has now, quietly (it is news to no one), and
// from now on names change and are announced as they happen.
void assistiveClientArrived();
}  // namespace report

}  // namespace plat
