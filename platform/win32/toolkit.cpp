#include "platform/win32/toolkit.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <uxtheme.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/internal.h"
#include "platform/win32/controls.h"
#include "platform/win32/text.h"
#include "platform/win32/whole_message.h"

namespace plat::win32 {

namespace {

struct State {
    HINSTANCE instance = nullptr;
    HWND jobs = nullptr;                        // a message-only window that runs posted jobs
    std::deque<std::function<void()>> posted;  // in the order posted
    int showCommand = SW_SHOWDEFAULT;
    Font font{"MS Sans Serif", 11};
    std::map<std::tuple<int, bool, bool>, HFONT> fonts;
    std::vector<FormWindow*> forms;
    std::function<void()> regionalSettingsHandler;
};

State& state()
{
    static State s;
    return s;
}

void registerClass(const wchar_t* name, HCURSOR cursor, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    c.lpfnWndProc = containerProc;
    c.hInstance = state().instance;
    c.hIcon = icon;
    c.hIconSm = smallIcon;
    c.hCursor = cursor;
    c.lpszClassName = name;
    RegisterClassExW(&c);
}

// ---------------------------------------------------------------------------
// Jobs run once the current event is over

constexpr const wchar_t* kJobsClass = L"VatrelJobs";
constexpr UINT kRunJob = WM_APP;

LRESULT CALLBACK jobsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunJob) return DefWindowProcW(hwnd, message, wParam, lParam);
    // One message per job: a modal loop (the error box's) that runs some of
    // them leaves the rest queued behind its own messages, in order.
    if (state().posted.empty()) return 0;
    std::function<void()> job = std::move(state().posted.front());
    state().posted.pop_front();
    dispatch(job);  // no exception may leave a window procedure
    return 0;
}

void postJob(std::function<void()> job)
{
    if (state().jobs == nullptr) {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = jobsProc;
        c.hInstance = state().instance;
        c.lpszClassName = kJobsClass;
        RegisterClassExW(&c);
        // Posted to a window, not to the thread: a modal loop drops the
        // thread's own messages.
        state().jobs = CreateWindowExW(0, kJobsClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, state().instance,
                                       nullptr);
        if (state().jobs == nullptr) throw std::runtime_error("the system could not create a window");
    }
    state().posted.push_back(std::move(job));
    if (!PostMessageW(state().jobs, kRunJob, 0, 0)) {
        state().posted.pop_back();
        throw std::runtime_error("the system could not post a message");
    }
}

// ---------------------------------------------------------------------------
// Services

HWND errorBoxOwner()
{
    const HWND active = GetActiveWindow();
    if (active != nullptr && Node::of(active) != nullptr) return active;
    FormWindow* main = mainForm();
    return main != nullptr && main->made() && IsWindowVisible(main->hwnd()) ? main->hwnd() : nullptr;
}

