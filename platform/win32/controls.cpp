#include <windows.h>
// After windows.h, which they build on:
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <stdexcept>

#include "platform/bevel.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/internal.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"

namespace plat::win32 {

namespace {

// Where a window keeps the node that made it: a property, so that a window
// we did not make (a list's own field) has none.
constexpr const wchar_t* kNodeProperty = L"VatrelNode";

constexpr UINT_PTR kSubclassId = 1;

// The size a caption takes in the window's font at its dpi, in layout pixels.
SIZE captionSize(const Node& node, const std::wstring& caption, bool bold, bool underline)
{
    const SIZE s = textExtent(caption, programFont(node.dpi(), bold, underline));
    return {MulDiv(s.cx, 96, node.dpi()), MulDiv(s.cy, 96, node.dpi())};
}

Colour colourOf(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The lowered bevel, in the colours loweredBevel gives for the background.
void drawLoweredBevel(HDC dc, const RECT& r, COLORREF background)
{
    const BevelEdges edges = loweredBevel(colourOf(background), colourOf(GetSysColor(COLOR_BTNHIGHLIGHT)),
                                          colourOf(GetSysColor(COLOR_BTNSHADOW)));
    const COLORREF dark = colorRef(edges.topLeft);
    const COLORREF light = colorRef(edges.bottomRight);
    auto line = [dc](COLORREF c, int x0, int y0, int x1, int y1) {
        HPEN pen = CreatePen(PS_SOLID, 1, c);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, x0, y0, nullptr);
        LineTo(dc, x1, y1);
        SelectObject(dc, old);
        DeleteObject(pen);
    };
    line(dark, r.left, r.bottom - 1, r.left, r.top);
    line(dark, r.left, r.top, r.right - 1, r.top);
    line(light, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    line(light, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Node

Node::~Node()
{
    if (hwnd_ != nullptr) {
        RemovePropW(hwnd_, kNodeProperty);
        DestroyWindow(hwnd_);
    }
}

Node* Node::of(HWND hwnd)
{
    return hwnd != nullptr ? static_cast<Node*>(GetPropW(hwnd, kNodeProperty)) : nullptr;
}

Node* Node::parentNode() const
{
    if ((GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD) == 0) return nullptr;
    return of(GetParent(hwnd_));
}

int Node::dpi() const
{
    const UINT d = GetDpiForWindow(hwnd_);
    return d != 0 ? static_cast<int>(d) : 96;
}

int Node::scaled(int layoutPixels) const { return MulDiv(layoutPixels, dpi(), 96); }

std::optional<LRESULT> Node::handle(UINT, WPARAM, LPARAM) { return std::nullopt; }

void Node::focusFromKeyboard()
{
    if (HWND target = focusTarget()) SetFocus(target);
}

HWND Node::hintWindow()
{
    Node* parent = parentNode();
    return parent != nullptr ? parent->hintWindow() : nullptr;
}

namespace {

// Captions, radio items and buttons are drawn on the background of the
// window they sit on.
LRESULT drawnOn(const Node& surface, HDC dc, COLORREF text)
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    return reinterpret_cast<LRESULT>(surface.background());
}

}  // namespace

std::optional<LRESULT> Node::colours(HDC dc)
{
    // In the control's own colour, or its parent's caption colour.
    Node* parent = parentNode();
    if (parent == nullptr) return std::nullopt;
    return drawnOn(*parent, dc, textColour_ ? colorRef(*textColour_) : parent->captionColour());
}

HBRUSH Node::background() const
{
    const Node* parent = parentNode();
    return parent != nullptr ? parent->background() : GetSysColorBrush(COLOR_BTNFACE);
}

COLORREF Node::captionColour() const
{
    const Node* parent = parentNode();
    return parent != nullptr ? parent->captionColour() : GetSysColor(COLOR_BTNTEXT);
}

void Node::applyLayout()
{
    applyFont();
    moveTo(rect_);
}

void Node::create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle, HWND parent)
{
    HWND hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, parent, nullptr,
                                programInstance(), this);
    if (hwnd == nullptr) throw std::runtime_error("the system could not create a window");
    adopt(hwnd);
}

void Node::adopt(HWND hwnd)
{
    static unsigned long made = 0;
    if (hwnd_ == nullptr) sequence_ = ++made;
    hwnd_ = hwnd;
    SetPropW(hwnd, kNodeProperty, this);
}

void orderForReading(HWND parent)
{
    std::vector<Node*> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        if (Node* n = Node::of(c)) children.push_back(n);
    std::sort(children.begin(), children.end(), [](Node* a, Node* b) { return a->sequence() < b->sequence(); });
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    // From the top down: the earliest made of those that no later, still
    // unplaced control overlapping it has to lie over.
    std::vector<bool> placed(children.size(), false);
    HWND above = HWND_TOP;
    for (std::size_t round = 0; round < children.size(); ++round) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (placed[i]) continue;
            bool free = true;
            for (std::size_t j = i + 1; j < children.size() && free; ++j)
                free = placed[j] || !overlap(children[i]->layoutRect(), children[j]->layoutRect());
            if (!free) continue;
            placed[i] = true;
            SetWindowPos(children[i]->hwnd(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            above = children[i]->hwnd();
            break;
        }
    }
    for (Node* child : children) orderForReading(child->hwnd());
}

void Node::applyFont()
{
    // Only a font the window lacks: each WM_SETFONT redraws it.
    const HFONT font = programFont(dpi(), bold_, underline_);
    if (reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)) == font) return;
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), IsWindowVisible(hwnd_));
}

