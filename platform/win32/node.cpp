// A node: one of our controls, with its native window or drawn on its
// parent's; how the windows of a form are made, placed and stacked, what
// every control with a window does the same way, and what a window that
// holds others does. The kinds of control are in controls.cpp.
#include <windows.h>
// After windows.h, which they build on:
#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/win32/accessibility.h"
#include "platform/win32/controls.h"
#include "platform/win32/internal.h"
#include "platform/win32/text.h"

namespace plat::win32 {

namespace {

// The node behind each of our windows, in this process: a look-up costs no
// call on the system, as a window property would on every message.
std::unordered_map<HWND, Node*>& nodes()
{
    static std::unordered_map<HWND, Node*> table;
    return table;
}

// Captions, radio items and buttons are drawn on the background of the
// window they sit on.
LRESULT drawnOn(HBRUSH background, HDC dc, COLORREF text)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    return reinterpret_cast<LRESULT>(background);
}

}  // namespace

// ---------------------------------------------------------------------------
// Node

Node::Node(Node* parent)
    : parent_(parent),
      background_(parent != nullptr ? parent->background_ : GetSysColorBrush(COLOR_BTNFACE)),
      captionColour_(parent != nullptr ? parent->captionColour_ : GetSysColor(COLOR_BTNTEXT))
{
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

Node::~Node()
{
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        std::erase(parent_->stack_, this);
    }
    if (hwnd_ == nullptr) return;
    nodes().erase(hwnd_);
    // The system control's own procedure sees its last messages alone.
    if (systemProcedure_ != nullptr)
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProcedure_));
    DestroyWindow(hwnd_);
}

HWND Node::hwnd() const
{
    if (hwnd_ == nullptr && windowClass_ != nullptr) const_cast<Node&>(*this).makeWhenNeeded();
    return hwnd_;
}

void Node::makeWhenNeeded()
{
    // Before its form's windows are made: they are made now, all of them,
    // with what each node knows by now.
    if (!windowsMade()) root().makeWindows();
    // Inside a window hidden since then, whose windows inside wait for its
    // first show: they are made now, still hidden, one hidden level at a
    // time down to this one.
    while (hwnd_ == nullptr) {
        Node* around = parent_;
        while (around != nullptr && around->hwnd_ == nullptr) around = around->parent_;
        if (around == nullptr || around->childrenMade_) return;  // refused by the system before
        around->makeChildren();
    }
}

bool Node::enabledAsKept() const
{
    for (const Node* n = this; n->parent_ != nullptr; n = n->parent_)
        if (n->disabled_) return false;
    return true;
}

Node& Node::root()
{
    Node* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return *n;
}

const Node& Node::root() const { return const_cast<Node*>(this)->root(); }

Node* Node::of(HWND hwnd)
{
    if (hwnd == nullptr) return nullptr;
    const auto found = nodes().find(hwnd);
    return found != nodes().end() ? found->second : nullptr;
}

HWND Node::surface() const { return windowClass_ != nullptr || parent_ == nullptr ? hwnd_ : parent_->hwnd_; }

int Node::dpi() const
{
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n->hwnd_ == nullptr) continue;
        const UINT d = GetDpiForWindow(n->hwnd_);
        return d != 0 ? static_cast<int>(d) : 96;
    }
    return root().plannedDpi();
}

int Node::scaled(int layoutPixels) const { return MulDiv(layoutPixels, dpi(), 96); }

RECT Node::onScreen(const Rect& r) const
{
    const int d = dpi();
    auto edge = [d](int layoutPixels) { return layoutPixels * d / 96; };
    return {edge(r.left), edge(r.top), edge(r.left + r.width), edge(r.top + r.height)};
}

std::optional<LRESULT> Node::handle(UINT, WPARAM, LPARAM) { return std::nullopt; }

void Node::focusFromKeyboard()
{
    if (HWND target = focusTarget()) SetFocus(target);
}

HWND Node::hintWindow() { return parent_ != nullptr ? parent_->hintWindow() : nullptr; }

void Node::hintWindowMade()
{
    if (made() && !hint_.empty()) addHintTools();
}

void Node::noteHint() { root().hintsGiven_ = true; }

bool Node::accessKeyPressed(char letter)
{
    for (Node* child : children_)
        if (child->accessKeyPressed(letter)) return true;
    return false;
}

std::optional<LRESULT> Node::colours(HDC dc)
{
    // In the control's own colour, or its parent's caption colour.
    if (parent_ == nullptr) return std::nullopt;
    return drawnOn(parent_->background_, dc, textColour_ ? colorRef(*textColour_) : parent_->captionColour_);
}

