#pragma once

// The controls the windows are built from, with the behaviour they rely on,
// in terms of no toolkit: a back end (platform/qt on Linux, platform/win32 on
// Windows) draws them and reports what the user does; the rules of that
// behaviour are kept here, once for both. Positions and sizes are pixels at
// 96 dpi, relative to the parent. Every event handler runs through
// plat::dispatch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

class ControlPeer;
class FormPeer;
class EditPeer;
class StaticTextPeer;
class LabelPeer;
class PanelPeer;
class GroupPeer;
class RadioGroupPeer;
class ComboBoxPeer;
class SpeedButtonPeer;

class Form;
class Edit;
class RadioGroup;
class ComboBox;
class Form;
class SpeedButton;
enum class WindowKey;
namespace report {
void chosen(Form& window, int index);
bool windowKeyPressed(Form& window, WindowKey key);
bool accessKeyPressed(SpeedButton& button);
void edited(Edit& edit);
void itemChecked(RadioGroup& group, int index);
void picked(ComboBox& list, int index);
void edited(ComboBox& list);
void closedOnNothing(ComboBox& list);
}  // namespace report

using Handler = std::function<void()>;
// Sees one typed character and may refuse it by setting it to 0.
using KeyFilter = std::function<void(char32_t& key)>;

// What every control has. A control belongs to its parent, which destroys
// it; a window belongs to whoever created it.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // The name of the layout, by which scripts and tests find a control.
    const std::string& name() const { return name_; }
    void setName(const std::string& name);
    Control* parent() const { return parent_; }
    // The descendant of that name, depth first, or nullptr.
    Control* find(const std::string& name) const;

    void place(int left, int top, int width, int height);
    Rect rect() const;
    void setVisible(bool visible);
    // On screen: this control and every parent shown.
    bool isVisible() const;
    // Hidden by its own setting, whatever its parents.
    bool isHidden() const;
    void setEnabled(bool enabled);
    // Usable: this control and every parent enabled.
    bool isEnabled() const;
    // Whether the keyboard focus is in this control (in its own field, for
    // a list).
    bool hasFocus() const;
    // Shown as a tooltip, kHintDelayMs after the pointer rests, for
    // kHintDurationMs.
    void setHint(const std::string& hint);
    void setTextColour(Colour colour);
    void setUnderline(bool underline);
    // What a screen reader says of the control: its name (a field's caption,
    // a group's title) and a description (a field's unit). Nothing shows.
    // The first name is given at once; a later one is announced once the
    // current event is over, and only if it differs from the last one
    // announced: one keystroke can rewrite a result more than once (a field
    // that clears itself recalculates again), and a screen reader then hears
    // where it ended, once, or nothing when it ended where it began.
    // While no assistive program listens, the peer is told nothing: the
    // texts are kept and given when one arrives.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);
    std::string accessibleName() const { return unheard_ ? currentName() : accessibleName_; }
    // The text the control shows of itself: a window's title, a caption, a
    // group's title; empty for a control that shows none (a field's text is
    // its value, not its caption).
    virtual std::string caption() const { return {}; }
    const std::string& accessibleDescription() const { return accessibleDescription_; }

    ControlPeer& peer() const { return *peer_; }

protected:
    explicit Control(Control* parent);
    // Gives the control its back-end half; done once, by the constructor.
    // Only then does the control join its parent's children: a back end that
    // fails to make the half leaves the parent as it was.
    void attach(std::unique_ptr<ControlPeer> peer);
    template <typename P>
    P& peerAs() const { return static_cast<P&>(*peer_); }
    // The name the control has now; a control whose name follows other
    // texts (a result read with its caption) makes it from them.
    virtual std::string currentName() const { return accessibleName_; }
    // The texts the name follows changed: the name is made anew, or, with
    // no assistive program listening, only when one arrives.
    void nameChanged();

