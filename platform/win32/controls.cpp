#include <windows.h>
// After windows.h, which they build on:
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/bevel.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/internal.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"

namespace plat::win32 {

namespace {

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
// Edit

EditWindow::EditWindow(Edit& owner, Node& parent) : Window(&parent), owner_(owner)
{
    create(L"EDIT", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
}

void EditWindow::windowMade()
{
    SendMessageW(hwnd(), EM_SETLIMITTEXT, 0, 0);  // as long as the system allows: nothing typed or pasted is cut
    // Every typed character goes through the field's key filter first.
    chainSystemProcedure();
    Window::windowMade();
}

std::string EditWindow::text() const { return made() ? narrow(windowText(hwnd())) : narrow(text_); }

void EditWindow::setTextQuietly(const std::string& text)
{
    if (!made()) {
        text_ = wide(text);  // the window is made with it
        return;
    }
    quiet_ = true;
    SetWindowTextW(hwnd(), wide(text).c_str());
    quiet_ = false;
}

void EditWindow::notified(WORD code)
{
    if (code != EN_CHANGE || quiet_) return;
    // The system's field tells of a change in the middle of its own work on
    // the key or the paste, which it finishes once the report returns: by
    // discarding the layout of its whole text, to be made again at its next
    // paint. The change is reported when that work is over, before the next
    // message: an error box shown from inside it would have the field lay
    // out its text once more after the box, and with a pasted page of
    // digits under Wine that takes seconds in which the program answers
    // nothing, not even the window manager giving it the keyboard back.
    if (inSystem_ > 0)
        changed_ = true;
    else
        report::edited(owner_);
}

LRESULT EditWindow::passedOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    ++inSystem_;
    const LRESULT result = systemHandling(message, wParam, lParam);
    if (--inSystem_ == 0 && changed_) reportChange();
    return result;
}

void EditWindow::reportChange() noexcept
{
    changed_ = false;
    try {
        // Answered as the notice itself would have been: the captions the
        // change alters are redrawn together when the answer is over.
        const GatheredRedraws oneAnswer;
        report::edited(owner_);
    } catch (...) {
        // The text could not be read: there is no change to tell of.
    }
}

void EditWindow::focusFromKeyboard()
{
    // A field entered from the keyboard has its whole text selected.
    SetFocus(hwnd());
    SendMessageW(hwnd(), EM_SETSEL, 0, -1);
}

std::optional<LRESULT> EditWindow::colours(HDC) { return std::nullopt; }

std::optional<LRESULT> EditWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        return typed(wParam, lParam);
    case WM_SETTEXT:
        if (!quiet_) return setFromOutside(wParam, lParam);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return focusChanged(message, wParam, lParam);
    case WM_PAINT:
        return painted(wParam, lParam);
    default:
        break;
    }
    return passedOn(message, wParam, lParam);
}

LRESULT EditWindow::focusChanged(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A themed field redraws all of itself when the focus comes or goes, for
    // its frame's sake; but its text shows the focus only in a selection,
    // which is hidden without it. With none, only the frame is redrawn: each
    // paint of the system's field lays out its whole text again first.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    HRGN pending = start == end ? CreateRectRgn(0, 0, 0, 0) : nullptr;
    const int before = pending != nullptr ? GetUpdateRgn(hwnd(), pending, FALSE) : ERROR;
    const LRESULT result = passedOn(message, wParam, lParam);
    if (before != ERROR) {
        RECT client;
        GetClientRect(hwnd(), &client);
        ValidateRect(hwnd(), &client);
        // What was to be redrawn before still is.
        if (before != NULLREGION) InvalidateRgn(hwnd(), pending, TRUE);
    }
    if (pending != nullptr) DeleteObject(pending);
    return result;
}

LRESULT EditWindow::painted(WPARAM wParam, LPARAM lParam)
{
    // Only the frame to draw: the system draws it as the paint begins, and
    // the field's own paint, which would lay out its text first, is left out.
    RECT text{};
    if (wParam != 0 || (GetUpdateRect(hwnd(), &text, FALSE) && !IsRectEmpty(&text)))
        return passedOn(WM_PAINT, wParam, lParam);
    PAINTSTRUCT ps;
    BeginPaint(hwnd(), &ps);
    EndPaint(hwnd(), &ps);
    return 0;
}

