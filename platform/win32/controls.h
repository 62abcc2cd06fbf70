#pragma once

// The Win32 back end's controls: each is the native window that draws one of
// our controls, reports the user's actions to it and gives it the behaviour
// the windows rely on; a label has no window and is drawn by its parent's.
// Positions and sizes are kept in layout pixels (96 dpi) and put on screen at
// the window's own dpi.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/back_end.h"

namespace plat::win32 {

// What every control of ours is: a native window, or a caption drawn on its
// parent's window (a label), which has none of its own.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The node's own window; nullptr for one drawn on its parent. A form's
    // windows are made together, each at once at its place, with its text,
    // font, state and place among its siblings, when the form is first shown
    // or when anything needs one of them before that; until then a node
    // keeps what it is told. The windows inside a hidden one wait in the
    // same way for its first show: most of the panels hidden at the start
    // never show in a run.
    HWND hwnd() const;
    // Whether the node's window is made (never, for one drawn on its parent).
    bool made() const { return hwnd_ != nullptr; }
    // Whether it is drawn on its parent's window, with none of its own.
    bool drawnOnParent() const { return windowClass_ == nullptr; }
    // Usable as far as the state kept says: it and every parent up to its
    // form enabled.
    bool enabledAsKept() const;
    // A node made on a window whose windows inside are made already makes
    // its own at once: the back end calls this once the node is complete.
    void makeIfDue();
    // Makes the windows inside this one that wait for its first show (a
    // screen reader asking for its object lists them too); nothing when
    // they are made, or when its own window is not.
    void makeWindowsInside();
    // The window the node shows on: its own, or, for one drawn on its
    // parent, its parent's; nullptr while that is not made.
    HWND surface() const;
    // The node whose window this is, looked up in the program's own table;
    // nullptr for a window we did not make (a list's own field, a radio item).
    static Node* of(HWND hwnd);
    Node* parentNode() const { return parent_; }
    // The controls made on this one, in the order made, with and without
    // windows: the order a screen reader reads them in.
    const std::vector<Node*>& children() const { return children_; }
    // The window's dpi; 96 draws the layout pixel for pixel. Before its
    // window is made, the dpi of the nearest one made round it, or the dpi
    // the form will be made at.
    int dpi() const;
    int scaled(int layoutPixels) const;
    // The dpi a form's windows are made at, known before they are.
    virtual int plannedDpi() const { return 96; }

    // What the window does with a message before the system's own handling;
    // nothing for a message it leaves alone.
    virtual std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification the control sent its parent (WM_COMMAND).
    virtual void notified(WORD /*code*/) {}
    // A notification from a window inside this one that is no node of ours
    // (a radio group's item).
    virtual void itemNotified(HWND /*item*/, WORD /*code*/) {}
    // How the parent colours this control (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN);
    // nothing leaves it to the system.
    virtual std::optional<LRESULT> colours(HDC dc);
    // The window that takes the focus when the user tabs to this control,
    // or nullptr when none can; and what coming to it from the keyboard does.
    virtual HWND focusTarget() const { return hwnd(); }
    virtual void focusFromKeyboard();
    // Tab or Shift+Tab pressed in a window inside this one (a form): whether
    // it moved the focus.
    virtual bool tabbed(bool /*backwards*/) { return false; }
    // An arrow key pressed on focus, a window inside this one (a radio
    // group's item): whether this window took the key.
    virtual bool arrowPressed(HWND /*focus*/, WPARAM /*key*/) { return false; }
    // The window that types the control's text (a list's own field).
    virtual HWND textField() const { return hwnd(); }
    // The hint window of the form this window is on, once made; nullptr
    // before.
    virtual HWND hintWindow();
    // The form's hint window is made: this node's hint, if it has one, is
    // given to it.
    virtual void hintWindowMade();
    // The brush this node's background is painted with, and the colour
    // captions on it take when they set none: its own, or its parent's,
    // resolved when set rather than looked up on every paint.
    HBRUSH background() const { return background_; }
    COLORREF captionColour() const { return captionColour_; }
    // Puts the window where the layout says at the current dpi, with the
    // program font at that dpi: after creation and after a dpi change.
    virtual void applyLayout();
    // The same for this node and everything made on it.
    void applyLayoutToTree();
    const Rect& layoutRect() const { return rect_; }
    // The layout rectangle at the window's dpi, in the parent's client
    // pixels. Each edge scaled on its own, rounded down: controls that meet
    // or overlap by a pixel in the layout meet or overlap by a pixel at any
    // dpi, so no frame's edge gets covered by its neighbour's margin.
    RECT onScreen(const Rect& r) const;