void showErrorBox(const std::string& title, const std::string& text)
{
    const HWND owner = errorBoxOwner();
    // Every window of the program waits for the box, as the window it
    // belongs to does.
    std::vector<HWND> waiting;
    for (FormWindow* form : forms()) {
        if (!form->made()) continue;  // never shown: nothing to wait
        const HWND w = form->hwnd();
        if (w != owner && IsWindowVisible(w) && IsWindowEnabled(w)) {
            EnableWindow(w, FALSE);
            waiting.push_back(w);
        }
    }
    // The captions the action changed before it failed are drawn before the
    // box's own loop takes over.
    drawGathered();
    const std::wstring shown = wide(errorBoxShownText(text));
    const WholeMessageForScreenReaders heard(shown, wide(text));
    MessageBoxW(owner, shown.c_str(), wide(title).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    for (const HWND w : waiting) EnableWindow(w, TRUE);
}

void beep() { MessageBeep(MB_OK); }

void openUrl(const std::string& url)
{
    // Only a web address goes to the shell, never a program or a file to
    // run. A failure is not reported: the user simply sees no browser.
    const std::wstring address = wide(url);
    const auto startsWith = [&address](std::wstring_view scheme) {
        return address.size() >= scheme.size() &&
               CompareStringOrdinal(address.c_str(), static_cast<int>(scheme.size()), scheme.data(),
                                    static_cast<int>(scheme.size()), TRUE) == CSTR_EQUAL;
    };
    if (!startsWith(L"http://") && !startsWith(L"https://")) return;
    // The shell is loaded the first time an address is opened, not at start:
    // it is large, and most runs never open one.
    static const auto shellExecute = systemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (shellExecute != nullptr) shellExecute(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// A Windows text ends its lines in CR LF, and Notepad and most edit controls
// show a lone LF as no line break at all.
std::wstring withWindowsLineEnds(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 16);
    for (const wchar_t c : text) {
        if (c == L'\n' && (out.empty() || out.back() != L'\r')) out += L'\r';
        out += c;
    }
    return out;
}

void copyText(const std::string& text)
{
    const std::wstring units = withWindowsLineEnds(wide(text));
    // The clipboard takes a handle to movable global memory and owns it once
    // set; until then the memory is ours to free.
    const SIZE_T bytes = (units.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) throw std::runtime_error("Out of memory");
    void* at = GlobalLock(memory);
    if (at == nullptr) {
        GlobalFree(memory);
        throw std::runtime_error("Out of memory");
    }
    CopyMemory(at, units.c_str(), bytes);
    GlobalUnlock(memory);
    // Opened for a window of ours: emptied for none, the clipboard would
    // refuse the data.
    FormWindow* owner = mainForm();
    if (owner == nullptr || !OpenClipboard(owner->hwnd())) {
        GlobalFree(memory);
        throw std::runtime_error("Cannot open clipboard");
    }
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) {
        GlobalFree(memory);
        throw std::runtime_error("Cannot set clipboard data");
    }
}

// ---------------------------------------------------------------------------
// The keyboard between the controls

// Tab and the arrow keys, which a plain window leaves to its dialog: our
// forms follow the layout's tab order across panels and frames, and the
// arrow keys move through a radio group's items and check the one they
// reach, as in any dialog.
bool navigated(const MSG& m)
{
    if (m.message != WM_KEYDOWN) return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
    if (m.wParam == VK_TAB) {
        Node* form = Node::of(GetAncestor(m.hwnd, GA_ROOT));
        return form != nullptr && form->tabbed(GetKeyState(VK_SHIFT) < 0);
    }
    const HWND focus = GetFocus();
    Node* around = focus != nullptr ? Node::of(GetParent(focus)) : nullptr;
    return around != nullptr && around->arrowPressed(focus, m.wParam);
}

// The keys a window answers wherever its focus is, before the control with
// the focus sees them: F1, Escape (in a window that closes with it) and Alt
// with a button's access key. Alt alone shows the access keys' marks.
enum class Taken { No, Wholly, KeepDefaultHandling };

FormWindow* formOf(HWND hwnd)
{
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    for (FormWindow* form : forms())
        if (form->made() && form->hwnd() == root) return form;
    return nullptr;
}

Taken takenByWindow(const MSG& m)
{
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return Taken::No;
    FormWindow* form = formOf(m.hwnd);
    if (form == nullptr) return Taken::No;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // Set in the message itself while Alt is held, also for a key sent by
    // a program rather than typed.
    const bool alt = (HIWORD(m.lParam) & KF_ALTDOWN) != 0;
    if (m.message == WM_KEYDOWN) {
        if (ctrl || shift || alt) return Taken::No;
        if (m.wParam == VK_F1) return form->windowKeyPressed(WindowKey::F1) ? Taken::Wholly : Taken::No;
        if (m.wParam == VK_ESCAPE) return form->windowKeyPressed(WindowKey::Escape) ? Taken::Wholly : Taken::No;
        return Taken::No;
    }
    if (m.wParam == VK_MENU) {
        SendMessageW(form->hwnd(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
        return Taken::No;
    }
    const bool letterOrDigit = (m.wParam >= 'A' && m.wParam <= 'Z') || (m.wParam >= '0' && m.wParam <= '9');
    if (!alt || ctrl || !letterOrDigit) return Taken::No;
    // The window procedure still sees the key, without the character it
    // would make: it keeps track of Alt, which released alone after this
    // would open the system menu.
    return form->accessKeyPressed(static_cast<char>(m.wParam)) ? Taken::KeepDefaultHandling : Taken::No;
}

// The hints are tools of their form's hint window, which learns where the
// mouse is from the messages handed to it here, whatever window they are
// for: no window needs a procedure in front of its own for it. The first
// message over a form with hints makes the window.
void relayHintMouse(MSG& m)
{
    if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) return;
    Node* form = Node::of(GetAncestor(m.hwnd, GA_ROOT));
    if (form == nullptr) return;
    if (const HWND hints = static_cast<FormWindow*>(form)->hintWindowForMouse())
        SendMessageW(hints, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}

void deliver(MSG& m)
{
    relayHintMouse(m);
    switch (takenByWindow(m)) {
    case Taken::Wholly:
        return;
    case Taken::KeepDefaultHandling:
        DispatchMessageW(&m);
        return;
    case Taken::No:
        break;
    }
    if (navigated(m)) return;
    TranslateMessage(&m);
    DispatchMessageW(&m);
}

// ---------------------------------------------------------------------------
// Input as the keyboard and mouse deliver it

HWND textField(Control& field) { return nodeOf(field.peer()).textField(); }

void caretToEnd(HWND field)
{
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(field));
    SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
}

void sendCharacter(HWND field, char32_t c)
{
    for (const wchar_t unit : unitsOf(c)) SendMessageW(field, WM_CHAR, unit, 1);
}

void clickAtCentre(HWND w)
{
    RECT r;
    GetClientRect(w, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(w, WM_LBUTTONUP, 0, at);
}

class Win32Input : public Input {
public:
    void typeCharacter(Control& field, char32_t c) override
    {
        HWND w = textField(field);
        caretToEnd(w);
        sendCharacter(w, c);
    }
    void pressKey(Control& field, Key key) override
    {
        struct Press {
            UINT virtualKey;  // 0: the keyboard sends the character alone
            char32_t character;
        };
        static const std::map<Key, Press> presses = {
            {Key::Backspace, {VK_BACK, 8}}, {Key::Enter, {VK_RETURN, 13}}, {Key::Escape, {VK_ESCAPE, 27}},
            {Key::Space, {VK_SPACE, U' '}}, {Key::CtrlC, {0, 3}},          {Key::CtrlV, {0, 22}},
            {Key::CtrlX, {0, 24}},
        };
        HWND w = textField(field);
        caretToEnd(w);
        const Press& p = presses.at(key);
        if (p.virtualKey != 0) SendMessageW(w, WM_KEYDOWN, p.virtualKey, 1);
        sendCharacter(w, p.character);
        if (p.virtualKey != 0) SendMessageW(w, WM_KEYUP, p.virtualKey, 0xC0000001);
    }
    void replaceText(Control& field, const std::string& text) override
    {
        // What a paste over the whole text does.
        HWND w = textField(field);
        SendMessageW(w, EM_SETSEL, 0, -1);
        SendMessageW(w, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide(text).c_str()));
    }
    void clickItem(RadioGroup& group, int index) override
    {
        // A radio group's peer is always the RadioGroupWindow made for it.
        if (HWND item = static_cast<RadioGroupWindow&>(nodeOf(group.peer())).item(index))
            SendMessageW(item, BM_CLICK, 0, 0);
    }
    void pickEntry(ComboBox& list, int index) override
    {
        // What the open list does when an entry is clicked: selects it, then
        // tells the list's parent that the choice is made.
        const HWND box = nodeOf(list.peer()).hwnd();
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(box));
    }
    void click(Control& control) override
    {
        HWND w = nodeOf(control.peer()).hwnd();
        if (w == nullptr) return;  // a caption drawn on its parent does nothing when clicked
        wchar_t className[16] = {};
        GetClassNameW(w, className, 16);
        if (lstrcmpiW(className, L"Button") == 0)
            SendMessageW(w, BM_CLICK, 0, 0);
        else
            clickAtCentre(w);
    }
    void closeWindow(Form& window) override
    {
        SendMessageW(nodeOf(window.peer()).hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    void pressInWindow(Form& window, Keystroke key) override
    {
        // Posted to the window with the focus, as the keyboard posts it, and
        // taken through the message loop's own path.
        const HWND form = nodeOf(window.peer()).hwnd();
        HWND target = GetFocus();
        if (target == nullptr || (target != form && !IsChild(form, target))) target = form;
        UINT down = WM_KEYDOWN;
        UINT up = WM_KEYUP;
        LPARAM flags = 1;
        WPARAM virtualKey = 0;
        switch (key.name) {
        case Keystroke::Name::F1: virtualKey = VK_F1; break;
        case Keystroke::Name::Escape: virtualKey = VK_ESCAPE; break;
        case Keystroke::Name::Enter: virtualKey = VK_RETURN; break;
        case Keystroke::Name::Space: virtualKey = VK_SPACE; break;
        case Keystroke::Name::Tab: virtualKey = VK_TAB; break;
        case Keystroke::Name::Alt:
            // The virtual key of a letter is its capital.
            virtualKey = static_cast<WPARAM>(key.letter >= 'a' && key.letter <= 'z' ? key.letter - 'a' + 'A'
                                                                                    : key.letter);
            down = WM_SYSKEYDOWN;
            up = WM_SYSKEYUP;
            flags |= static_cast<LPARAM>(KF_ALTDOWN) << 16;
            break;
        }
        PostMessageW(target, down, virtualKey, flags);
        PostMessageW(target, up, virtualKey, flags | static_cast<LPARAM>(0xC0000000u));
        processEvents();
    }
    void processEvents() override
    {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(m.wParam));  // left for the loop that ends on it
                return;
            }
            deliver(m);
        }
    }
};

