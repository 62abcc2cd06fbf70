#include "platform/win32/whole_message.h"

#include <utility>
#include <vector>

#include "platform/win32/accessibility.h"

namespace plat::win32 {

namespace {

struct Watch {
    HHOOK hook = nullptr;
    std::wstring shown;
    std::wstring whole;
    // The box's static windows, each with the procedure it had.
    std::vector<std::pair<HWND, WNDPROC>> statics;
};

// One box at a time: the error box is modal, and made on the thread that
// runs every window.
Watch*& watch()
{
    static Watch* w = nullptr;
    return w;
}

bool hasClass(HWND hwnd, const wchar_t* name)
{
    wchar_t found[16];
    return GetClassNameW(hwnd, found, 16) > 0 && lstrcmpiW(found, name) == 0;
}

std::wstring windowText(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

WNDPROC originalProcedure(HWND hwnd)
{
    if (Watch* w = watch())
        for (const auto& [window, procedure] : w->statics)
            if (window == hwnd) return procedure;
    return nullptr;
}

LRESULT CALLBACK staticProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = originalProcedure(hwnd);
    if (original == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);  // cannot happen
    if (message == WM_GETOBJECT) {
        try {
            // The icon is a static too: only the window showing the cut
            // text stands for the message.
            if (Watch* w = watch(); w != nullptr && windowText(hwnd) == w->shown)
                if (const auto answer = answerObjectRequestNamed(hwnd, w->whole, wParam, lParam)) return *answer;
        } catch (...) {
            // Out of memory: the system answers with the text shown.
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        auto& statics = watch()->statics;
        std::erase_if(statics, [hwnd](const auto& s) { return s.first == hwnd; });
    }
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
}

// Each static made inside a system dialog (class #32770) while the box is
// up gets our procedure in front of its own, from its first message on.
LRESULT CALLBACK onWindowMade(int code, WPARAM wParam, LPARAM lParam)
{
    Watch* w = watch();
    if (code == HCBT_CREATEWND && w != nullptr) {
        const auto hwnd = reinterpret_cast<HWND>(wParam);
        const HWND parent = reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
        if (parent != nullptr && hasClass(parent, L"#32770") && hasClass(hwnd, L"Static")) {
            try {
                w->statics.emplace_back(hwnd, nullptr);
                w->statics.back().second = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&staticProcedure)));
            } catch (...) {
                // Out of memory: this window keeps the system's answer.
            }
        }
    }
    return CallNextHookEx(w != nullptr ? w->hook : nullptr, code, wParam, lParam);
}

}  // namespace

WholeMessageForScreenReaders::WholeMessageForScreenReaders(std::wstring shown, std::wstring whole)
{
    if (watch() != nullptr || shown == whole) return;  // nothing cut: the box's own text is the message
    auto* w = new Watch{nullptr, std::move(shown), std::move(whole), {}};
    w->hook = SetWindowsHookExW(WH_CBT, &onWindowMade, nullptr, GetCurrentThreadId());
    if (w->hook == nullptr) {
        delete w;
        return;
    }
    watch() = w;
    watching_ = true;
}

WholeMessageForScreenReaders::~WholeMessageForScreenReaders()
{
    if (!watching_) return;
    Watch* w = watch();
    UnhookWindowsHookEx(w->hook);
    // The box is gone with its windows, each of which gave its procedure
    // back as it went; one still here (never destroyed) gets it back now.
    for (const auto& [hwnd, procedure] : w->statics)
        if (IsWindow(hwnd)) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    watch() = nullptr;
    delete w;
}

}  // namespace plat::win32