    // Drawn on this window: the captions without windows of their own whose
    // rectangle meets area.
    void drawChildren(HDC dc, const RECT& area) const;
    // A node without a window draws itself on its parent's.
    virtual void draw(HDC /*dc*/, const RECT& /*area*/) const {}
    // Draws again, at once, what lies in area (client pixels) on this
    // window, as its next paint would; false for a window that only draws
    // when the system asks it to.
    virtual bool redrawNow(HRGN /*area*/) { return false; }

    // What a screen reader hears: the texts given, and for a node drawn on
    // its parent, what its parent's object answers for it (its child id, the
    // position among the parent's children from 1).
    const std::wstring& accessibleName() const { return accessibleName_; }
    const std::wstring& accessibleDescription() const { return accessibleDescription_; }
    LONG accessibleChildId() const;
    virtual bool isLink() const { return false; }
    virtual void followLink() {}
    // The keystroke that presses the control, as screen readers are told
    // it ("Alt+A"); empty for none.
    virtual std::wstring keyboardShortcut() const { return {}; }
    // Alt and letter (upper case) pressed in the window: whether it pressed
    // a button of this node's, or of one made on it.
    virtual bool accessKeyPressed(char letter);
    // A screen reader started listening: the controls that answer it
    // differently from the system (a link) get ready to.
    virtual void screenReaderArrived() {}

protected:
    explicit Node(Node* parent);
    // How the native window is made: of this class and these styles, made
    // with the form's windows (makeWindow), or now, where the form's are
    // made already. WS_VISIBLE and WS_DISABLED follow the node's state.
    void create(const wchar_t* windowClass, DWORD style, DWORD exStyle);
    void adopt(HWND hwnd);
    // What the window is made with: its text, and its rectangle in layout
    // pixels (the layout's, or one the control's own rule gives).
    virtual std::wstring startText() const { return {}; }
    virtual Rect windowRect() const { return rect_; }
    // The window the node's window is made in (its parent's; a form's owner).
    virtual HWND madeIn() const;
    // Where a top-level window is made, in screen pixels; a child's place
    // comes from its rectangle.
    virtual RECT madeAt() const;
    // Right after the window is made: what a system control takes only by
    // message (the font, limits, entries, a check), our procedure where it
    // needs one, and its hint.
    virtual void windowMade();
    // Makes the windows of this node's children still to be made, each in
    // its place among its siblings (a child lies under those made before
    // it, except over any it overlaps: what sits on a frame lies over it),
    // then those of their children, but for the children of a hidden one,
    // which wait for its first show.
    void makeChildren();
    // The children whose windows are still to be made, from the top of
    // their stack down: the order to make them in, since the system puts
    // each new child window under those already made.
    std::vector<Node*> stackingOrder();
    // The form's root node, which makes the windows of all.
    Node& root();
    const Node& root() const;
    // Whether the form's windows are made (or being made): from then on a
    // new node makes its window at once.
    bool windowsMade() const { return root().windowsMade_; }
    // Makes the form's windows, once.
    void makeWindows();
    // The rectangle as the control's own rule has it (a caption's width),
    // at the dpi its window is made at.
    virtual void fitRect() {}
    DWORD windowStyle() const { return style_; }
    DWORD windowExStyle() const { return exStyle_; }
    // State kept until the window is made, and the hint's text.
    bool hidden_ = false;
    bool disabled_ = false;
    bool placed_ = false;  // given a rectangle: a place among its siblings
    std::wstring hint_;
    void applyFont();
    void moveTo(const Rect& r);
    // Sets this node's own background and caption colour; its children take
    // them unless they have their own.
    void setColours(HBRUSH background, COLORREF caption);
    virtual bool hasOwnColours() const { return false; }
    // Puts our window procedure in front of a system control's, in this
    // process, for a control that needs our handling of some messages;
    // once, whatever the number of calls.
    void chainSystemProcedure();
    // The system control's own handling of a message.
    LRESULT systemHandling(UINT message, WPARAM wParam, LPARAM lParam);