// A control keeps what it is told until its form's windows are made, all
// at once; one made on a form whose windows exist makes its own now.
template <typename W>
std::unique_ptr<W> made(std::unique_ptr<W> control)
{
    control->makeIfDue();
    return control;
}

class Win32Toolkit : public Toolkit {
public:
    std::unique_ptr<FormPeer> createForm(Form& owner, Form::Frame frame) override
    {
        // The other windows belong to the main window: they stay in front
        // of it and share its taskbar button.
        return std::make_unique<FormWindow>(owner, frame, mainForm());
    }
    std::unique_ptr<EditPeer> createEdit(Edit& owner, ControlPeer& parent) override
    {
        return made(std::make_unique<EditWindow>(owner, nodeOf(parent)));
    }
    std::unique_ptr<StaticTextPeer> createStaticText(StaticText& owner, ControlPeer& parent,
                                                     const std::string& caption) override
    {
        return made(std::make_unique<StaticTextWindow>(owner, nodeOf(parent), caption));
    }
    std::unique_ptr<LabelPeer> createLabel(Label&, ControlPeer& parent, const std::string& caption, bool bold) override
    {
        return std::make_unique<DrawnLabel>(nodeOf(parent), caption, bold);
    }
    std::unique_ptr<PanelPeer> createPanel(Panel&, ControlPeer& parent, bool loweredBevel) override
    {
        return made(std::make_unique<PanelWindow>(nodeOf(parent), loweredBevel));
    }
    std::unique_ptr<GroupPeer> createGroupBox(GroupBox&, ControlPeer& parent, const std::string& title) override
    {
        return made(std::make_unique<GroupBoxWindow>(nodeOf(parent), title));
    }
    std::unique_ptr<RadioGroupPeer> createRadioGroup(RadioGroup& owner, ControlPeer& parent, const std::string& title,
                                                     const std::vector<std::string>& items) override
    {
        return made(std::make_unique<RadioGroupWindow>(owner, nodeOf(parent), title, items));
    }
    std::unique_ptr<ComboBoxPeer> createComboBox(ComboBox& owner, ControlPeer& parent,
                                                 const std::vector<std::string>& items) override
    {
        return made(std::make_unique<ComboBoxWindow>(owner, nodeOf(parent), items));
    }
    std::unique_ptr<SpeedButtonPeer> createSpeedButton(SpeedButton& owner, ControlPeer& parent,
                                                       const std::string& caption) override
    {
        return made(std::make_unique<SpeedButtonWindow>(owner, nodeOf(parent), caption));
    }
    void setProgramFont(const Font& font) override
    {
        state().font = font;
        for (auto& [key, handle] : state().fonts) DeleteObject(handle);
        state().fonts.clear();
    }
    SystemServices services() override { return win32::services(); }
    void post(std::function<void()> job) override { postJob(std::move(job)); }
    Input& input() override { return input_; }
    bool assistiveClientListening() const override { return screenReaderListening(); }