void Node::setColours(HBRUSH background, COLORREF caption)
{
    background_ = background;
    captionColour_ = caption;
    for (Node* child : children_) child->inheritColours();
}

void Node::inheritColours()
{
    if (hasOwnColours() || parent_ == nullptr) return;
    background_ = parent_->background_;
    captionColour_ = parent_->captionColour_;
    for (Node* child : children_) child->inheritColours();
}

void Node::applyLayout()
{
    applyFont();
    moveTo(rect_);
}

void Node::applyLayoutToTree()
{
    // A window not made yet, and those inside one whose windows inside are
    // not, take the layout at the dpi they are made at.
    if (windowClass_ != nullptr && hwnd_ == nullptr) return;
    applyLayout();
    if (windowClass_ != nullptr && !childrenMade_) return;
    for (Node* child : children_) child->applyLayoutToTree();
}

void Node::drawChildren(HDC dc, const RECT& area) const
{
    for (const Node* child : children_)
        if (child->hwnd_ == nullptr) child->draw(dc, area);
}

LONG Node::accessibleChildId() const
{
    if (windowClass_ != nullptr || parent_ == nullptr) return CHILDID_SELF;
    const auto& siblings = parent_->children_;
    return static_cast<LONG>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin()) + 1;
}

void Node::create(const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    windowClass_ = windowClass;
    style_ = style;
    exStyle_ = exStyle;
}

void Node::makeIfDue()
{
    // Its parent's window and the windows inside it exist already: made
    // now, where it is (nowhere, until it is placed), as the form's own
    // windows were; what is made on it later waits, when it is hidden, for
    // its first show.
    if (windowClass_ == nullptr || hwnd_ != nullptr || parent_ == nullptr || parent_->hwnd_ == nullptr ||
        !parent_->childrenMade_)
        return;
    makeWindow();
    childrenMade_ = !hidden_;
}

HWND Node::madeIn() const { return parent_ != nullptr ? parent_->hwnd_ : nullptr; }

RECT Node::madeAt() const { return onScreen(windowRect()); }

void Node::makeWindow()
{
    fitRect();
    const RECT at = madeAt();
    const DWORD style = style_ | (hidden_ ? 0 : WS_VISIBLE) | (disabled_ ? WS_DISABLED : 0);
    HWND hwnd = CreateWindowExW(exStyle_, windowClass_, startText().c_str(), style, at.left, at.top,
                                at.right - at.left, at.bottom - at.top, madeIn(), nullptr, programInstance(), this);
    if (hwnd == nullptr) throw std::runtime_error("the system could not create a window");
    adopt(hwnd);
    windowMade();
}

void Node::windowMade()
{
    applyFont();
    if (chainWanted_) chainSystemProcedure();
    if (!hint_.empty()) addHintTools();
}

void Node::makeWindows()
{
    if (windowsMade_) return;
    windowsMade_ = true;
    try {
        if (hwnd_ == nullptr && windowClass_ != nullptr) makeWindow();
        makeChildren();
    } catch (...) {
        // The system refused one: the next call that needs a window makes
        // the ones still missing.
        windowsMade_ = false;
        throw;
    }
}

void Node::makeWindowsInside()
{
    if (hwnd_ != nullptr && !childrenMade_) makeChildren();
}

void Node::makeChildren()
{
    // Each window at its place among its siblings, so that none is moved
    // or restacked after; then what is made on each, unless it is hidden.
    childrenMade_ = true;
    try {
        for (Node* child : stackingOrder()) child->makeWindow();
        for (Node* child : children_) {
            if (child->windowClass_ == nullptr)
                child->windowMade();
            else if (!child->hidden_ && !child->childrenMade_)
                child->makeChildren();
        }
    } catch (...) {
        childrenMade_ = false;  // the ones still missing, when next needed
        throw;
    }
}

std::vector<Node*> Node::stackingOrder()
{
    // From the top down: each placed child, in the order made, under those
    // before it, except over the first of them it overlaps; the ones not
    // placed yet under all, to be stacked when they are placed. The system
    // puts each new child window under its siblings, so making them in this
    // order stacks them so.
    std::vector<Node*> placed;
    std::vector<Node*> unplaced;
    for (Node* child : children_) {
        if (child->windowClass_ == nullptr) continue;
        if (!child->placed_) {
            if (child->hwnd_ == nullptr) unplaced.push_back(child);
            continue;
        }
        const Rect& a = child->rect_;
        const auto overlaps = [&a](const Node* other) {
            const Rect& b = other->rect_;
            return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
                   b.top < a.top + a.height;
        };
        placed.insert(std::find_if(placed.begin(), placed.end(), overlaps), child);
    }
    stack_ = placed;
    std::erase_if(placed, [](const Node* child) { return child->hwnd_ != nullptr; });
    placed.insert(placed.end(), unplaced.begin(), unplaced.end());
    return placed;
}