LRESULT EditWindow::setFromOutside(WPARAM wParam, LPARAM lParam)
{
    // Our own texts are set quietly: this one comes from another program, a
    // screen reader setting the field's value (the system's accessible
    // object for a field sets it this way). The sender waits for the answer,
    // so the change is reported after it.
    quiet_ = true;
    const LRESULT result = systemHandling(WM_SETTEXT, wParam, lParam);
    quiet_ = false;
    report::setFromOutside(owner_);
    return result;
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
        for (const wchar_t w : unitsOf(k)) passedOn(WM_CHAR, w, lParam);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// StaticText, Label

StaticTextWindow::StaticTextWindow(StaticText& owner, Node& parent, const std::string& caption)
    : Window(&parent), owner_(owner), caption_(caption)
{
    create(L"STATIC", WS_CHILD | WS_CLIPSIBLINGS | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0);
}

std::wstring StaticTextWindow::startText() const { return wide(caption_); }

void StaticTextWindow::windowMade()
{
    // Made while a screen reader listens: it may become a link.
    if (screenReaderListening()) chainSystemProcedure();
    Window::windowMade();
}

void StaticTextWindow::fitRect()
{
    // The caption's own width, the layout's height: the font is the one the
    // layout was drawn with, so the caption fits the width it was given.
    // Measured when placed, and again only at another dpi.
    if (!placed_ || fittedAt_ == dpi()) return;
    fittedAt_ = dpi();
    rect_.width = captionSize(*this, wide(caption_), bold_, underline_).cx;
}

void StaticTextWindow::setGeometry(const Rect& r)
{
    fittedAt_ = 0;  // a new rectangle: the width is the caption's again
    Window::setGeometry(r);
}

void StaticTextWindow::applyLayout()
{
    applyFont();
    fitRect();
    moveTo(rect_);
}

void StaticTextWindow::notified(WORD code)
{
    if (code == STN_CLICKED) report::clicked(owner_);
}

bool StaticTextWindow::isLink() const { return static_cast<bool>(owner_.onClick); }

void StaticTextWindow::followLink() { report::clicked(owner_); }

void StaticTextWindow::screenReaderArrived()
{
    // A link answers a screen reader as one, which the system's object does
    // not know of.
    if (isLink()) chainSystemProcedure();
}

void StaticTextWindow::focusFromKeyboard()
{
    // The system's caption knows no focus: our procedure draws it and
    // takes the keys.
    chainSystemProcedure();
    SetFocus(hwnd());
}

std::optional<LRESULT> StaticTextWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN: {
        const bool plain = GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
        if (!plain || (wParam != VK_RETURN && wParam != VK_SPACE)) return std::nullopt;
        const Keystroke::Name key = wParam == VK_RETURN ? Keystroke::Name::Enter : Keystroke::Name::Space;
        if (report::captionKeyPressed(owner_, key)) return 0;
        return std::nullopt;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd(), nullptr, TRUE);
        return std::nullopt;
    case WM_PAINT: {
        // The caption as the system draws it, then the focus around it.
        const LRESULT painted = systemHandling(message, wParam, lParam);
        if (GetFocus() == hwnd()) {
            RECT r;
            GetClientRect(hwnd(), &r);
            HDC dc = GetDC(hwnd());
            DrawFocusRect(dc, &r);
            ReleaseDC(hwnd(), dc);
        }
        return painted;
    }
    default:
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// Redraws gathered over one answer

namespace {

struct Gathered {
    int answers = 0;  // answers under way, one inside another
    // The rectangles to redraw on each window, windows in the order met.
    std::vector<std::pair<HWND, std::vector<RECT>>> windows;
    bool drawingPosted = false;
};

Gathered& gathered()
{
    static Gathered g;
    return g;
}

// One region, the same pixels as the rectangles one by one.
HRGN regionOf(std::span<const RECT> rects)
{
    HRGN all = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : rects) {
        HRGN one = CreateRectRgnIndirect(&r);
        CombineRgn(all, all, one, RGN_OR);
        DeleteObject(one);
    }
    return all;
}

void redrawGathered(HWND on, std::span<const RECT> rects)
{
    // Nothing to redraw on a window not shown: its first paint draws all.
    if (!IsWindowVisible(on)) return;
    HRGN area = regionOf(rects);
    Node* node = Node::of(on);
    if (node == nullptr || !node->redrawNow(area)) InvalidateRgn(on, area, TRUE);
    DeleteObject(area);
}

}  // namespace

