// The conformance suite on the Win32 back end, run under Wine: the name
// changes the system sends to accessibility clients (EVENT_OBJECT_NAMECHANGE,
// heard through a WinEvent hook as a screen reader hears them), and the
// window rectangles the system reports.

#include <gtest/gtest.h>

#include <windows.h>
// After windows.h:
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/win32/controls.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"
#include "tests/conformance/probe.h"

namespace {

// Where a screen reader finds a control: the client object of its window,
// or, for a caption drawn on its parent, the parent's object and a child id.
struct Element {
    HWND hwnd;
    LONG child;
    bool operator==(const Element&) const = default;
};

// The elements announced renamed, in order.
std::vector<Element>& renamed() {
    static std::vector<Element> elements;
    return elements;
}

void CALLBACK recordAnnouncement(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT) renamed().push_back({hwnd, child});
}

std::string accessibleNameOf(HWND hwnd, LONG child = CHILDID_SELF);

// A screen reader that starts while the program has no window yet asks for
// the first one the program makes.
bool& readerWaiting() {
    static bool waiting = false;
    return waiting;
}

bool askForFirstWindow() {
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (plat::win32::Node::of(w) != nullptr) {
            accessibleNameOf(w);
            return true;
        }
    }
    return false;
}

void CALLBACK askWhenMade(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG, DWORD, DWORD) {
    if (object != OBJID_WINDOW || !readerWaiting()) return;
    if (askForFirstWindow()) readerWaiting() = false;
}

HWND windowOf(const plat::Control& control) { return plat::win32::nodeOf(control.peer()).hwnd(); }

Element elementOf(const plat::Control& control) {
    const plat::win32::Node& node = plat::win32::nodeOf(control.peer());
    return {node.surface(), node.accessibleChildId()};
}

// One of the element's texts as the accessibility API gives it to a client.
using TextOfElement = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
std::string accessibleTextOf(HWND hwnd, LONG child, TextOfElement read) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return "(none)";
    VARIANT which;
    which.vt = VT_I4;
    which.lVal = child;
    BSTR text = nullptr;
    std::string heard;
    if ((object->*read)(which, &text) == S_OK && text != nullptr) {
        heard = plat::win32::narrow(std::wstring(text, SysStringLen(text)));
        SysFreeString(text);
    }
    object->Release();
    return heard;
}

std::string accessibleNameOf(HWND hwnd, LONG child) {
    return accessibleTextOf(hwnd, child, &IAccessible::get_accName);
}

std::string accessibleShortcutOf(HWND hwnd, LONG child = CHILDID_SELF) {
    return accessibleTextOf(hwnd, child, &IAccessible::get_accKeyboardShortcut);
}

plat::Rect fromWin32(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

class Win32Probe : public conformance::Probe {
public:
    int announcements(const plat::Control& control) const override {
        return static_cast<int>(std::count(renamed().begin(), renamed().end(), elementOf(control)));
    }
    void clearAnnouncements() override { renamed().clear(); }
    // Asking for any of the program's objects is what tells it a client
    // listens: here, the first of its windows, shown or not yet, or, with
    // none made yet, the first one made (a form makes its windows when it
    // is first shown).
    void screenReaderArrives() override {
        if (!askForFirstWindow()) readerWaiting() = true;
    }
    std::string nameHeard(const plat::Control& control) const override {
        const Element e = elementOf(control);
        return accessibleNameOf(e.hwnd, e.child);
    }
    std::string shortcutHeard(const plat::Control& control) const override {
        const Element e = elementOf(control);
        return accessibleShortcutOf(e.hwnd, e.child);
    }
    plat::Rect frame(const plat::Form& window) const override {
        RECT r{};
        GetWindowRect(windowOf(window), &r);
        return fromWin32(r);
    }
    plat::Rect workArea() const override {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
        return fromWin32(monitor.rcWork);
    }
};

}  // namespace

conformance::Probe& conformance::probe() {
    static Win32Probe probe;
    return probe;
}

int main(int argc, char** argv) {
    // No icon resource in this program: its windows take the system's icon.
    plat::win32::install(GetModuleHandleW(nullptr), 0, SW_SHOWNORMAL);
    // Out of context, as a screen reader listens: the events arrive through
    // this thread's messages, when the suite lets the events run.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                               recordAnnouncement, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    const HWINEVENTHOOK made = SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr, askWhenMade,
                                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr || made == nullptr) {
        std::fprintf(stderr, "no WinEvent hook for name changes or new windows\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    UnhookWinEvent(made);
    UnhookWinEvent(hook);
    return status;
}