    std::string decimalSeparator() override
    {
        wchar_t separator[8] = {};
        const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
        // A setting that cannot be read gives the empty text, which the
        // number texts take as the full stop.
        return n > 1 ? narrow(separator) : std::string();
    }
    void onRegionalSettingsChange(std::function<void()> handler) override
    {
        state().regionalSettingsHandler = std::move(handler);
    }
    int runEventLoop() override
    {
        MSG m;
        BOOL got;
        while ((got = GetMessageW(&m, nullptr, 0, 0)) != 0) {
            if (got == -1) return 1;
            deliver(m);
        }
        return static_cast<int>(m.wParam);
    }

private:
    Win32Input input_;
};

}  // namespace

// ---------------------------------------------------------------------------

HINSTANCE programInstance() { return state().instance; }

HFONT programFont(int dpi, bool bold, bool underline)
{
    HFONT& font = state().fonts[{dpi, bold, underline}];
    if (font == nullptr) {
        LOGFONTW f{};
        f.lfHeight = -MulDiv(state().font.pixelSize, dpi, 96);
        f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        f.lfUnderline = underline ? TRUE : FALSE;
        f.lfCharSet = DEFAULT_CHARSET;
        f.lfQuality = DEFAULT_QUALITY;
        const std::wstring face = wide(state().font.face);
        lstrcpynW(f.lfFaceName, face.c_str(), LF_FACESIZE);
        font = CreateFontIndirectW(&f);
    }
    return font;
}

