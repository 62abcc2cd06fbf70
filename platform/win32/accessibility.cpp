#include "platform/win32/accessibility.h"

// After windows.h, which it builds on:
#include <oleacc.h>

#include <new>
#include <string>
#include <utility>

#include "platform/back_end.h"
#include "platform/win32/controls.h"
#include "platform/win32/internal.h"
#include "platform/win32/toolkit.h"

namespace plat::win32 {

namespace {

// Goes from false to true once; nothing here sets it back, so a screen reader that stops leaves
// the controls as they are.
bool& listening()
{
    static bool l = false;
    return l;
}

// Every control learns that a screen reader listens, then takes the names
// it kept while none did.
void arrived()
{
    // The walk over the controls happens once, however many requests follow. The flag is set
    // before the walk, so a control that asks screenReaderListening() during it hears yes, and a
    // nested call ends here.
    if (listening()) return;
    listening() = true;
    struct Walk {
        static void tell(Node& node)
        {
            node.screenReaderArrived();
            for (Node* child : node.children()) tell(*child);
        }
    };
    // Each form is told first, then its children, depth first; the report goes out when the last
    // control has been told.
    for (FormWindow* form : forms()) Walk::tell(*form);
    report::assistiveClientArrived();
}

// The accessibility API and COM, loaded the first time a screen reader (or
// any other assistive program) asks for an object: most runs have none, and
// the libraries cost start-up time and memory.
struct AccessibilityApi {
    // Each pointer stays null when its library or function is not found.
    decltype(&CreateStdAccessibleObject) systemObject = nullptr;
    decltype(&LresultFromObject) answer = nullptr;
    decltype(&AccessibleObjectFromWindow) windowObject = nullptr;
    decltype(&SysAllocStringLen) newString = nullptr;