    Rect rect_;
    std::optional<Colour> textColour_;
    bool bold_ = false;
    bool underline_ = false;
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;

    // Adds the hint to the form's hint window: the window itself and the
    // windows inside it; nothing before that window is made.
    void addHintTools();
    // A hint was given to this node: its form makes a hint window when the
    // mouse first comes over it.
    void noteHint();
    bool hintsGiven_ = false;  // on the root: a node of the form has had a hint

    // What a peer with a window of its own does (Window<Peer>): keeps its
    // rectangle, shows or hides, enables, reports its state, takes its
    // hint, colour, underline and the texts a screen reader hears.
    void keepPlace(const Rect& r);
    void showOrHide(bool visible);
    bool windowShown() const;
    bool hiddenByOwnSetting() const;
    void enableWindow(bool enabled);
    bool usable() const;
    bool holdsFocus() const;
    void keepHint(const std::string& hint);
    void colourText(Colour colour);
    void underlineText(bool underline);
    void nameForReaders(const std::string& name);
    void announceName() const;
    void describeForReaders(const std::string& description);

    // What a window that holds others (Container<Peer>) does with a message:
    // its children's notifications back to them, their captions' colours,
    // its background and what is drawn on it; nothing for the rest.
    std::optional<LRESULT> handleAsContainer(UINT message, WPARAM wParam, LPARAM lParam);
    // Draws again now, on its own device context, what lies in area.
    bool redrawAll(HRGN area);
    // What a window that holds others draws on its background, under the
    // captions drawn on it.
    virtual void paint(HDC /*dc*/) {}
    // The system's windows inside this one (a radio group's items, the
    // list's field), which show its hint too.
    virtual std::vector<HWND> innerWindows() const { return {}; }

private:
    void inheritColours();
    // Everything a window that holds others draws in the area that box
    // bounds, the background first.
    void drawAll(HDC dc, const RECT& box);
    // CreateWindowExW, with all the node holds.
    void makeWindow();
    // Its window, asked for before it is made: made now, with the form's
    // windows, or with the others inside the hidden window it lies in.
    void makeWhenNeeded();
    // The window a window first placed goes under among its siblings
    // (HWND_TOP for none); nothing once placed.
    std::optional<HWND> stackingPlace();
    Node* parent_;
    std::vector<Node*> children_;
    // The windows of the children, placed, from the top down.
    std::vector<Node*> stack_;
    HWND hwnd_ = nullptr;
    WNDPROC systemProcedure_ = nullptr;  // a chained system control's own
    bool ownClass_ = false;              // a window of our classes, with our procedure
    bool chainWanted_ = false;           // chained once the window is made
    const wchar_t* windowClass_ = nullptr;  // nullptr: drawn on its parent
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    bool windowsMade_ = false;  // on the root: the form's windows are made
    bool childrenMade_ = false; // the windows of its children are made
    HBRUSH background_;
    COLORREF captionColour_;
    friend LRESULT CALLBACK containerProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK systemControlProc(HWND, UINT, WPARAM, LPARAM);
};

LRESULT CALLBACK containerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK systemControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The node a back-end peer is: every peer of this back end is a Window<Peer>.
inline Node& nodeOf(ControlPeer& peer) { return *static_cast<Node*>(peer.backEndObject()); }

