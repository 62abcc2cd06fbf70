#include <windows.h>
// After windows.h, which they build on:
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/internal.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

namespace plat::win32 {

namespace {

constexpr DWORD kMainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kDialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Hints wait half a second for the pointer to rest and stay 2.5 s.
constexpr int kHintDelayMs = 500;
constexpr int kHintShownMs = 2500;

bool reachable(HWND w) { return IsWindowVisible(w) && IsWindowEnabled(w); }

// The window inside node that takes the focus when the user tabs to it: a
// radio group's checked item (or its first usable one), otherwise the
// control itself.
HWND focusTarget(Node& node)
{
    auto* group = dynamic_cast<RadioGroupWindow*>(&node);
    if (group == nullptr) return node.hwnd();
    HWND first = nullptr;
    for (int i = 0; i < group->count(); ++i) {
        HWND item = group->item(i);
        if (!reachable(item)) continue;
        if (SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED) return item;
        if (first == nullptr) first = item;
    }
    return first;
}

void focusControl(Node& node)
{
    HWND target = focusTarget(node);
    if (target == nullptr) return;
    SetFocus(target);
    // A field entered from the keyboard has its whole text selected.
    if (dynamic_cast<EditWindow*>(&node) != nullptr) SendMessageW(target, EM_SETSEL, 0, -1);
    if (auto* list = dynamic_cast<ComboBoxWindow*>(&node)) SendMessageW(list->hwnd(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

bool canTakeFocus(Node& node)
{
    for (HWND w = node.hwnd(); w != nullptr; w = GetParent(w)) {
        if (!IsWindowEnabled(w) && (GetWindowLongW(w, GWL_STYLE) & WS_CHILD) != 0) return false;
        if ((GetWindowLongW(w, GWL_STYLE) & WS_CHILD) == 0) break;
    }
    return IsWindowVisible(node.hwnd()) && focusTarget(node) != nullptr;
}

}  // namespace

FormWindow::FormWindow(Form::Frame frame, HWND owner) : frame_(frame)
{
    const bool dialog = frame == Form::Frame::Dialog;
    create(dialog ? kDialogClass : kFormClass, L"", dialog ? kDialogStyle : kMainStyle,
           dialog ? kDialogExStyle : WS_EX_CONTROLPARENT, owner);
    forms().push_back(this);
}

FormWindow::~FormWindow() { std::erase(forms(), this); }

void FormWindow::setCaption(const std::string& caption) { SetWindowTextW(hwnd(), wide(caption).c_str()); }

std::string FormWindow::caption() const { return narrow(windowText(hwnd())); }

void FormWindow::setClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
    applyLayout();
}

void FormWindow::applyLayout()
{
    // The outer size that gives the client area the layout's size at this dpi.
    RECT r{0, 0, scaled(clientWidth_), scaled(clientHeight_)};
    AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(hwnd(), GWL_EXSTYLE)), static_cast<UINT>(dpi()));
    SetWindowPos(hwnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::setMainWindow(bool isMain) { isMain_ = isMain; }

void FormWindow::setVisible(bool visible)
{
    if (!visible) {
        ShowWindow(hwnd(), SW_HIDE);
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
    orderForReading(hwnd());
    placeForFirstShow();
    ShowWindow(hwnd(), showCommand);
    UpdateWindow(hwnd());
}

void FormWindow::showModeless()
{
    if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
    setVisible(true);
    SetForegroundWindow(hwnd());
}

void FormWindow::close() { SendMessageW(hwnd(), WM_CLOSE, 0, 0); }

void FormWindow::centreOverOnFirstShow(FormPeer* owner) { centreOver_ = dynamic_cast<FormWindow*>(owner); }

void FormWindow::placeOnFirstShow(int x, int y) { firstPos_ = POINT{x, y}; }

void FormWindow::placeForFirstShow()
{
    RECT own;
    GetWindowRect(hwnd(), &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(centreOver_ != nullptr ? centreOver_->hwnd() : hwnd(), MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& work = monitor.rcWork;
    POINT corner;
    if (firstPos_) {
        corner = {work.left + scaled(firstPos_->x), work.top + scaled(firstPos_->y)};
    } else {
        RECT area = work;
        if (centreOver_ != nullptr) GetWindowRect(centreOver_->hwnd(), &area);
        else if (!isMain_) return;  // where the system puts it
        corner = {area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
    }
    // Never beyond the work area's top or left edge.
    corner.x = std::max(corner.x, work.left);
    corner.y = std::max(corner.y, work.top);
    SetWindowPos(hwnd(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::setTabOrder(const std::vector<ControlPeer*>& order)
{
    tabOrder_.clear();
    for (ControlPeer* peer : order) tabOrder_.push_back(&nodeOf(*peer));
}

void FormWindow::moveFocus(bool backwards)
{
    const int n = static_cast<int>(tabOrder_.size());
    if (n == 0) return;
    const HWND focus = GetFocus();
    int at = -1;
    for (int i = 0; i < n; ++i) {
        const HWND w = tabOrder_[static_cast<std::size_t>(i)]->hwnd();
        if (w == focus || IsChild(w, focus)) at = i;
    }
    for (int step = 1; step <= n; ++step) {
        const int i = at < 0 ? (backwards ? n - step : step - 1) : ((at + (backwards ? -step : step)) % n + n) % n;
        Node& next = *tabOrder_[static_cast<std::size_t>(i)];
        if (canTakeFocus(next)) {
            focusControl(next);
            return;
        }
    }
}

void FormWindow::focusFirstControl()
{
    for (Node* node : tabOrder_) {
        if (canTakeFocus(*node)) {
            focusControl(*node);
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

HWND FormWindow::hintWindow()
{
    if (hints_ == nullptr) {
        hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                                 0, 0, hwnd(), nullptr, programInstance(), nullptr);
        SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_INITIAL, kHintDelayMs);
        SendMessageW(hints_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintShownMs);
        SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(programFont(dpi(), false, false)), FALSE);
    }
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
        if (FormWindow* main = mainForm(); main != nullptr && IsWindowVisible(main->hwnd()))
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
    EnumChildWindows(
        hwnd(),
        [](HWND child, LPARAM) -> BOOL {
            if (Node* node = Node::of(child)) node->applyLayout();
            return TRUE;
        },
        0);
    if (hints_ != nullptr) SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(programFont(dpi(), false, false)), FALSE);
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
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
    case WM_SETTINGCHANGE:
        if (isMain_ && lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            regionalSettingsChanged();
        return std::nullopt;
    default:
        return Container::handle(message, wParam, lParam);
    }
}

}  // namespace plat::win32