void Node::adopt(HWND hwnd)
{
    if (hwnd_ == hwnd) return;
    hwnd_ = hwnd;
    nodes()[hwnd] = this;
}

void Node::chainSystemProcedure()
{
    if (hwnd_ == nullptr) {
        chainWanted_ = true;  // once the window is made
        return;
    }
    if (ownClass_ || systemProcedure_ != nullptr) return;
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&systemControlProc)));
}

LRESULT Node::systemHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return systemProcedure_ != nullptr ? CallWindowProcW(systemProcedure_, hwnd_, message, wParam, lParam)
                                       : DefWindowProcW(hwnd_, message, wParam, lParam);
}

void Node::applyFont()
{
    if (hwnd_ == nullptr) return;
    // Only a font the window lacks: each WM_SETFONT redraws it.
    const HFONT font = programFont(dpi(), bold_, underline_);
    if (reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)) == font) return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(hwnd_));
}

void Node::moveTo(const Rect& r)
{
    // Stacked as it is first placed, in the same call.
    const RECT p = onScreen(r);
    // HWND_TOP is the null handle: whether to restack is said apart.
    const std::optional<HWND> after = stackingPlace();
    SetWindowPos(hwnd_, after.value_or(nullptr), p.left, p.top, p.right - p.left, p.bottom - p.top,
                 SWP_NOACTIVATE | (after ? 0 : SWP_NOZORDER));
}