// What every peer does the same way, on the native window it is: the
// node's, forwarded to from each kind of peer (node.cpp), one copy of the
// code for all of them.
template <typename Peer>
class Window : public Node, public Peer {
public:
    explicit Window(Node* parent) : Node(parent) {}
    // The layout's name is the control's own to keep and to find it by.
    void setName(const std::string&) override {}
    void setGeometry(const Rect& r) override { keepPlace(r); }
    Rect geometry() const override { return rect_; }
    void setVisible(bool visible) override { showOrHide(visible); }
    bool isVisible() const override { return windowShown(); }
    bool isHidden() const override { return hiddenByOwnSetting(); }
    void setEnabled(bool enabled) override { enableWindow(enabled); }
    bool isEnabled() const override { return usable(); }
    bool hasFocus() const override { return holdsFocus(); }
    void setHint(const std::string& hint) override { keepHint(hint); }
    void setTextColour(Colour colour) override { colourText(colour); }
    void setUnderline(bool underline) override { underlineText(underline); }
    void setAccessibleName(const std::string& name) override { nameForReaders(name); }
    void changeAccessibleName(const std::string& name) override { setAccessibleName(name); }
    void announceAccessibleName(const std::string&) override { announceName(); }
    void setAccessibleDescription(const std::string& description) override { describeForReaders(description); }
    void* backEndObject() override { return static_cast<Node*>(this); }
};

// A window that holds others: paints its background, routes its children's
// notifications back to them and colours their captions.
template <typename Peer>
class Container : public Window<Peer> {
public:
    explicit Container(Node* parent) : Window<Peer>(parent) {}
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return this->handleAsContainer(message, wParam, lParam);
    }
    bool redrawNow(HRGN area) override { return this->redrawAll(area); }
};

class FormWindow : public Container<FormPeer> {
public:
    FormWindow(Form& form, Form::Frame frame, FormWindow* owner);
    ~FormWindow() override;
    void setVisible(bool visible) override;
    void setCaption(const std::string& caption) override;
    std::string caption() const override;
    void setClientSize(int width, int height) override;
    void setMainWindow(bool isMain) override;
    void showModeless() override;
    void close() override;
    void centreOverOnFirstShow(FormPeer* owner) override;
    void placeOnFirstShow(int x, int y) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;
    void setContextMenu(const std::vector<std::string>& captions) override { menu_ = captions; }
    void setClosesOnEscape(bool closes) override { closesOnEscape_ = closes; }
    // F1, or Escape, pressed in the window: whether the program took it.
    bool windowKeyPressed(WindowKey key);
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void applyLayout() override;
    // Moves the focus to the next (or previous) control of the tab order
    // that can take it, from the one that has it.
    bool tabbed(bool backwards) override;
    // The hint window of this form, made at the first mouse message over
    // it once one of its controls has a hint, with every hint given so
    // far: a hint shows only under the mouse, and a run that never moves
    // it over the form makes none.
    HWND hintWindowForMouse();
    HWND hintWindow() override { return hints_; }