private:
    // Tells assistive technology of changed names (controls.cpp).
    friend struct NameAnnouncements;
    // Keeps the controls whose texts their peers lack (controls.cpp).
    friend struct UnheardNames;
    void giveName(const std::string& name);
    // Whether an assistive program listens, so the peer is told now; if
    // not, the control waits with its texts until one arrives.
    bool toldNow();
    Control* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> children_;
    std::unique_ptr<ControlPeer> peer_;
    std::string accessibleName_;
    std::string announcedName_;  // the name assistive technology was last given
    bool named_ = false;
    bool unheard_ = false;  // the peer lacks the current name or description
    std::string accessibleDescription_;
};

// How long the pointer rests on a control before its hint shows, and how
// long the hint stays on screen.
inline constexpr int kHintDelayMs = 500;
inline constexpr int kHintDurationMs = 2500;

// A top-level window. Closing the main window ends the program; closing any
// other window only hides it.
class Form : public Control {
public:
    enum class Frame { Sizeable, Dialog };
    explicit Form(Frame frame = Frame::Sizeable);

    void setCaption(const std::string& caption);
    std::string caption() const override;
    // The client area; a dialog frame cannot be resized.
    void setClientSize(int width, int height);
    void setMainWindow(bool isMain);
    // Modeless show: returns at once and brings the window to the front.
    void showModeless();
    // What the title bar's close button does.
    void close();
    // Centres the outer frame over owner's the first time it is shown.
    void centreOverOnFirstShow(Form* owner);
    // Places the outer frame's top left corner at (x, y) when first shown.
    void placeOnFirstShow(int x, int y);
    // Keyboard focus moves through these in this order. A caption among
    // them takes the focus too: it is a link, which Enter and Space follow.
    void setTabOrder(const std::vector<Control*>& order);

    // An entry of the window's context menu: its text, and what choosing it
    // runs.
    struct MenuItem {
        std::string caption;
        Handler onChoose;
    };
    // The window's context menu, which the right mouse button, Shift+F10
    // and the Menu key open anywhere on the window but in a text field,
    // which keeps the desktop's own edit menu (its paste is the one way to
    // paste past the key filter). No entries: no menu.
    void setContextMenu(std::vector<MenuItem> items);

    // Escape closes the window wherever its focus is. Only for a window
    // with nothing to type in: in a field, Escape is a key the field sees.
    void setClosesOnEscape(bool closes);
    bool closesOnEscape() const { return closesOnEscape_; }

private:
    friend void report::chosen(Form&, int);
    friend bool report::windowKeyPressed(Form&, WindowKey);
    std::vector<MenuItem> menu_;
    bool closesOnEscape_ = false;
};

// One-line text field. onChange runs synchronously whenever the text changes:
// typed, pasted, or set by code through setText (only when the text differs).
// onKeyPress, when set, sees each typed character first and may refuse it by
// setting it to 0 (the field then beeps and types nothing).
class Edit : public Control {
public:
    explicit Edit(Control& parent);
    std::string text() const;
    void setText(const std::string& text);
    // The start text as the window loads: raises no change event.
    void setInitialText(const std::string& text);

    Handler onChange;
    KeyFilter onKeyPress;

private:
    friend void report::edited(Edit&);
    void runChange();
    std::string reported_;  // the text as last reported, or set by code
    int handling_ = 0;      // how deep in its own change handler
};

// A fixed caption that can show a hint; clicking it runs onClick. Placed, it
// keeps the layout's corner and height and takes its caption's width, which a
// back end whose font runs wider than the layout's keeps within the layout's
// width by setting the letters slightly closer.
class StaticText : public Control {
public:
    StaticText(Control& parent, const std::string& caption);
    std::string caption() const override;
    Handler onClick;
};

