#include "platform/win32/accessibility.h"
#include "platform/win32/internal.h"

// After windows.h, which they build on:
#include <commctrl.h>
#include <oleacc.h>

#include <new>

namespace plat::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 2;
// What a window posts itself: follow the link.
constexpr UINT kFollowLink = WM_APP;
// Where the window keeps its texts.
constexpr const wchar_t* kTextsProperty = L"VatrelAccessibleTexts";

struct Texts {
    std::wstring name;
    std::wstring description;
    std::function<bool()> isLink;
    std::function<void()> follow;

    bool link() const { return isLink && isLink(); }
};

// The accessibility API and COM, loaded the first time a screen reader (or
// any other assistive program) asks for an object: most runs have none, and
// the libraries cost start-up time and memory.
struct AccessibilityApi {
    decltype(&CreateStdAccessibleObject) systemObject = nullptr;
    decltype(&LresultFromObject) answer = nullptr;
    decltype(&SysAllocStringLen) newString = nullptr;

    bool loaded() const { return systemObject != nullptr && answer != nullptr && newString != nullptr; }
};

const AccessibilityApi& accessibilityApi()
{
    static const AccessibilityApi api = [] {
        // The objects handed out are COM objects of this thread's.
        if (auto initialize = systemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx"))
            initialize(nullptr, COINIT_APARTMENTTHREADED);
        AccessibilityApi a;
        a.systemObject = systemFunction<decltype(a.systemObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
        a.answer = systemFunction<decltype(a.answer)>(L"oleacc.dll", "LresultFromObject");
        a.newString = systemFunction<decltype(a.newString)>(L"oleaut32.dll", "SysAllocStringLen");
        return a;
    }();
    return api;
}

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT copyOut(const std::wstring& text, BSTR* out)
{
    if (out == nullptr) return E_POINTER;
    *out = accessibilityApi().newString(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The texts the window holds now, or nullptr once it is gone.
Texts* textsOf(HWND hwnd) { return static_cast<Texts*>(GetPropW(hwnd, kTextsProperty)); }

// The system's object for the control, with our name and description, read
// afresh at each request: a screen reader keeps the object and asks again
// when told that the name changed.
class NamedObject final : public IAccessible {
public:
    NamedObject(IAccessible* system, HWND hwnd) : system_(system), hwnd_(hwnd) {}
    NamedObject(const NamedObject&) = delete;
    NamedObject& operator=(const NamedObject&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return system_->QueryInterface(iid, out);  // the list of children, the window behind it
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return system_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return system_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT n, LCID l, DISPID* ids) override
    {
        return system_->GetIDsOfNames(iid, names, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD f, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e,
                                     UINT* a) override
    {
        return system_->Invoke(id, iid, l, f, p, r, e, a);
    }

    // IAccessible: the name and the description are ours, the rest the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        const Texts* texts = textsOf(hwnd_);
        if (isSelf(child) && texts != nullptr && !texts->name.empty()) return copyOut(texts->name, name);
        return system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        const Texts* texts = textsOf(hwnd_);
        if (isSelf(child) && texts != nullptr && !texts->description.empty())
            return copyOut(texts->description, description);
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return system_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return system_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return system_->get_accChild(c, d); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override { return system_->get_accValue(c, v); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override
    {
        const Texts* texts = textsOf(hwnd_);
        if (isSelf(c) && texts != nullptr && texts->link() && r != nullptr) {
            r->vt = VT_I4;
            r->lVal = ROLE_SYSTEM_LINK;
            return S_OK;
        }
        return system_->get_accRole(c, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override { return system_->get_accState(c, s); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return system_->get_accHelp(c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override
    {
        return system_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override
    {
        return system_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return system_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override { return system_->get_accSelection(s); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override
    {
        const Texts* texts = textsOf(hwnd_);
        if (isSelf(c) && texts != nullptr && texts->link()) return copyOut(L"Jump", a);
        return system_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return system_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override
    {
        return system_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override { return system_->accNavigate(d, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return system_->accHitTest(x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override
    {
        const Texts* texts = textsOf(hwnd_);
        if (isSelf(c) && texts != nullptr && texts->link()) {
            // Asked from outside: the link is followed once this request is
            // answered, as a click would follow it.
            PostMessageW(hwnd_, kFollowLink, 0, 0);
            return S_OK;
        }
        return system_->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return system_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return system_->put_accValue(c, v); }

private:
    ~NamedObject() { system_->Release(); }
    IAccessible* system_;
    HWND hwnd_;
    LONG references_ = 1;
};

LRESULT CALLBACK answerForScreenReaders(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT && accessibilityApi().loaded()) {
        const AccessibilityApi& api = accessibilityApi();
        IAccessible* system = nullptr;
        if (SUCCEEDED(api.systemObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system)))) {
            auto* named = new (std::nothrow) NamedObject(system, hwnd);
            if (named == nullptr) {
                system->Release();
            } else {
                const LRESULT result = api.answer(__uuidof(IAccessible), wParam, named);
                named->Release();
                return result;
            }
        }
    }
    // The window's texts are looked up only for the messages that need
    // them: every message the control gets passes through here.
    switch (message) {
    case WM_SETCURSOR:
        if (const Texts* texts = textsOf(hwnd); texts != nullptr && texts->link()) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case kFollowLink:
        if (const Texts* texts = textsOf(hwnd); texts != nullptr && texts->link() && texts->follow) texts->follow();
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, answerForScreenReaders, kSubclassId);
        delete static_cast<Texts*>(RemovePropW(hwnd, kTextsProperty));
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The window's texts, made the first time they are asked for.
Texts* textsMadeFor(HWND hwnd)
{
    if (Texts* texts = textsOf(hwnd)) return texts;
    auto* texts = new Texts{};
    if (!SetPropW(hwnd, kTextsProperty, texts) || !SetWindowSubclass(hwnd, answerForScreenReaders, kSubclassId, 0)) {
        RemovePropW(hwnd, kTextsProperty);
        delete texts;
        return nullptr;
    }
    return texts;
}

}  // namespace

void nameForScreenReaders(HWND hwnd, const std::wstring& name)
{
    if (Texts* texts = textsMadeFor(hwnd)) texts->name = name;
}

void describeForScreenReaders(HWND hwnd, const std::wstring& description)
{
    if (Texts* texts = textsMadeFor(hwnd)) texts->description = description;
}

void announceNameChange(HWND hwnd)
{
    // The system announces a new window text for the window object, not for
    // the control's own (client) object, whose name this is.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

void linkForScreenReaders(HWND hwnd, std::function<bool()> isLink, std::function<void()> follow)
{
    if (Texts* texts = textsMadeFor(hwnd)) {
        texts->isLink = std::move(isLink);
        texts->follow = std::move(follow);
    }
}

}  // namespace plat::win32
