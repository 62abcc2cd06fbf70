#include <windows.h>
// After windows.h, which they build on:
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/placement.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/internal.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

namespace plat::win32 {

namespace {

constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kDialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

bool reachable(HWND w) { return IsWindowVisible(w) && IsWindowEnabled(w); }

bool canTakeFocus(Node& node)
{
    // Not made yet: it lies in a window hidden since the form was made.
    if (!node.made()) return false;
    for (HWND w = node.hwnd(); w != nullptr; w = GetParent(w)) {
        if (!IsWindowEnabled(w) && (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0) return false;
        if ((GetWindowLongW(w, GWL_STYLE) & WS_CHILD) == 0) break;
    }
    return IsWindowVisible(node.hwnd()) && node.focusTarget() != nullptr;
}

Rect inLayoutPixels(const RECT& r, int dpi)
{
    return {MulDiv(r.left, 96, dpi), MulDiv(r.top, 96, dpi), MulDiv(r.right - r.left, 96, dpi),
            MulDiv(r.bottom - r.top, 96, dpi)};
}

}  // namespace

FormWindow::FormWindow(Form& form, Form::Frame frame, FormWindow* owner)
    : Container(nullptr), form_(form), frame_(frame), owner_(owner)
{
    const bool dialog = frame == Form::Frame::Dialog;
    create(dialog ? kDialogClass : kFormClass, dialog ? kDialogStyle : kMainStyle,
           dialog ? kDialogExStyle : WS_EX_CONTROLPARENT);
    hidden_ = true;  // until it is first shown
    forms().push_back(this);
}

FormWindow::~FormWindow() { std::erase(forms(), this); }

void FormWindow::setCaption(const std::string& caption)
{
    caption_ = wide(caption);
    if (made()) SetWindowTextW(hwnd(), caption_.c_str());
}

std::string FormWindow::caption() const { return made() ? narrow(windowText(hwnd())) : narrow(caption_); }

void FormWindow::setClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    if (made()) applyLayout();
}

namespace {

// The outer size that gives the client area the layout's size at dpi.
RECT outerFrame(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi)
{
    RECT r{0, 0, MulDiv(clientWidth, dpi, 96), MulDiv(clientHeight, dpi, 96)};
    AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi));
    return r;
}

}  // namespace