// A caption drawn on its parent that sizes itself to its text.
class Label : public Control {
public:
    Label(Control& parent, const std::string& caption, bool bold = false);
    std::string caption() const override;
    // A new caption; read with a caption (readWith), the accessible name
    // follows it, and a screen reader hears the change once.
    void setCaption(const std::string& caption);
    // Read as one phrase with the fixed caption beside it (a StaticText or a
    // Label): its accessible name is that caption, a blank and its own, as in
    // "ROE = 1,00 / 1".
    void readWith(const Control& caption);

protected:
    std::string currentName() const override;

private:
    const Control* readWith_ = nullptr;
};

class Panel : public Control {
public:
    explicit Panel(Control& parent, bool loweredBevel = false);
    // A colour of its own; captions on it are then drawn in black or white,
    // whichever reads on that colour, unless they set their own.
    void setBackground(Colour colour);
};

class GroupBox : public Control {
public:
    GroupBox(Control& parent, const std::string& title);
    const std::string& title() const { return title_; }
    std::string caption() const override { return title_; }

private:
    std::string title_;
};

// Framed list of mutually exclusive items. onClick runs only when the user
// selects an item other than the selected one, after itemIndex has changed.
class RadioGroup : public Control {
public:
    RadioGroup(Control& parent, const std::string& title, const std::vector<std::string>& items);
    const std::string& title() const { return title_; }
    std::string caption() const override { return title_; }
    // Item index's text (an empty text for an index outside the items).
    std::string item(int index) const;
    int itemIndex() const;
    void setItemIndex(int index);  // no event
    int count() const;
    Handler onClick;

private:
    friend void report::itemChecked(RadioGroup&, int);
    std::string title_;
    std::vector<std::string> items_;
    int count_;
    int index_ = -1;
};

// Drop-down list whose text field accepts typing. onChange runs when the
// user picks an entry (also the selected one) and on every edit of the text,
// which leaves no entry selected; never when code sets the index.
class ComboBox : public Control {
public:
    ComboBox(Control& parent, const std::vector<std::string>& items);
    int itemIndex() const;
    // Selects entry index (or none, for -1, clearing the text) and shows its
    // text; nothing when it is already selected; never runs onChange.
    void setItemIndex(int index);
    int count() const;
    std::string text() const;
    // The start text with no entry selected: raises no event.
    void setInitialText(const std::string& text);
    Handler onChange;

private:
    friend void report::picked(ComboBox&, int);
    friend void report::edited(ComboBox&);
    friend void report::closedOnNothing(ComboBox&);
    // Shows entry index (none for -1) and text, and takes text as reported.
    void show(int index, const std::string& text);
    std::vector<std::string> items_;
    int index_ = -1;
    std::string reported_;  // the field's text as last reported, or shown by code
};

// A push button that takes no keyboard focus. With an access key, Alt and
// that letter press it from anywhere in its window, the focus left where
// it is; its caption marks the letter as the desktop marks access keys, and
// its accessible object reports the keystroke (accessKeyName).
class SpeedButton : public Control {
public:
    SpeedButton(Control& parent, const std::string& caption);
    std::string caption() const override { return caption_; }
    // An ASCII letter or digit of the caption; 0 for none.
    void setAccessKey(char key);
    char accessKey() const { return accessKey_; }
    Handler onClick;

private:
    std::string caption_;
    char accessKey_ = 0;
};

// The keys that every window of the program answers wherever its focus is,
// besides the access keys of its buttons.
enum class WindowKey {
    F1,      // the program's help, from any window
    Escape,  // closes a window that closes with it
};

// What F1 runs in any window of the program (nothing, until set).
void setHelpCommand(Handler help);

// The caption as a desktop reads a caption with an access key: "&" before
// the first letter that is the key (in either case), and every "&" of the
// caption itself doubled so that it shows as one. A key the caption lacks
// marks nothing.
std::string captionWithAccessKey(const std::string& caption, char key);
// The keystroke of an access key as the user and screen readers are told
// it: "Alt+A".
std::string accessKeyName(char key);

// The program's own font, given to every window, error box and hint. It holds
// whatever font the desktop's theme sets, since the layouts are drawn for it.
void setProgramFont(const Font& font);

}  // namespace plat