    bool isMain() const { return isMain_; }
    int plannedDpi() const override;

protected:
    std::wstring startText() const override { return caption_; }
    HWND madeIn() const override;
    RECT madeAt() const override;
    void windowMade() override;

private:
    void showFirstTime(int showCommand);
    // Where the outer frame's corner first shows, in screen pixels, for a
    // window on screen with this outer frame, client area and client corner
    // at dpi; nothing where the system places it.
    std::optional<POINT> firstCorner(HMONITOR screen, const RECT& outer, const RECT& client, POINT clientCorner,
                                     int dpi) const;
    void placeForFirstShow();
    void focusFirstControl();
    void restoreFocus();
    std::optional<LRESULT> closeRequested();
    std::optional<LRESULT> dpiChanged(WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> contextMenuAsked(LPARAM lParam);

    Form& form_;
    Form::Frame frame_;
    FormWindow* owner_;
    std::wstring caption_;
    bool showing_ = false;        // its first show is under way
    bool placedWhenMade_ = false; // made at its first place, by its first show
    std::vector<std::string> menu_;
    bool isMain_ = false;
    bool closesOnEscape_ = false;
    bool shownBefore_ = false;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    FormWindow* centreOver_ = nullptr;
    std::optional<POINT> requestedCorner_;
    std::vector<Node*> tabOrder_;
    HWND savedFocus_ = nullptr;
    HWND hints_ = nullptr;
};

class EditWindow : public Window<EditPeer> {
public:
    EditWindow(Edit& owner, Node& parent);
    std::string text() const override;
    void setTextQuietly(const std::string& text) override;
    void notified(WORD code) override;
    std::optional<LRESULT> colours(HDC dc) override;
    void focusFromKeyboard() override;

    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    std::wstring startText() const override { return text_; }
    void windowMade() override;

private:
    LRESULT typed(WPARAM unit, LPARAM lParam);
    LRESULT setFromOutside(WPARAM wParam, LPARAM lParam);
    LRESULT focusChanged(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT painted(WPARAM wParam, LPARAM lParam);
    // The system's handling of a message, and then the change it made.
    LRESULT passedOn(UINT message, WPARAM wParam, LPARAM lParam);
    void reportChange() noexcept;
    Edit& owner_;
    std::wstring text_;      // the text, until the window is made
    bool quiet_ = false;     // set by code: no change to report
    int inSystem_ = 0;       // messages the system's field is handling, one inside another
    bool changed_ = false;   // it told of a change while handling them
    wchar_t highSurrogate_ = 0;
};

class StaticTextWindow : public Window<StaticTextPeer> {
public:
    StaticTextWindow(StaticText& owner, Node& parent, const std::string& caption);
    std::string caption() const override { return caption_; }
    void notified(WORD code) override;
    void applyLayout() override;
    // A caption that does something when clicked (the about window's web
    // address) is a link.
    bool isLink() const override;
    void followLink() override;
    void screenReaderArrived() override;
    // A link reached with Tab: it shows the focus, and Enter and Space
    // follow it.
    void focusFromKeyboard() override;
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    void setGeometry(const Rect& r) override;

protected:
    std::wstring startText() const override;
    void fitRect() override;
    void windowMade() override;

private:
    StaticText& owner_;
    std::string caption_;
    int fittedAt_ = 0;  // the dpi its width was measured at
};

// While the program answers one of the user's actions, the captions drawn
// on a window that change are gathered, and each window draws them again
// once, on its own device context, right after the answer (a job posted
// when the outermost answer is over): a keystroke rewrites a dozen results
// on a few windows, and each invalidation, and each paint message after
// it, costs calls on the system. Out of any answer, a change invalidates
// the rectangles for the next paint.
class GatheredRedraws {
public:
    GatheredRedraws();
    ~GatheredRedraws();
    GatheredRedraws(const GatheredRedraws&) = delete;
    GatheredRedraws& operator=(const GatheredRedraws&) = delete;
};
// Has on draw what lies under r again: with the rest of the answer, or, out
// of any, at its next paint.
void redrawDrawn(HWND on, const RECT& r);
// What was gathered is drawn now: before a loop of the system's own (the
// error box's) that runs while the answer is not over.
void drawGathered();

// A caption drawn on its parent's window: no window of its own, so a
// keystroke that rewrites it costs the redrawing of its rectangle only.
// The parent paints it over its background; the parent's windowed children
// lie over it. A screen reader meets it as a child of the parent's object.
class DrawnLabel final : public Node, public LabelPeer {
public:
    DrawnLabel(Node& parent, const std::string& caption, bool bold);
    ~DrawnLabel() override;

    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override;

    void setName(const std::string&) override {}
    void setGeometry(const Rect& r) override;
    Rect geometry() const override { return rect_; }
    void setVisible(bool visible) override;
    bool isVisible() const override;
    bool isHidden() const override { return !visible_; }
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    bool hasFocus() const override { return false; }
    void setHint(const std::string& hint) override;
    void setTextColour(Colour colour) override;
    void setUnderline(bool underline) override;
    void setAccessibleName(const std::string& name) override;
    void changeAccessibleName(const std::string& name) override { setAccessibleName(name); }
    void announceAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    void* backEndObject() override { return static_cast<Node*>(this); }