    // All four or nothing: NamedObject calls newString and windowObject without testing them, so
    // answerObjectRequest makes no object until this holds.
    bool loaded() const
    {
        return systemObject != nullptr && answer != nullptr && windowObject != nullptr && newString != nullptr;
    }
};

const AccessibilityApi& accessibilityApi()
{
    // Filled by the first caller and kept for the run. A failed load is kept too: later requests
    // find loaded() false and go to the system without another try.
    static const AccessibilityApi api = [] {
        // The objects handed out are COM objects of this thread's.
        if (auto initialize = systemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx"))
            initialize(nullptr, COINIT_APARTMENTTHREADED);
        AccessibilityApi a;
        a.systemObject = systemFunction<decltype(a.systemObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
        a.answer = systemFunction<decltype(a.answer)>(L"oleacc.dll", "LresultFromObject");
        a.windowObject = systemFunction<decltype(a.windowObject)>(L"oleacc.dll", "AccessibleObjectFromWindow");
        a.newString = systemFunction<decltype(a.newString)>(L"oleaut32.dll", "SysAllocStringLen");
        return a;
    }();
    return api;
}

// A child id of 0 means the object itself. A variant of another type is not self, nor is it a
// drawn caption, so its question ends at the system's object.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The string made here belongs to the caller, who frees it. An empty text still gives a valid
// string of length 0 and S_OK; a null result means that memory ran out.
HRESULT copyOut(const std::wstring& text, BSTR* out)
{
    if (out == nullptr) return E_POINTER;
    *out = accessibilityApi().newString(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// For a caption that has no such text: S_FALSE with a null string is a success that says "none".
// The system's object cannot be asked instead, as it does not know the child id.
HRESULT nothing(BSTR* out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
}

// Serves for child ids, roles and states alike, all of them plain integers in a VARIANT, with
// nothing for the receiver to free.
VARIANT childVariant(LONG id)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// The system's object for the window, with our texts, read afresh at each
// request through the window's node: a screen reader keeps the object and
// asks again when told that a name changed, and a node that is gone answers
// nothing of ours.
//
// A window of the system's own (the error box's text) has no node: its name
// is given once, when the object is made.
class NamedObject final : public IAccessible {
public:
    NamedObject(IAccessible* system, HWND hwnd, HWND textsOwner, std::wstring fixedName = {})
        : system_(system), hwnd_(hwnd), textsOwner_(textsOwner), fixedName_(std::move(fixedName))
    {
    }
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
        // The system's list of children knows only windows: with captions
        // drawn on the window, a client counts and asks for the children
        // itself, by child id.
        if (iid == __uuidof(IEnumVARIANT) && drawnOn() != nullptr) {
            *out = nullptr;
            return E_NOINTERFACE;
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

    // IAccessible: the name and the description are ours, the captions drawn
    // on the window too; the rest is the system's.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (isSelf(child) && !fixedName_.empty()) return copyOut(fixedName_, name);
        if (const Node* node = texts(); isSelf(child) && node != nullptr && !node->accessibleName().empty())
            return copyOut(node->accessibleName(), name);
        if (const DrawnLabel* c = drawnChild(child)) return copyOut(c->spokenName(), name);
        return system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (const Node* node = texts(); isSelf(child) && node != nullptr && !node->accessibleDescription().empty())
            return copyOut(node->accessibleDescription(), description);
        if (const Node* c = drawnChild(child))
            return c->accessibleDescription().empty() ? nothing(description)
                                                      : copyOut(c->accessibleDescription(), description);
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return system_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override
    {
        const std::vector<Node*>* kids = drawnOn();
        if (kids == nullptr) return system_->get_accChildCount(n);
        if (n == nullptr) return E_POINTER;
        *n = static_cast<long>(kids->size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override
    {
        const std::vector<Node*>* kids = drawnOn();
        if (kids == nullptr) return system_->get_accChild(c, d);
        if (d == nullptr) return E_POINTER;
        *d = nullptr;
        Node* kid = childAt(*kids, c);
        if (kid == nullptr) return E_INVALIDARG;
        if (kid->drawnOnParent()) return S_FALSE;  // a simple element: the parent answers for it
        return accessibilityApi().windowObject(kid->hwnd(), static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                               reinterpret_cast<void**>(d));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override
    {
        if (drawnChild(c) != nullptr) return nothing(v);
        return system_->get_accValue(c, v);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* r) override
    {
        if (const Node* node = texts(); isSelf(c) && node != nullptr && node->isLink() && r != nullptr) {
            *r = childVariant(ROLE_SYSTEM_LINK);
            return S_OK;
        }
        if (drawnChild(c) != nullptr && r != nullptr) {
            *r = childVariant(ROLE_SYSTEM_STATICTEXT);
            return S_OK;
        }
        return system_->get_accRole(c, r);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override
    {
        if (const DrawnLabel* label = drawnChild(c); label != nullptr && s != nullptr) {
            LONG state = STATE_SYSTEM_READONLY;
            if (!label->isVisible()) state |= STATE_SYSTEM_INVISIBLE;
            if (!label->isEnabled()) state |= STATE_SYSTEM_UNAVAILABLE;
            *s = childVariant(state);
            return S_OK;
        }
        return system_->get_accState(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override
    {
        if (drawnChild(c) != nullptr) return nothing(h);
        return system_->get_accHelp(c, h);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override
    {
        if (drawnChild(c) != nullptr) return DISP_E_MEMBERNOTFOUND;
        return system_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override
    {
        if (const Node* node = texts(); isSelf(c) && node != nullptr && !node->keyboardShortcut().empty())
            return copyOut(node->keyboardShortcut(), k);
        if (drawnChild(c) != nullptr) return nothing(k);
        return system_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return system_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override { return system_->get_accSelection(s); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override
    {
        if (const Node* node = texts(); isSelf(c) && node != nullptr && node->isLink()) return copyOut(L"Jump", a);
        if (drawnChild(c) != nullptr) return nothing(a);
        return system_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override
    {
        if (drawnChild(c) != nullptr) return DISP_E_MEMBERNOTFOUND;
        return system_->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override
    {
        if (const DrawnLabel* label = drawnChild(c)) {
            if (x == nullptr || y == nullptr || w == nullptr || h == nullptr) return E_POINTER;
            RECT r = label->onScreen(label->layoutRect());
            MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
            *x = r.left;
            *y = r.top;
            *w = r.right - r.left;
            *h = r.bottom - r.top;
            return S_OK;
        }
        return system_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        const std::vector<Node*>* drawn = drawnOn();
        if (drawn == nullptr || end == nullptr) return system_->accNavigate(direction, start, end);
        const std::vector<Node*>& kids = *drawn;
        end->vt = VT_EMPTY;
        long at = -1;  // the position reached, from 0
        const auto n = static_cast<long>(kids.size());
        if (isSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD) at = 0;
            else if (direction == NAVDIR_LASTCHILD) at = n - 1;
            else return system_->accNavigate(direction, start, end);
        } else {
            if (childAt(kids, start) == nullptr) return E_INVALIDARG;
            const long from = start.lVal - 1;
            if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT) at = from + 1;
            else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT) at = from - 1;
            else return E_INVALIDARG;
        }
        if (at < 0 || at >= n) return S_FALSE;
        return asVariant(*kids[static_cast<std::size_t>(at)], at + 1, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override
    {
        POINT p{x, y};
        const std::vector<Node*>* drawn = drawnOn();
        if (c != nullptr && drawn != nullptr && ScreenToClient(hwnd_, &p)) {
            const std::vector<Node*>& kids = *drawn;
            for (std::size_t i = kids.size(); i-- > 0;) {
                if (!kids[i]->drawnOnParent()) continue;
                const auto* label = static_cast<const DrawnLabel*>(kids[i]);
                if (!label->shown()) continue;
                const RECT r = label->onScreen(label->layoutRect());
                if (PtInRect(&r, p)) {
                    *c = childVariant(static_cast<LONG>(i + 1));
                    // A window over the caption takes the point first.
                    const HWND over = ChildWindowFromPointEx(hwnd_, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
                    if (over == nullptr || over == hwnd_) return S_OK;
                    break;
                }
            }
        }
        return system_->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override
    {
        if (const Node* node = texts(); isSelf(c) && node != nullptr && node->isLink()) {
            // Asked from outside: the link is followed once this request is
            // answered, as a click would follow it.
            const HWND link = textsOwner_;
            plat::toolkit().post([link] {
                if (Node* n = Node::of(link); n != nullptr && n->isLink()) n->followLink();
            });
            return S_OK;
        }
        if (drawnChild(c) != nullptr) return DISP_E_MEMBERNOTFOUND;
        return system_->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return system_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return system_->put_accValue(c, v); }

private:
    // Private, so that Release alone can end the object.
    ~NamedObject() { system_->Release(); }

    const Node* texts() const { return Node::of(textsOwner_); }
    // The window's children in the order made, when captions are drawn on
    // it; nullptr when it has no such caption, and the system answers alone.
    const std::vector<Node*>* drawnOn() const;
    // The caption drawn on the window that child names, or nullptr.
    const DrawnLabel* drawnChild(const VARIANT& child) const;
    static Node* childAt(const std::vector<Node*>& kids, const VARIANT& id);
    static HRESULT asVariant(const Node& kid, long id, VARIANT* out);

    IAccessible* system_;
    HWND hwnd_;
    HWND textsOwner_;
    std::wstring fixedName_;
    // Starts at 1 for the maker, answerObjectRequest, which gives that reference up when it has
    // its answer.
    LONG references_ = 1;
};

// Out of the class's body, each once: every method asks them.
const std::vector<Node*>* NamedObject::drawnOn() const
{
    const Node* node = Node::of(hwnd_);
    if (node == nullptr) return nullptr;
    for (const Node* c : node->children())
        if (c->drawnOnParent()) return &node->children();
    return nullptr;
}

const DrawnLabel* NamedObject::drawnChild(const VARIANT& child) const
{
    const std::vector<Node*>* kids = isSelf(child) ? nullptr : drawnOn();
    const Node* kid = kids != nullptr ? childAt(*kids, child) : nullptr;
    return kid != nullptr && kid->drawnOnParent() ? static_cast<const DrawnLabel*>(kid) : nullptr;
}

Node* NamedObject::childAt(const std::vector<Node*>& kids, const VARIANT& id)
{
    if (id.vt != VT_I4 || id.lVal < 1 || id.lVal > static_cast<LONG>(kids.size())) return nullptr;
    return kids[static_cast<std::size_t>(id.lVal - 1)];
}

HRESULT NamedObject::asVariant(const Node& kid, long id, VARIANT* out)
{
    if (kid.drawnOnParent()) {
        *out = childVariant(id);
        return S_OK;
    }
    IDispatch* object = nullptr;
    const HRESULT hr = accessibilityApi().windowObject(kid.hwnd(), static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                                       reinterpret_cast<void**>(&object));
    if (FAILED(hr)) return hr;
    out->vt = VT_DISPATCH;
    out->pdispVal = object;
    return S_OK;
}

}  // namespace

bool screenReaderListening() { return listening(); }

void readScreenReaderSetting()
{
    BOOL running = FALSE;
    // A failed query counts as no screen reader, and a "no" never switches listening off.
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running) arrived();
}

namespace {

std::optional<LRESULT> answerWithNamedObject(HWND hwnd, HWND textsOwner, std::wstring fixedName, WPARAM wParam,
                                             LPARAM lParam)
{
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return std::nullopt;
    arrived();
    const AccessibilityApi& api = accessibilityApi();
    if (!api.loaded()) return std::nullopt;
    IAccessible* system = nullptr;
    if (FAILED(api.systemObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return std::nullopt;
    auto* named = new (std::nothrow) NamedObject(system, hwnd, textsOwner, std::move(fixedName));
    if (named == nullptr) {
        system->Release();
        return std::nullopt;
    }
    const LRESULT result = api.answer(__uuidof(IAccessible), wParam, named);
    named->Release();
    return result;
}

}  // namespace

std::optional<LRESULT> answerObjectRequest(HWND hwnd, HWND textsOwner, WPARAM wParam, LPARAM lParam)
{
    return answerWithNamedObject(hwnd, textsOwner, {}, wParam, lParam);
}

std::optional<LRESULT> answerObjectRequestNamed(HWND hwnd, const std::wstring& name, WPARAM wParam, LPARAM lParam)
{
    return answerWithNamedObject(hwnd, nullptr, name, wParam, lParam);
}

void announceNameChange(const Node& node)
{
    // The system announces a new window text for the window object, not for
    // the control's own (client) object, whose name this is.
    if (node.surface() == nullptr) return;  // no window yet, and no one to tell
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, node.surface(), OBJID_CLIENT, node.accessibleChildId());
}

void announceDescriptionChange(const Node& node)
{
    if (node.surface() == nullptr) return;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, node.surface(), OBJID_CLIENT, node.accessibleChildId());
}

}  // namespace plat::win32