void Node::moveTo(const Rect& r)
{
    // Controls are stacked when their form is first shown (orderForReading).
    // Each edge scaled on its own, rounded down: controls that meet or
    // overlap by a pixel in the layout meet or overlap by a pixel at any dpi,
    // so no frame's edge gets covered by its neighbour's margin.
    const int d = dpi();
    auto edge = [d](int layoutPixels) { return layoutPixels * d / 96; };
    const int left = edge(r.left);
    const int top = edge(r.top);
    SetWindowPos(hwnd_, nullptr, left, top, edge(r.left + r.width) - left, edge(r.top + r.height) - top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK containerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // No exception may leave a window procedure: the system's code between
    // here and the message loop cannot pass it on.
    try {
        if (message == WM_NCCREATE) {
            auto* node = static_cast<Node*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            if (node != nullptr) node->adopt(hwnd);
        }
        if (Node* node = Node::of(hwnd)) {
            if (const std::optional<LRESULT> done = node->handle(message, wParam, lParam)) return *done;
        }
    } catch (...) {
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// ---------------------------------------------------------------------------
// Window

template <typename Peer>
bool Window<Peer>::isEnabled() const
{
    // Usable when it and every parent up to its form are enabled; a form
    // that an error box keeps disabled for a moment still counts as enabled.
    for (HWND w = hwnd(); w != nullptr && (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0; w = GetParent(w))
        if (!IsWindowEnabled(w)) return false;
    return true;
}

template <typename Peer>
void Window<Peer>::setAccessibleName(const std::string& name)
{
    nameForScreenReaders(hwnd(), wide(name));
}

template <typename Peer>
void Window<Peer>::announceAccessibleName(const std::string&)
{
    // The name is already the one a screen reader gets when it asks.
    announceNameChange(hwnd());
}

template <typename Peer>
void Window<Peer>::setAccessibleDescription(const std::string& description)
{
    describeForScreenReaders(hwnd(), wide(description));
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
}

template <typename Peer>
void Window<Peer>::setHint(const std::string& hint)
{
    const HWND hints = hintWindow();
    if (hints == nullptr) return;
    std::wstring text = wide(hint);
    // The control and the windows inside it (a radio group's items, the
    // list's field) all show the hint.
    std::vector<HWND> targets{hwnd()};
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        targets.push_back(child);
    for (HWND target : targets) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetAncestor(hwnd(), GA_ROOT);
        tool.uId = reinterpret_cast<UINT_PTR>(target);
        tool.lpszText = text.data();
        SendMessageW(hints, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!text.empty()) SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// ---------------------------------------------------------------------------
// Container

template <typename Peer>
std::optional<LRESULT> Container<Peer>::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0) return std::nullopt;  // a menu or an accelerator
        if (Node* child = Node::of(reinterpret_cast<HWND>(lParam)))
            child->notified(HIWORD(wParam));
        else
            this->itemNotified(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        if (Node* child = Node::of(reinterpret_cast<HWND>(lParam))) return child->colours(dc);
        // The radio items: the group's captions on the group's background.
        return drawnOn(*this, dc, this->captionColour());
    }
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        auto* dc = reinterpret_cast<HDC>(wParam);
        RECT r;
        GetClientRect(this->hwnd(), &r);
        FillRect(dc, &r, this->background());
        if (message == WM_PRINTCLIENT) paint(dc);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(this->hwnd(), &ps);
        paint(dc);
        EndPaint(this->hwnd(), &ps);
        return 0;
    }
    default:
        return std::nullopt;
    }
}

template <typename Peer>
void Container<Peer>::paint(HDC)
{
}

// ---------------------------------------------------------------------------
// Edit

EditWindow::EditWindow(Edit& owner, Node& parent) : owner_(owner)
{
    create(L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
           parent.hwnd());
    SendMessageW(hwnd(), EM_SETLIMITTEXT, 0, 0);  // as long as the system allows: nothing typed or pasted is cut
    SetWindowSubclass(hwnd(), keyboardProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

std::string EditWindow::text() const { return narrow(windowText(hwnd())); }

void EditWindow::setTextQuietly(const std::string& text)
{
    quiet_ = true;
    SetWindowTextW(hwnd(), wide(text).c_str());
    quiet_ = false;
}

void EditWindow::notified(WORD code)
{
    if (code == EN_CHANGE && !quiet_) report::edited(owner_);
}

void EditWindow::focusFromKeyboard()
{
    // A field entered from the keyboard has its whole text selected.
    SetFocus(hwnd());
    SendMessageW(hwnd(), EM_SETSEL, 0, -1);
}

std::optional<LRESULT> EditWindow::colours(HDC) { return std::nullopt; }

LRESULT CALLBACK EditWindow::keyboardProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    try {
        if (message == WM_CHAR) return reinterpret_cast<EditWindow*>(self)->typed(wParam, lParam);
        if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, keyboardProc, kSubclassId);
    } catch (...) {
        return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT EditWindow::typed(WPARAM unit, LPARAM lParam)
{
    const auto u = static_cast<wchar_t>(unit);
    // A character beyond the first plane arrives in two halves.
    if (u >= 0xD800 && u <= 0xDBFF) {
        highSurrogate_ = u;
        return 0;
    }
    char32_t c = u;
    if (u >= 0xDC00 && u <= 0xDFFF) {
        if (highSurrogate_ == 0) return 0;
        c = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (u - 0xDC00);
    }
    highSurrogate_ = 0;

    std::u32string characters(1, c);
    if (report::hasKeyFilter(owner_)) {
        if (const std::optional<std::u32string> kept = report::typed(owner_, characters)) characters = *kept;
    }
    for (const char32_t k : characters) {
        // Enter, Escape and the like type nothing in a one-line field; the
        // system's field would beep at them. Backspace and the clipboard and
        // undo keys (Ctrl+A, C, V, X, Z) do their work.
        const bool editingKey = k == 1 || k == 3 || k == 8 || k == 22 || k == 24 || k == 26;
        if ((k < 0x20 && !editingKey) || k == 0x7F) continue;
        for (const wchar_t w : unitsOf(k)) DefSubclassProc(hwnd(), WM_CHAR, w, lParam);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// StaticText, Label

StaticTextWindow::StaticTextWindow(StaticText& owner, Node& parent, const std::string& caption)
    : owner_(owner), caption_(caption)
{
    create(L"STATIC", wide(caption), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY,
           0, parent.hwnd());
    // A caption that does something when clicked (the about window's web
    // address) is a link.
    linkForScreenReaders(
        hwnd(), [this] { return static_cast<bool>(owner_.onClick); }, [this] { report::clicked(owner_); });
}

void StaticTextWindow::applyLayout()
{
    // The caption's own width, the layout's height: the font is the one the
    // layout was drawn with, so the caption fits the width it was given.
    applyFont();
    rect_.width = captionSize(*this, wide(caption_), bold_, underline_).cx;
    moveTo(rect_);
}

void StaticTextWindow::notified(WORD code)
{
    if (code == STN_CLICKED) report::clicked(owner_);
}

LabelWindow::LabelWindow(Node& parent, const std::string& caption, bool bold) : caption_(caption)
{
    bold_ = bold;
    create(L"STATIC", wide(caption), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY,
           0, parent.hwnd());
}

void LabelWindow::setCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    // The system redraws the caption with its new text; the size follows.
    // Most new captions keep the size of the old one, and then nothing moves.
    SetWindowTextW(hwnd(), wide(caption).c_str());
    if (fitCaption()) moveTo(rect_);
}

void LabelWindow::applyLayout()
{
    // After creation and after a dpi change: always put on screen anew.
    applyFont();
    fitCaption();
    moveTo(rect_);
}

bool LabelWindow::fitCaption()
{
    // A label keeps its corner and takes its caption's size.
    const SIZE s = captionSize(*this, wide(caption_), bold_, underline_);
    if (s.cx == rect_.width && s.cy == rect_.height) return false;
    rect_.width = s.cx;
    rect_.height = s.cy;
    return true;
}

// ---------------------------------------------------------------------------
// Panel

PanelWindow::PanelWindow(Node& parent, bool loweredBevel) : loweredBevel_(loweredBevel)
{
    create(kContainerClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
           parent.hwnd());
}

PanelWindow::~PanelWindow()
{
    if (brush_ != nullptr) DeleteObject(brush_);
}

void PanelWindow::setBackground(Colour colour)
{
    colour_ = colour;
    if (brush_ != nullptr) DeleteObject(brush_);
    brush_ = CreateSolidBrush(colorRef(colour));
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

HBRUSH PanelWindow::background() const { return brush_ != nullptr ? brush_ : Node::background(); }

COLORREF PanelWindow::captionColour() const
{
    // Black or white, whichever reads on the panel's own colour.
    if (colour_) return colour_->isLight() ? RGB(0, 0, 0) : RGB(255, 255, 255);
    return Node::captionColour();
}

void PanelWindow::paint(HDC dc)
{
    if (!loweredBevel_) return;
    RECT r;
    GetClientRect(hwnd(), &r);
    LOGBRUSH b{};
    GetObjectW(background(), sizeof b, &b);
    drawLoweredBevel(dc, r, b.lbColor);
}

// ---------------------------------------------------------------------------
// GroupBox and RadioGroup frames

template <typename Peer>
Framed<Peer>::Framed(Node& parent, const std::string& title) : title_(wide(title))
{
    this->create(kContainerClass, title_, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                 WS_EX_CONTROLPARENT, parent.hwnd());
}

template <typename Peer>
int Framed<Peer>::titleHeight() const
{
    // A line of the program font, title or not.
    return textExtent(L"0", programFont(this->dpi(), false, false)).cy;
}

template <typename Peer>
void Framed<Peer>::paint(HDC dc)
{
    // The frame's top line runs through the middle of the title, titled or
    // not, so that frames laid out one over another line up.
    RECT frame;
    GetClientRect(this->hwnd(), &frame);
    frame.top += titleHeight() / 2;
    const bool enabled = IsWindowEnabled(this->hwnd()) != FALSE;
    HTHEME theme = themed() ? OpenThemeData(this->hwnd(), L"BUTTON") : nullptr;
    COLORREF titleColour = enabled ? this->captionColour() : GetSysColor(COLOR_GRAYTEXT);
    if (theme != nullptr) {
        const int state = enabled ? GBS_NORMAL : GBS_DISABLED;
        DrawThemeBackground(theme, dc, BP_GROUPBOX, state, &frame, nullptr);
        GetThemeColor(theme, BP_GROUPBOX, state, TMT_TEXTCOLOR, &titleColour);
        CloseThemeData(theme);
    } else {
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    if (title_.empty()) return;
    HGDIOBJ old = SelectObject(dc, programFont(this->dpi(), false, false));
    RECT text{this->scaled(8), 0, 0, 0};
    DrawTextW(dc, title_.c_str(), static_cast<int>(title_.size()), &text, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    FillRect(dc, &text, this->background());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, titleColour);
    DrawTextW(dc, title_.c_str(), static_cast<int>(title_.size()), &text, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

RadioGroupWindow::RadioGroupWindow(RadioGroup& owner, Node& parent, const std::string& title,
                                   const std::vector<std::string>& items)
    : Framed(parent, title), owner_(owner)
{
    bool first = true;
    for (const std::string& item : items) {
        // The first item starts the group and is its tab stop.
        const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0);
        HWND button = CreateWindowExW(0, L"BUTTON", wide(item).c_str(), style, 0, 0, 0, 0, hwnd(), nullptr,
                                      programInstance(), nullptr);
        if (button == nullptr) throw std::runtime_error("the system could not create a window");
        items_.push_back(button);
        first = false;
    }
}

void RadioGroupWindow::checkQuietly(int index)
{
    for (int i = 0; i < count(); ++i)
        SendMessageW(items_[static_cast<std::size_t>(i)], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioGroupWindow::setEnabled(bool enabled)
{
    // The items grey with their group, as the frame's title does.
    EnableWindow(hwnd(), enabled);
    for (HWND item : items_) EnableWindow(item, enabled);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void RadioGroupWindow::applyLayout()
{
    Node::applyLayout();
    HFONT font = programFont(dpi(), false, false);
    RECT client;
    GetClientRect(hwnd(), &client);
    const std::vector<Rect> places = radioItemPlaces(client.right, client.bottom, titleHeight(), count());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Rect& r = places[i];
        SendMessageW(items_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(items_[i], nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void RadioGroupWindow::itemNotified(HWND item, WORD code)
{
    if (code != BN_CLICKED) return;
    for (int i = 0; i < count(); ++i) {
        if (this->item(i) != item) continue;
        checkQuietly(i);
        report::itemChecked(owner_, i);
    }
}

HWND RadioGroupWindow::item(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

HWND RadioGroupWindow::focusTarget() const
{
    HWND first = nullptr;
    for (HWND item : items_) {
        if (!IsWindowVisible(item) || !IsWindowEnabled(item)) continue;
        if (SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
        if (first == nullptr) first = item;
    }
    return first;
}

bool RadioGroupWindow::arrowPressed(HWND, WPARAM key)
{
    if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT) return false;
    const int n = count();
    const int at = focusedItem();
    const int step = key == VK_UP || key == VK_LEFT ? -1 : 1;
    for (int k = 1; k < n; ++k) {
        HWND next = item(((at + k * step) % n + n) % n);
        if (IsWindowVisible(next) && IsWindowEnabled(next)) {
            SetFocus(next);
            SendMessageW(next, BM_CLICK, 0, 0);
            break;
        }
    }
    return true;
}

int RadioGroupWindow::focusedItem() const
{
    const HWND focus = GetFocus();
    for (int i = 0; i < count(); ++i)
        if (items_[static_cast<std::size_t>(i)] == focus) return i;
    return -1;
}

// ---------------------------------------------------------------------------
// ComboBox

ComboBoxWindow::ComboBoxWindow(ComboBox& owner, Node& parent, const std::vector<std::string>& items)
    : owner_(owner), entries_(static_cast<int>(items.size()))
{
    create(L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
           0, parent.hwnd());
    for (const std::string& item : items)
        SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
    // The open list shows every entry.
    SendMessageW(hwnd(), CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(entries_, 1)), 0);
    SendMessageW(hwnd(), CB_LIMITTEXT, 0, 0);
}

std::string ComboBoxWindow::text() const { return narrow(windowText(hwnd())); }

HWND ComboBoxWindow::textField() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(hwnd(), &info) ? info.hwndItem : nullptr;
}

void ComboBoxWindow::setAccessibleName(const std::string& name)
{
    Window::setAccessibleName(name);
    // The focus sits in the list's own field: it answers to the same texts.
    if (HWND f = textField()) nameForScreenReaders(f, wide(name));
}

void ComboBoxWindow::setAccessibleDescription(const std::string& description)
{
    Window::setAccessibleDescription(description);
    if (HWND f = textField()) describeForScreenReaders(f, wide(description));
}

void ComboBoxWindow::focusFromKeyboard()
{
    SetFocus(hwnd());
    SendMessageW(hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void ComboBoxWindow::showQuietly(int index, const std::string& text)
{
    quiet_ = true;
    SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SetWindowTextW(hwnd(), wide(text).c_str());
    quiet_ = false;
}

void ComboBoxWindow::notified(WORD code)
{
    if (quiet_) return;
    const auto selected = static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0));
    switch (code) {
    case CBN_EDITCHANGE:
        report::edited(owner_);
        break;
    case CBN_SELCHANGE:
        // While the list is open, moving through it only shows the entries;
        // the pick comes when it closes on one. With the list closed, an
        // arrow key picks the next entry at once.
        if (SendMessageW(hwnd(), CB_GETDROPPEDSTATE, 0, 0) == FALSE && selected >= 0) report::picked(owner_, selected);
        break;
    case CBN_SELENDOK:
        if (selected >= 0) report::picked(owner_, selected);
        break;
    case CBN_SELENDCANCEL:
        report::closedOnNothing(owner_);
        break;
    default:
        break;
    }
}

void ComboBoxWindow::applyLayout()
{
    applyFont();
    // The window's height covers the open list too; the field itself takes
    // the height the font gives it.
    Rect r = rect_;
    r.height = rect_.height * (1 + std::max(entries_, 1));
    moveTo(r);
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButtonWindow::SpeedButtonWindow(SpeedButton& owner, Node& parent, const std::string& caption) : owner_(owner)
{
    create(L"BUTTON", wide(caption), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0, parent.hwnd());
    SetWindowSubclass(hwnd(), focusProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void SpeedButtonWindow::notified(WORD code)
{
    if (code == BN_CLICKED) report::clicked(owner_);
}

LRESULT CALLBACK SpeedButtonWindow::focusProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR)
{
    // The button takes no focus: a click leaves it where it was, so typing
    // goes on in the field the user was in.
    if (message == WM_SETFOCUS) {
        const auto previous = reinterpret_cast<HWND>(wParam);
        if (previous != nullptr && IsWindow(previous)) {
            SetFocus(previous);
            return 0;
        }
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, focusProc, kSubclassId);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---------------------------------------------------------------------------

template class Window<FormPeer>;
template class Window<EditPeer>;
template class Window<StaticTextPeer>;
template class Window<LabelPeer>;
template class Window<PanelPeer>;
template class Window<GroupPeer>;
template class Window<RadioGroupPeer>;
template class Window<ComboBoxPeer>;
template class Window<SpeedButtonPeer>;
template class Container<FormPeer>;
template class Container<PanelPeer>;
template class Container<GroupPeer>;
template class Container<RadioGroupPeer>;
template class Framed<GroupPeer>;
template class Framed<RadioGroupPeer>;

}  // namespace plat::win32