std::optional<HWND> Node::stackingPlace()
{
    // A screen reader meets a window's children in the system's order of
    // them, from the top down: a child goes under those made before it, so
    // that the order is the order made, except that it lies over any it
    // overlaps (what sits on a frame lies over the frame).
    if (parent_ == nullptr || std::find(parent_->stack_.begin(), parent_->stack_.end(), this) != parent_->stack_.end())
        return std::nullopt;
    auto& stack = parent_->stack_;
    const auto overlaps = [this](const Node* other) {
        const Rect& a = rect_;
        const Rect& b = other->rect_;
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto under = std::find_if(stack.begin(), stack.end(), overlaps);
    const auto at = stack.insert(under, this);
    if (at == stack.begin()) return HWND_TOP;
    return (*std::prev(at))->hwnd_;
}

namespace {

// What our code does with a message to one of our windows, before the
// window's own class does anything: a screen reader's request for its
// object, or the node's own handling.
std::optional<LRESULT> handledByNode(Node& node, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT) {
        // The system's object lists the windows inside, hidden ones too.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) node.makeWindowsInside();
        return answerObjectRequest(hwnd, hwnd, wParam, lParam);
    }
    return node.handle(message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK containerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // No exception may leave a window procedure: the system's code between
    // here and the message loop cannot pass it on.
    try {
        if (message == WM_NCCREATE) {
            auto* node = static_cast<Node*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            if (node != nullptr) {
                node->ownClass_ = true;
                node->adopt(hwnd);
            }
        }
        if (Node* node = Node::of(hwnd)) {
            if (const std::optional<LRESULT> done = handledByNode(*node, hwnd, message, wParam, lParam)) return *done;
        }
    } catch (...) {
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK systemControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Node* node = Node::of(hwnd);
    if (node == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);  // never chained without a node
    try {
        if (const std::optional<LRESULT> done = handledByNode(*node, hwnd, message, wParam, lParam)) return *done;
    } catch (...) {
        return 0;
    }
    return node->systemHandling(message, wParam, lParam);
}

void Node::addHintTools()
{
    const HWND hints = hintWindow();
    if (hints == nullptr) return;
    std::wstring& text = hint_;
    // The control and the windows inside it all show the hint.
    std::vector<HWND> targets{hwnd()};
    for (HWND inner : innerWindows()) targets.push_back(inner);
    for (HWND target : targets) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // No TTF_SUBCLASS, which would put the common controls' procedure in
        // front of each window's: the message loop hands the hint window the
        // mouse's messages (relayHintMouse).
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = GetAncestor(hwnd(), GA_ROOT);
        tool.uId = reinterpret_cast<UINT_PTR>(target);
        tool.lpszText = text.data();
        SendMessageW(hints, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!text.empty()) SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// ---------------------------------------------------------------------------
// What every control with a window of its own does the same way: once here,
// for each kind of control to forward to

void Node::keepPlace(const Rect& r)
{
    rect_ = r;
    placed_ = true;
    if (made())
        applyLayout();
    else
        fitRect();
}

void Node::showOrHide(bool visible)
{
    hidden_ = !visible;
    if (!made()) return;
    // The windows inside it, left for its first show, are made first,
    // still hidden: it shows with them, in one paint.
    if (visible) makeWindowsInside();
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

// Not made yet: its form has never been shown, or it lies in a window
// hidden since.
bool Node::windowShown() const { return made() && IsWindowVisible(hwnd_) != FALSE; }

bool Node::hiddenByOwnSetting() const
{
    return made() ? (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) == 0 : hidden_;
}

void Node::enableWindow(bool enabled)
{
    disabled_ = !enabled;
    if (made()) EnableWindow(hwnd_, enabled);
}

bool Node::usable() const
{
    // Usable when it and every parent up to its form are enabled; a form
    // that an error box keeps disabled for a moment still counts as enabled.
    if (!made()) return enabledAsKept();
    for (HWND w = hwnd_; w != nullptr && (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0; w = GetParent(w))
        if (!IsWindowEnabled(w)) return false;
    return true;
}

bool Node::holdsFocus() const
{
    // A list's focus is in its own field, a radio group's on an item.
    if (!made()) return false;
    const HWND focus = GetFocus();
    return focus != nullptr && (focus == hwnd_ || IsChild(hwnd_, focus));
}

void Node::keepHint(const std::string& hint)
{
    // Given to the hint window with the window, when it is made.
    hint_ = wide(hint);
    if (!hint_.empty()) noteHint();
    if (made()) addHintTools();
}

void Node::colourText(Colour colour)
{
    textColour_ = colour;
    if (made()) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Node::underlineText(bool underline)
{
    underline_ = underline;
    if (made()) applyFont();
}

void Node::nameForReaders(const std::string& name)
{
    // A system control answers with its name only through our procedure.
    accessibleName_ = wide(name);
    chainSystemProcedure();
}

// The name is already the one a screen reader gets when it asks.
void Node::announceName() const { announceNameChange(*this); }

void Node::describeForReaders(const std::string& description)
{
    accessibleDescription_ = wide(description);
    chainSystemProcedure();
    announceDescriptionChange(*this);
}

// ---------------------------------------------------------------------------
// A window that holds others

std::optional<LRESULT> Node::handleAsContainer(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        if (lParam == 0) return std::nullopt;  // a menu or an accelerator
        // The user's action is answered here: the captions it changes are
        // redrawn together when the answer is over.
        const GatheredRedraws oneAnswer;
        if (Node* child = Node::of(reinterpret_cast<HWND>(lParam)))
            child->notified(HIWORD(wParam));
        else
            itemNotified(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        if (Node* child = Node::of(reinterpret_cast<HWND>(lParam))) return child->colours(dc);
        // The radio items: the group's captions on the group's background.
        return drawnOn(background(), dc, captionColour());
    }
    case WM_ERASEBKGND: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        RECT r;
        GetClientRect(hwnd_, &r);
        FillRect(dc, &r, background());
        return 1;
    }
    case WM_PRINTCLIENT: {
        RECT r;
        GetClientRect(hwnd_, &r);
        drawAll(reinterpret_cast<HDC>(wParam), r);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        paint(dc);
        drawChildren(dc, ps.rcPaint);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        // The pointer over a link is the hand. The system asks the parent
        // first, so the link's own window needs no procedure of ours.
        if (LOWORD(lParam) == HTCLIENT) {
            if (const Node* child = Node::of(reinterpret_cast<HWND>(wParam)); child != nullptr && child->isLink()) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void Node::drawAll(HDC dc, const RECT& box)
{
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, background());
    paint(dc);
    drawChildren(dc, box);
}

bool Node::redrawAll(HRGN area)
{
    // On the window's own device context, clipped as its paint's would be
    // (its children and, where its style says, its siblings left out) and
    // to area: the same pixels its next paint of area would give.
    HDC dc = GetDC(hwnd_);
    if (dc == nullptr) return false;
    SelectClipRgn(dc, area);
    RECT box;
    GetRgnBox(area, &box);
    drawAll(dc, box);
    ReleaseDC(hwnd_, dc);
    return true;
}

}  // namespace plat::win32