    void applyLayout() override;
    void draw(HDC dc, const RECT& area) const override;
    // Shown: its own setting; usable: its own setting and its parents'.
    bool shown() const { return visible_; }
    // What a screen reader reads: the name given, or, with none, the
    // caption, as the system reads a caption window.
    const std::wstring& spokenName() const { return accessibleName_.empty() ? text_ : accessibleName_; }
    bool enabledOwn() const { return enabled_; }

protected:
    // The window it is drawn on is made: its size measured again if that
    // has another dpi than the one it was measured at, and its hint.
    void windowMade() override;

private:
    // Sizes the layout rectangle to the caption.
    void fitCaption();
    // Has the parent draw what lies under r again.
    void redraw(const RECT& r) const;
    void placeHint();
    void hintWindowMade() override { placeHint(); }
    std::string caption_;
    std::wstring text_;  // the caption as drawn
    std::wstring hint_;
    bool hintTool_ = false;  // the hint window has the label's rectangle as a tool
    int fittedAt_ = 0;       // the dpi its size was measured at; 0 before it was
    bool visible_ = true;
    bool enabled_ = true;
};

class PanelWindow : public Container<PanelPeer> {
public:
    PanelWindow(Node& parent, bool loweredBevel);
    ~PanelWindow() override;
    void setBackground(Colour colour) override;

protected:
    void paint(HDC dc) override;
    bool hasOwnColours() const override { return colour_.has_value(); }

private:
    bool loweredBevel_;
    std::optional<Colour> colour_;
    HBRUSH brush_ = nullptr;
};

// A titled frame; the title sits in the frame's top line.
template <typename Peer>
class Framed : public Container<Peer> {
protected:
    Framed(Node& parent, const std::string& title);
    void paint(HDC dc) override;
    std::wstring startText() const override { return title_; }
    int titleHeight() const;

private:
    std::wstring title_;
};

class GroupBoxWindow : public Framed<GroupPeer> {
public:
    GroupBoxWindow(Node& parent, const std::string& title) : Framed(parent, title) {}
};

class RadioGroupWindow : public Framed<RadioGroupPeer> {
public:
    RadioGroupWindow(RadioGroup& owner, Node& parent, const std::string& title, const std::vector<std::string>& items);
    void checkQuietly(int index) override;
    void setEnabled(bool enabled) override;
    // Its checked item, or the first usable one.
    HWND focusTarget() const override;
    // The arrow keys move through the items and check the one they reach.
    bool arrowPressed(HWND focus, WPARAM key) override;
    void applyLayout() override;
    void itemNotified(HWND item, WORD code) override;
    // The item's window (made with the group's), or nullptr.
    HWND item(int index) const;
    int count() const { return static_cast<int>(labels_.size()); }
    // The item that holds the focus, or -1.
    int focusedItem() const;

protected:
    void windowMade() override;
    std::vector<HWND> innerWindows() const override { return items_; }

private:
    // Where the items go, in the group's client pixels.
    std::vector<Rect> itemPlaces() const;
    RadioGroup& owner_;
    std::vector<std::wstring> labels_;
    std::vector<HWND> items_;  // made with the group's window
    int checked_ = -1;
};

class ComboBoxWindow : public Window<ComboBoxPeer> {
public:
    ComboBoxWindow(ComboBox& owner, Node& parent, const std::vector<std::string>& items);
    std::string text() const override;
    void showQuietly(int index, const std::string& text) override;
    void notified(WORD code) override;
    void applyLayout() override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;
    void focusFromKeyboard() override;
    // The text field inside the list.
    HWND textField() const override;
    ~ComboBoxWindow() override;

protected:
    Rect windowRect() const override;
    void windowMade() override;
    std::vector<HWND> innerWindows() const override;

private:
    // The list's own field answers a screen reader with the list's texts.
    static LRESULT CALLBACK fieldProc(HWND, UINT, WPARAM, LPARAM);
    void chainField();
    ComboBox& owner_;
    HWND field_ = nullptr;
    WNDPROC fieldProcedure_ = nullptr;
    bool quiet_ = false;
    int entries_;
    // Kept until the window is made: the entries, the one shown and the text.
    std::vector<std::wstring> items_;
    int index_ = -1;
    std::wstring text_;
};

// With an access key, the system's button underlines the letter its text
// marks (when the user's setting shows them, or once Alt is held), and Alt
// and the letter reach it through the message loop (accessKeyPressed).
class SpeedButtonWindow : public Window<SpeedButtonPeer> {
public:
    SpeedButtonWindow(SpeedButton& owner, Node& parent, const std::string& caption);
    void notified(WORD code) override;
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void setAccessKey(char key) override;
    std::wstring keyboardShortcut() const override;
    bool accessKeyPressed(char letter) override;

protected:
    std::wstring startText() const override;
    void windowMade() override;

private:
    SpeedButton& owner_;
    std::string caption_;
    char key_ = 0;
};

}  // namespace plat::win32