SIZE textExtent(const std::wstring& text, HFONT font)
{
    // One memory device context for every measurement, kept for the
    // program's lifetime: each caption is measured when it changes.
    static const HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), text.empty() ? 1 : static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    return {text.empty() ? 0 : r.right - r.left, r.bottom - r.top};
}

std::vector<FormWindow*>& forms() { return state().forms; }

FormWindow* mainForm()
{
    for (FormWindow* f : state().forms)
        if (f->isMain()) return f;
    return nullptr;
}

COLORREF colorRef(Colour c) { return RGB(c.red, c.green, c.blue); }

std::wstring windowText(HWND hwnd)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int n = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return text;
}

bool themed()
{
    // Visual styles reach the controls only through version 6 of the
    // common controls, which the program's manifest asks for.
    static const bool controlsStyled = [] {
        DLLVERSIONINFO version{};
        version.cbSize = sizeof version;
        HMODULE controls = GetModuleHandleW(L"comctl32.dll");
        auto get = controls != nullptr ? reinterpret_cast<DLLGETVERSIONPROC>(
                                             reinterpret_cast<void*>(GetProcAddress(controls, "DllGetVersion")))
                                       : nullptr;
        return get != nullptr && SUCCEEDED(get(&version)) && version.dwMajorVersion >= 6;
    }();
    return controlsStyled && IsAppThemed();
}

int startupShowCommand() { return state().showCommand; }

void regionalSettingsChanged()
{
    if (state().regionalSettingsHandler) dispatch(state().regionalSettingsHandler);
}

SystemServices services() { return SystemServices{showErrorBox, beep, openUrl, copyText}; }

void install(HINSTANCE instance, int iconId, int showCommand)
{
    static Win32Toolkit toolkit;
    state().instance = instance;
    state().showCommand = showCommand;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const auto icon = [&](int size) {
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON, GetSystemMetrics(size),
                                             GetSystemMetrics(size == SM_CXICON ? SM_CYICON : SM_CYSMICON), LR_DEFAULTCOLOR));
    };
    // The system's arrow, shared by the classes: looked up once, as each
    // look-up costs Wine round trips to its server.
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    registerClass(kFormClass, arrow, icon(SM_CXICON), icon(SM_CXSMICON));
    registerClass(kDialogClass, arrow, nullptr, nullptr);
    registerClass(kContainerClass, arrow, nullptr, nullptr);
    setToolkit(&toolkit);
    readScreenReaderSetting();
}

}  // namespace plat::win32