void FormWindow::applyLayout()
{
    const RECT r = outerFrame(clientWidth_, clientHeight_, static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_STYLE)),
                              static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE)), dpi());
    SetWindowPos(hwnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND FormWindow::madeIn() const
{
    // The other windows belong to the main window: they stay in front of
    // it and share its taskbar button.
    return owner_ != nullptr ? owner_->hwnd() : nullptr;
}

int FormWindow::plannedDpi() const
{
    // The system's: a window is made on the main screen unless it is
    // centred over one that is elsewhere, which windowMade finds out.
    if (centreOver_ != nullptr && centreOver_->made()) return centreOver_->dpi();
    const UINT d = GetDpiForSystem();
    return d != 0 ? static_cast<int>(d) : 96;
}

RECT FormWindow::madeAt() const
{
    // Its size, and, when its first show makes it, its first place; else
    // where a window is made when no place is asked (the screen's corner).
    const int d = plannedDpi();
    const RECT frame = outerFrame(clientWidth_, clientHeight_, windowStyle(), windowExStyle(), d);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    POINT corner{0, 0};
    if (showing_) {
        const RECT outer{0, 0, width, height};
        const RECT client{0, 0, MulDiv(clientWidth_, d, 96), MulDiv(clientHeight_, d, 96)};
        const HMONITOR monitor = centreOver_ != nullptr ? MonitorFromWindow(centreOver_->hwnd(), MONITOR_DEFAULTTOPRIMARY)
                                                        : MonitorFromRect(&outer, MONITOR_DEFAULTTOPRIMARY);
        if (const std::optional<POINT> at = firstCorner(monitor, outer, client, POINT{-frame.left, -frame.top}, d))
            corner = *at;
    }
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

void FormWindow::windowMade()
{
    // Made at another dpi than planned (on a screen of its own): sized and
    // placed again, at the dpi it has.
    placedWhenMade_ = showing_;
    if (static_cast<int>(GetDpiForWindow(hwnd())) != plannedDpi()) {
        applyLayout();
        placedWhenMade_ = false;
    }
}

void FormWindow::setMainWindow(bool isMain) { isMain_ = isMain; }

void FormWindow::setVisible(bool visible)
{
    if (!visible) {
        if (made()) ShowWindow(hwnd(), SW_HIDE);
        return;
    }
    if (!shownBefore_)
        showFirstTime(isMain_ ? startupShowCommand() : SW_SHOWNORMAL);
    else
        ShowWindow(hwnd(), SW_SHOW);
}

void FormWindow::showFirstTime(int showCommand)
{
    shownBefore_ = true;
    // Its windows, made now if they are not yet, the form's at its first
    // place; made before (something needed one), it is placed now.
    struct Showing {
        bool& on;
        explicit Showing(bool& flag) : on(flag) { on = true; }
        ~Showing() { on = false; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;
    };
    {
        const Showing showing(showing_);
        hwnd();
    }
    if (!placedWhenMade_) placeForFirstShow();
    ShowWindow(hwnd(), showCommand);
    UpdateWindow(hwnd());
}

void FormWindow::showModeless()
{
    if (made() && IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
    setVisible(true);
    SetForegroundWindow(hwnd());
}

void FormWindow::close() { SendMessageW(hwnd(), WM_CLOSE, 0, 0); }

void FormWindow::centreOverOnFirstShow(FormPeer* owner)
{
    // A form's peer is always the FormWindow this back end made for it.
    centreOver_ = owner != nullptr ? static_cast<FormWindow*>(&nodeOf(*owner)) : nullptr;
}

void FormWindow::placeOnFirstShow(int x, int y) { requestedCorner_ = POINT{x, y}; }

void FormWindow::placeForFirstShow()
{
    RECT outer;
    GetWindowRect(hwnd(), &outer);
    RECT client;
    GetClientRect(hwnd(), &client);
    POINT clientCorner{0, 0};
    ClientToScreen(hwnd(), &clientCorner);
    const HMONITOR monitor =
        MonitorFromWindow(centreOver_ != nullptr ? centreOver_->hwnd() : hwnd(), MONITOR_DEFAULTTOPRIMARY);
    if (const std::optional<POINT> at = firstCorner(monitor, outer, client, clientCorner, dpi()))
        SetWindowPos(hwnd(), nullptr, at->x, at->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<POINT> FormWindow::firstCorner(HMONITOR screen, const RECT& outer, const RECT& client,
                                             POINT clientCorner, int d) const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(screen, &monitor);
    // Everything in layout pixels but the frame's widths, which stay the
    // screen's own.
    FirstPlacement asked;
    asked.workArea = inLayoutPixels(monitor.rcWork, d);
    asked.frame = {clientCorner.x - outer.left, clientCorner.y - outer.top,
                   outer.right - clientCorner.x - client.right, outer.bottom - clientCorner.y - client.bottom};
    asked.scale = d / 96.0;
    asked.clientWidth = MulDiv(client.right, 96, d);
    asked.clientHeight = MulDiv(client.bottom, 96, d);
    if (centreOver_ != nullptr) {
        RECT owner;
        GetWindowRect(centreOver_->hwnd(), &owner);
        asked.owner = inLayoutPixels(owner, d);
    }
    if (requestedCorner_) asked.requested = Point{requestedCorner_->x, requestedCorner_->y};
    asked.isMain = isMain_;
    const std::optional<Placement> placed = firstPlacement(asked);
    if (!placed) return std::nullopt;  // where the system puts it
    return POINT{MulDiv(placed->frame.x, d, 96), MulDiv(placed->frame.y, d, 96)};
}

void FormWindow::setTabOrder(const std::vector<ControlPeer*>& order)
{
    tabOrder_.clear();
    for (ControlPeer* peer : order) tabOrder_.push_back(&nodeOf(*peer));
}

bool FormWindow::windowKeyPressed(WindowKey key)
{
    // Escape reaches the control with the focus unless the window closes
    // with it.
    if (key == WindowKey::Escape && !closesOnEscape_) return false;
    return report::windowKeyPressed(form_, key);
}

bool FormWindow::tabbed(bool backwards)
{
    const int n = static_cast<int>(tabOrder_.size());
    if (n == 0) return true;
    const HWND focus = GetFocus();
    int at = -1;
    for (int i = 0; i < n; ++i) {
        const Node& node = *tabOrder_[static_cast<std::size_t>(i)];
        if (node.made() && (node.hwnd() == focus || IsChild(node.hwnd(), focus))) at = i;
    }
    for (int step = 1; step <= n; ++step) {
        const int i = at < 0 ? (backwards ? n - step : step - 1) : ((at + (backwards ? -step : step)) % n + n) % n;
        Node& next = *tabOrder_[static_cast<std::size_t>(i)];
        if (canTakeFocus(next)) {
            next.focusFromKeyboard();
            return true;
        }
    }
    return true;
}

void FormWindow::focusFirstControl()
{
    for (Node* node : tabOrder_) {
        if (canTakeFocus(*node)) {
            node->focusFromKeyboard();
            return;
        }
    }
}

void FormWindow::restoreFocus()
{
    if (savedFocus_ != nullptr && IsWindow(savedFocus_) && IsChild(hwnd(), savedFocus_) && reachable(savedFocus_))
        SetFocus(savedFocus_);
    else
        focusFirstControl();
}

namespace {

// Gives the form's new hint window the hints of every node on node.
void hintsToNewWindow(Node& node)
{
    for (Node* child : node.children()) {
        child->hintWindowMade();
        hintsToNewWindow(*child);
    }
}

}  // namespace

HWND FormWindow::hintWindowForMouse()
{
    if (hints_ != nullptr || !hintsGiven_ || !made()) return hints_;
    hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                             0, hwnd(), nullptr, programInstance(), nullptr);
    if (hints_ == nullptr) return nullptr;  // no hints shown, and the form goes on
    SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, kHintDelayMs);
    SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintDurationMs);
    SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(programFont(dpi(), false, false)), FALSE);
    hintsToNewWindow(*this);
    return hints_;
}

std::optional<LRESULT> FormWindow::closeRequested()
{
    if (isMain_) {
        // The program ends when the message loop sees this; the windows are
        // destroyed after it.
        PostQuitMessage(0);
        ShowWindow(hwnd(), SW_HIDE);
        return 0;
    }
    // Closing another window only hides it; the main window takes the
    // activation (and so the focus) back.
    const bool wasActive = GetActiveWindow() == hwnd();
    ShowWindow(hwnd(), SW_HIDE);
    if (wasActive) {
        if (FormWindow* main = mainForm(); main != nullptr && main->made() && IsWindowVisible(main->hwnd()))
            SetActiveWindow(main->hwnd());
    }
    return 0;
}

std::optional<LRESULT> FormWindow::dpiChanged(WPARAM, LPARAM lParam)
{
    // Moved to a screen of another resolution: every position, size and
    // font in proportion, the window where the system suggests.
    const auto* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (Node* child : children()) child->applyLayoutToTree();
    if (hints_ != nullptr) SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(programFont(dpi(), false, false)), FALSE);
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    return 0;
}