GatheredRedraws::GatheredRedraws() { ++gathered().answers; }

GatheredRedraws::~GatheredRedraws()
{
    Gathered& g = gathered();
    if (--g.answers > 0 || g.windows.empty() || g.drawingPosted) return;
    // Drawn once the action's own message is over, as a paint would be:
    // the keys typed meanwhile are answered first, and their captions
    // drawn with these.
    try {
        toolkit().post(drawGathered);
        g.drawingPosted = true;
    } catch (...) {
        drawGathered();
    }
}

void redrawDrawn(HWND on, const RECT& r)
{
    if (on == nullptr || IsRectEmpty(&r)) return;
    Gathered& g = gathered();
    if (g.answers == 0) {
        if (IsWindowVisible(on)) InvalidateRect(on, &r, TRUE);
        return;
    }
    const auto same = std::find_if(g.windows.begin(), g.windows.end(), [on](const auto& w) { return w.first == on; });
    if (same != g.windows.end())
        same->second.push_back(r);
    else
        g.windows.push_back({on, {r}});
}

void drawGathered()
{
    // Taken out first: drawing sends messages, and a window procedure run
    // meanwhile must find the list as it is, not half done.
    gathered().drawingPosted = false;
    const auto windows = std::exchange(gathered().windows, {});
    for (const auto& [on, rects] : windows) redrawGathered(on, rects);
}

// ---------------------------------------------------------------------------
// DrawnLabel

DrawnLabel::DrawnLabel(Node& parent, const std::string& caption, bool bold)
    : Node(&parent), caption_(caption), text_(wide(caption))
{
    bold_ = bold;
}

DrawnLabel::~DrawnLabel()
{
    hint_.clear();
    placeHint();
    if (visible_) redraw(onScreen(rect_));
}

void DrawnLabel::setGeometry(const Rect& r)
{
    const RECT before = onScreen(rect_);
    rect_ = r;
    fitCaption();
    redraw(before);
    redraw(onScreen(rect_));
    placeHint();
}

void DrawnLabel::windowMade()
{
    if (fittedAt_ != 0 && dpi() != fittedAt_) fitCaption();
    placeHint();
}

void DrawnLabel::applyLayout()
{
    // After a dpi change: the caption's size in the new font.
    fitCaption();
    placeHint();
}

void DrawnLabel::setCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    text_ = wide(caption);
    // The old caption's rectangle and the new one's, which share the corner
    // and, in one font, the height: most new captions keep the old width.
    const RECT before = onScreen(rect_);
    const int widthBefore = rect_.width;
    fitCaption();
    RECT both = onScreen(rect_);
    UnionRect(&both, &both, &before);
    redraw(both);
    if (rect_.width != widthBefore) placeHint();
}

void DrawnLabel::fitCaption()
{
    // A label keeps its corner and takes its caption's size.
    const SIZE s = captionSize(*this, text_, bold_, underline_);
    rect_.width = s.cx;
    rect_.height = s.cy;
    fittedAt_ = dpi();
}

void DrawnLabel::redraw(const RECT& r) const { redrawDrawn(surface(), r); }

void DrawnLabel::draw(HDC dc, const RECT& area) const
{
    if (!visible_ || text_.empty()) return;
    RECT r = onScreen(rect_);
    RECT common;
    if (!IntersectRect(&common, &r, &area)) return;
    // As the system's static control draws its caption: left aligned,
    // clipped to its rectangle, grey when disabled.
    HGDIOBJ old = SelectObject(dc, programFont(dpi(), bold_, underline_));
    SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = textColour_ ? colorRef(*textColour_) : parentNode()->captionColour();
    SetTextColor(dc, enabled_ ? colour : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
}

void DrawnLabel::setVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    redraw(onScreen(rect_));
    placeHint();
}

bool DrawnLabel::isVisible() const { return visible_ && IsWindowVisible(surface()); }

void DrawnLabel::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    redraw(onScreen(rect_));
}

bool DrawnLabel::isEnabled() const
{
    if (!enabled_) return false;
    if (surface() == nullptr) return parentNode()->enabledAsKept();
    for (HWND w = surface(); w != nullptr && (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0; w = GetParent(w))
        if (!IsWindowEnabled(w)) return false;
    return true;
}

void DrawnLabel::setTextColour(Colour colour)
{
    textColour_ = colour;
    redraw(onScreen(rect_));
}

void DrawnLabel::setUnderline(bool underline)
{
    const RECT before = onScreen(rect_);
    underline_ = underline;
    fitCaption();
    RECT both = onScreen(rect_);
    UnionRect(&both, &both, &before);
    redraw(both);
}

void DrawnLabel::setHint(const std::string& hint)
{
    hint_ = wide(hint);
    if (!hint_.empty()) noteHint();
    placeHint();
}

void DrawnLabel::placeHint()
{
    // A tool of the form's hint window: the label's rectangle on its
    // parent, while it shows and has a hint; given when that window is
    // made, if it is not yet.
    const bool wanted = !hint_.empty() && visible_;
    if (!wanted && !hintTool_) return;
    if (surface() == nullptr) return;  // given when the windows are made
    const HWND hints = hintWindow();
    if (hints == nullptr) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = surface();
    tool.uId = reinterpret_cast<UINT_PTR>(this);
    if (hintTool_) SendMessageW(hints, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    hintTool_ = false;
    if (!wanted) return;
    tool.rect = onScreen(rect_);
    tool.lpszText = hint_.data();
    hintTool_ = SendMessageW(hints, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
}

void DrawnLabel::setAccessibleName(const std::string& name) { accessibleName_ = wide(name); }

void DrawnLabel::announceAccessibleName(const std::string&) { announceNameChange(*this); }

void DrawnLabel::setAccessibleDescription(const std::string& description)
{
    accessibleDescription_ = wide(description);
    announceDescriptionChange(*this);
}

// ---------------------------------------------------------------------------
// Panel

PanelWindow::PanelWindow(Node& parent, bool loweredBevel) : Container(&parent), loweredBevel_(loweredBevel)
{
    create(kContainerClass, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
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
    // Captions on it in black or white, whichever reads on its colour.
    setColours(brush_, colour.isLight() ? RGB(0, 0, 0) : RGB(255, 255, 255));
    if (made()) RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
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
Framed<Peer>::Framed(Node& parent, const std::string& title) : Container<Peer>(&parent), title_(wide(title))
{
    this->create(kContainerClass, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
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
    for (const std::string& item : items) labels_.push_back(wide(item));
}

std::vector<Rect> RadioGroupWindow::itemPlaces() const
{
    // The group's client area is the whole of its window.
    const RECT r = onScreen(rect_);
    return radioItemPlaces(r.right - r.left, r.bottom - r.top, titleHeight(), count());
}

void RadioGroupWindow::windowMade()
{
    // The items at their places, greyed with the group, the one checked
    // checked: nothing to set again once they are made.
    HFONT font = programFont(dpi(), false, false);
    const std::vector<Rect> places = itemPlaces();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        // The first item starts the group and is its tab stop.
        const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0) |
                            (disabled_ ? WS_DISABLED : 0);
        const Rect& r = places[i];
        HWND button = CreateWindowExW(0, L"BUTTON", labels_[i].c_str(), style, r.left, r.top, r.width, r.height, hwnd(),
                                      nullptr, programInstance(), nullptr);
        if (button == nullptr) throw std::runtime_error("the system could not create a window");
        items_.push_back(button);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (static_cast<int>(i) == checked_) SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    }
    Framed::windowMade();
}

void RadioGroupWindow::checkQuietly(int index)
{
    checked_ = index;
    if (!made()) return;
    for (int i = 0; i < count(); ++i)
        SendMessageW(items_[static_cast<std::size_t>(i)], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioGroupWindow::setEnabled(bool enabled)
{
    disabled_ = !enabled;
    if (!made()) return;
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
    for (std::size_t i = 0; i < places.size() && i < items_.size(); ++i) {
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
    if (hwnd() == nullptr) return nullptr;  // made now, with the form's windows, if not yet
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(index)] : nullptr;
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
    : Window(&parent), owner_(owner), entries_(static_cast<int>(items.size()))
{
    create(L"COMBOBOX", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0);
    for (const std::string& item : items) items_.push_back(wide(item));
}

void ComboBoxWindow::windowMade()
{
    for (const std::wstring& item : items_) SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The open list shows every entry.
    SendMessageW(hwnd(), CB_SETMINVISIBLE, static_cast<WPARAM>(std::max(entries_, 1)), 0);
    SendMessageW(hwnd(), CB_LIMITTEXT, 0, 0);
    Window::windowMade();
    // What it shows; a new list shows no entry and an empty field already.
    quiet_ = true;
    if (index_ >= 0) SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index_), 0);
    // The system makes a list with an empty field, whatever text it is
    // made with: its start text comes by message.
    if (!text_.empty()) SetWindowTextW(hwnd(), text_.c_str());
    quiet_ = false;
    if (!accessibleName_.empty() || !accessibleDescription_.empty()) chainField();
}

std::string ComboBoxWindow::text() const { return made() ? narrow(windowText(hwnd())) : narrow(text_); }

std::vector<HWND> ComboBoxWindow::innerWindows() const
{
    const HWND field = textField();
    return field != nullptr ? std::vector<HWND>{field} : std::vector<HWND>{};
}

HWND ComboBoxWindow::textField() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(hwnd(), &info) ? info.hwndItem : nullptr;
}

ComboBoxWindow::~ComboBoxWindow()
{
    if (fieldProcedure_ != nullptr && IsWindow(field_))
        SetWindowLongPtrW(field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProcedure_));
}

void ComboBoxWindow::setAccessibleName(const std::string& name)
{
    Window::setAccessibleName(name);
    if (made()) chainField();
}

void ComboBoxWindow::setAccessibleDescription(const std::string& description)
{
    Window::setAccessibleDescription(description);
    if (made()) chainField();
}

void ComboBoxWindow::chainField()
{
    // The focus sits in the list's own field: it answers to the same texts.
    if (fieldProcedure_ != nullptr) return;
    field_ = textField();
    if (field_ == nullptr) return;
    SetWindowLongPtrW(field_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    fieldProcedure_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(field_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&fieldProc)));
}

LRESULT CALLBACK ComboBoxWindow::fieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = reinterpret_cast<ComboBoxWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (list == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);  // never chained without a list
    if (message == WM_GETOBJECT) {
        try {
            if (const std::optional<LRESULT> answer = answerObjectRequest(hwnd, list->hwnd(), wParam, lParam))
                return *answer;
        } catch (...) {
        }
    }
    return CallWindowProcW(list->fieldProcedure_, hwnd, message, wParam, lParam);
}

void ComboBoxWindow::focusFromKeyboard()
{
    SetFocus(hwnd());
    SendMessageW(hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void ComboBoxWindow::showQuietly(int index, const std::string& text)
{
    index_ = index;
    text_ = wide(text);
    if (!made()) return;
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

Rect ComboBoxWindow::windowRect() const
{
    // The window's height covers the open list too; the field itself takes
    // the height the font gives it.
    Rect r = rect_;
    r.height = rect_.height * (1 + std::max(entries_, 1));
    return r;
}

void ComboBoxWindow::applyLayout()
{
    applyFont();
    moveTo(windowRect());
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButtonWindow::SpeedButtonWindow(SpeedButton& owner, Node& parent, const std::string& caption)
    : Window(&parent), owner_(owner), caption_(caption)
{
    create(L"BUTTON", WS_CHILD | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 0);
}

// A "&" of the caption shows as itself, not as an access key: only the
// access key's letter is marked.
std::wstring SpeedButtonWindow::startText() const { return wide(captionWithAccessKey(caption_, key_)); }

void SpeedButtonWindow::windowMade()
{
    // It refuses the focus, which the system's button takes.
    chainSystemProcedure();
    Window::windowMade();
}

void SpeedButtonWindow::notified(WORD code)
{
    if (code == BN_CLICKED) report::clicked(owner_);
}

void SpeedButtonWindow::setAccessKey(char key)
{
    key_ = key;
    if (made()) SetWindowTextW(hwnd(), startText().c_str());
    // Read by its caption as it shows, without the mark.
    accessibleName_ = wide(caption_);
}

std::wstring SpeedButtonWindow::keyboardShortcut() const
{
    return key_ != 0 ? wide(accessKeyName(key_)) : std::wstring();
}

bool SpeedButtonWindow::accessKeyPressed(char letter)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return key_ != 0 && upper(key_) == letter && report::accessKeyPressed(owner_);
}

std::optional<LRESULT> SpeedButtonWindow::handle(UINT message, WPARAM wParam, LPARAM)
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
    return std::nullopt;
}

// ---------------------------------------------------------------------------

template class Window<FormPeer>;
template class Window<EditPeer>;
template class Window<StaticTextPeer>;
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