std::optional<LRESULT> FormWindow::contextMenuAsked(LPARAM lParam)
{
    if (menu_.empty()) return std::nullopt;
    // From the mouse, where it was clicked; from the keyboard (Shift+F10,
    // the Menu key: no point), under the control that has the focus.
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (at.x == -1 && at.y == -1) {
        const HWND focus = GetFocus();
        RECT r;
        GetWindowRect(focus != nullptr && (focus == hwnd() || IsChild(hwnd(), focus)) ? focus : hwnd(), &r);
        at = POINT{r.left, r.bottom};
    }
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return 0;
    for (std::size_t i = 0; i < menu_.size(); ++i)
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(i + 1), wide(menu_[i]).c_str());
    // The choice is returned rather than posted as a command, so it is
    // handled here, once the menu has closed.
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd(), nullptr));
    DestroyMenu(menu);
    if (chosen > 0) report::chosen(form_, chosen - 1);
    return 0;
}

std::optional<LRESULT> FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        return closeRequested();
    case WM_ACTIVATE:
        // A plain window gives the focus to itself when activated; a form
        // gives it back to the control that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(hwnd(), focus)) savedFocus_ = focus;
        } else if (!IsIconic(hwnd())) {
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_DPICHANGED:
        return dpiChanged(wParam, lParam);
    case WM_CONTEXTMENU:
        // Sent here by every control on the window that has no menu of its
        // own; a text field opens its edit menu instead.
        return contextMenuAsked(lParam);
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETSCREENREADER) readScreenReaderSetting();
        if (isMain_ && lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            regionalSettingsChanged();
        return std::nullopt;
    default:
        return Container::handle(message, wParam, lParam);
    }
}

}  // namespace plat::win32
