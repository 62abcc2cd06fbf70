#include "platform/controls.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/application.h"
#include "platform/back_end.h"

namespace plat {

// ---------------------------------------------------------------------------
// The back end in use

namespace {

Toolkit*& installedToolkit() {
    static Toolkit* t = nullptr;
    return t;
}

}  // namespace

Toolkit& toolkit() {
    Toolkit* t = installedToolkit();
    if (t == nullptr) throw std::logic_error("no platform back end is installed");
    return *t;
}

void setToolkit(Toolkit* t) { installedToolkit() = t; }

int Colour::luma() const { return (299 * red + 587 * green + 114 * blue) / 1000; }

bool Colour::isLight() const {
    // Rec. 601 luma at full precision: how bright the colour looks.
    return 299 * red + 587 * green + 114 * blue >= 128 * 1000;
}

void setProgramFont(const Font& font) { toolkit().setProgramFont(font); }

// ---------------------------------------------------------------------------
// Control

// The controls whose name changed since assistive technology was last told,
// and whether a job to tell it is posted.
struct NameAnnouncements {
    std::vector<Control*> changed;
    bool posted = false;
    bool waitingForErrorBox = false;

    static NameAnnouncements& pending() {
        static NameAnnouncements p;
        return p;
    }
    void add(Control& c) {
        if (std::find(changed.begin(), changed.end(), &c) == changed.end()) changed.push_back(&c);
        post();
    }
    void post() {
        if (posted) return;
        posted = true;
        toolkit().post([] { dispatch([] { pending().announce(); }); });
    }
    void announce() {
        posted = false;
        // An error box runs the event loop while the event that showed it is
        // not over yet: the names that event changed are told once the box
        // has closed, as one change each, or not at all when they are back
        // where they were.
        if (Application::instance().isShowingError()) {
            waitingForErrorBox = true;
            return;
        }
        for (Control* c : std::exchange(changed, {})) {
            if (c->accessibleName_ == c->announcedName_) continue;
            c->announcedName_ = c->accessibleName_;
            c->peer_->announceAccessibleName(c->accessibleName_);
        }
    }
    void errorBoxClosed() {
        if (!waitingForErrorBox) return;
        waitingForErrorBox = false;
        post();
    }
};

// The controls whose peers lack their current name or description: they
// changed while no assistive program listened.
struct UnheardNames {
    std::vector<Control*> controls;

    static UnheardNames& pending() {
        static UnheardNames p;
        return p;
    }
    void add(Control& c) {
        if (c.unheard_) return;
        c.unheard_ = true;
        controls.push_back(&c);
    }
    void remove(Control& c) {
        if (c.unheard_) std::erase(controls, &c);
    }
    // Given as first names: no one has heard the old ones.
    void give() {
        for (Control* c : std::exchange(controls, {})) {
            c->unheard_ = false;
            const std::string name = c->currentName();
            c->accessibleName_ = name;
            c->announcedName_ = name;
            c->named_ = true;
            c->peer_->setAccessibleName(name);
            if (!c->accessibleDescription_.empty()) c->peer_->setAccessibleDescription(c->accessibleDescription_);
        }
    }
};

// The fields whose text an assistive program set, to be reported once the
// request that set it has been answered: the program that asked waits for
// the answer, and an error box shown before it would keep it waiting, deaf
// to the box itself.
struct OutsideTexts {
    std::vector<Control*> fields;  // Edits only
    bool posted = false;

    static OutsideTexts& pending() {
        static OutsideTexts p;
        return p;
    }
    void add(Edit& edit) {
        if (std::find(fields.begin(), fields.end(), &edit) == fields.end()) fields.push_back(&edit);
        if (posted) return;
        posted = true;
        toolkit().post([] { dispatch([] { pending().tell(); }); });
    }
    void tell() {
        posted = false;
        for (Control* c : std::exchange(fields, {})) report::edited(static_cast<Edit&>(*c));
    }
};

namespace {

bool listened() { return toolkit().assistiveClientListening(); }

}  // namespace

void errorBoxClosed() noexcept {
    try {
        NameAnnouncements::pending().errorBoxClosed();
    } catch (...) {
        // No back end to post with: nothing can be announced anyway.
    }
}

Control::Control(Control* parent) : parent_(parent) {}

Control::~Control() {
    std::erase(NameAnnouncements::pending().changed, this);
    std::erase(OutsideTexts::pending().fields, this);
    UnheardNames::pending().remove(*this);
    // Children first: their back-end halves go before the one they sit on.
    while (!children_.empty()) children_.pop_back();
    peer_.reset();
}

void Control::attach(std::unique_ptr<ControlPeer> peer) {
    if (peer == nullptr) throw std::logic_error("the back end made no control");
    peer_ = std::move(peer);
    if (parent_ != nullptr) parent_->children_.emplace_back(this);
}

void Control::setName(const std::string& name) {
    name_ = name;
    peer_->setName(name);
}

Control* Control::find(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
        if (Control* found = child->find(name)) return found;
    }
    return nullptr;
}

void Control::place(int left, int top, int width, int height) { peer_->setGeometry({left, top, width, height}); }
Rect Control::rect() const { return peer_->geometry(); }
void Control::setVisible(bool visible) { peer_->setVisible(visible); }
bool Control::isVisible() const { return peer_->isVisible(); }
bool Control::isHidden() const { return peer_->isHidden(); }
void Control::setEnabled(bool enabled) { peer_->setEnabled(enabled); }
bool Control::isEnabled() const { return peer_->isEnabled(); }
bool Control::hasFocus() const { return peer_->hasFocus(); }
void Control::setHint(const std::string& hint) { peer_->setHint(hint); }
void Control::setTextColour(Colour colour) { peer_->setTextColour(colour); }
void Control::setUnderline(bool underline) { peer_->setUnderline(underline); }

void Control::setAccessibleName(const std::string& name) {
    if (name == accessibleName_ && !unheard_) return;
    accessibleName_ = name;
    if (!toldNow()) return;
    giveName(name);
}

void Control::nameChanged() {
    if (!toldNow()) return;
    const std::string name = currentName();
    if (name == accessibleName_ && !unheard_) return;
    accessibleName_ = name;
    giveName(name);
}

bool Control::toldNow() {
    if (listened()) return true;
    UnheardNames::pending().add(*this);
    return false;
}

void Control::giveName(const std::string& name) {
    if (unheard_) {
        // Listened to since, with no arrival reported: what the peer lacks
        // goes with this name.
        UnheardNames::pending().remove(*this);
        unheard_ = false;
        if (!accessibleDescription_.empty()) peer_->setAccessibleDescription(accessibleDescription_);
    }
    if (!named_) {
        named_ = true;
        announcedName_ = name;
        peer_->setAccessibleName(name);
        return;
    }
    peer_->changeAccessibleName(name);
    NameAnnouncements::pending().add(*this);
}

void Control::setAccessibleDescription(const std::string& description) {
    if (description == accessibleDescription_) return;
    accessibleDescription_ = description;
    if (!toldNow()) return;
    peer_->setAccessibleDescription(description);
}

// ---------------------------------------------------------------------------
// Form

Form::Form(Frame frame) : Control(nullptr) { attach(toolkit().createForm(*this, frame)); }

void Form::setCaption(const std::string& caption) { peerAs<FormPeer>().setCaption(caption); }
std::string Form::caption() const { return peerAs<FormPeer>().caption(); }
void Form::setClientSize(int width, int height) { peerAs<FormPeer>().setClientSize(width, height); }

void Form::setMainWindow(bool isMain) { peerAs<FormPeer>().setMainWindow(isMain); }

void Form::showModeless() { peerAs<FormPeer>().showModeless(); }
void Form::close() { peerAs<FormPeer>().close(); }

void Form::centreOverOnFirstShow(Form* owner) {
    peerAs<FormPeer>().centreOverOnFirstShow(owner != nullptr ? &owner->peerAs<FormPeer>() : nullptr);
}

void Form::placeOnFirstShow(int x, int y) { peerAs<FormPeer>().placeOnFirstShow(x, y); }

void Form::setClosesOnEscape(bool closes) {
    closesOnEscape_ = closes;
    peerAs<FormPeer>().setClosesOnEscape(closes);
}

void Form::setTabOrder(const std::vector<Control*>& order) {
    std::vector<ControlPeer*> peers;
    for (Control* c : order) peers.push_back(&c->peer());
    peerAs<FormPeer>().setTabOrder(peers);
}

void Form::setContextMenu(std::vector<MenuItem> items) {
    std::vector<std::string> captions;
    for (const MenuItem& item : items) captions.push_back(item.caption);
    menu_ = std::move(items);
    peerAs<FormPeer>().setContextMenu(captions);
}

// ---------------------------------------------------------------------------
// Edit

Edit::Edit(Control& parent) : Control(&parent) { attach(toolkit().createEdit(*this, parent.peer())); }

std::string Edit::text() const { return handling_ > 0 ? reported_ : peerAs<EditPeer>().text(); }

void Edit::setText(const std::string& text) {
    if (text == this->text()) return;
    setInitialText(text);  // shown with no event, and taken as reported
    runChange();           // runs now, before the caller goes on
}

void Edit::runChange() {
    // While its handler runs, the field's text is the one just reported or
    // set by code: the handler reads it without asking the back end again.
    ++handling_;
    dispatch(onChange);
    --handling_;
}

void Edit::setInitialText(const std::string& text) {
    peerAs<EditPeer>().setTextQuietly(text);
    reported_ = peerAs<EditPeer>().text();
}

// ---------------------------------------------------------------------------
// StaticText, Label

StaticText::StaticText(Control& parent, const std::string& caption) : Control(&parent) {
    attach(toolkit().createStaticText(*this, parent.peer(), caption));
}

std::string StaticText::caption() const { return peerAs<StaticTextPeer>().caption(); }

Label::Label(Control& parent, const std::string& caption, bool bold) : Control(&parent) {
    attach(toolkit().createLabel(*this, parent.peer(), caption, bold));
}

std::string Label::caption() const { return peerAs<LabelPeer>().caption(); }

void Label::setCaption(const std::string& caption) {
    peerAs<LabelPeer>().setCaption(caption);
    if (readWith_ != nullptr) nameChanged();
}

void Label::readWith(const Control& caption) {
    readWith_ = &caption;
    nameChanged();
}

std::string Label::currentName() const {
    if (readWith_ == nullptr) return Control::currentName();
    std::string fixed = readWith_->caption();
    // Blanks at the ends of either caption are layout, not words.
    auto trimmed = [](const std::string& t) {
        const auto first = t.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(' ') - first + 1);
    };
    const std::string own = trimmed(caption());
    fixed = trimmed(fixed);
    return own.empty() ? fixed : fixed.empty() ? own : fixed + " " + own;
}

// ---------------------------------------------------------------------------
// Panel, GroupBox

Panel::Panel(Control& parent, bool loweredBevel) : Control(&parent) {
    attach(toolkit().createPanel(*this, parent.peer(), loweredBevel));
}

void Panel::setBackground(Colour colour) { peerAs<PanelPeer>().setBackground(colour); }

GroupBox::GroupBox(Control& parent, const std::string& title) : Control(&parent), title_(title) {
    attach(toolkit().createGroupBox(*this, parent.peer(), title));
}

// ---------------------------------------------------------------------------
// RadioGroup

RadioGroup::RadioGroup(Control& parent, const std::string& title, const std::vector<std::string>& items)
    : Control(&parent), title_(title), items_(items), count_(static_cast<int>(items.size())) {
    attach(toolkit().createRadioGroup(*this, parent.peer(), title, items));
}

int RadioGroup::itemIndex() const { return index_; }

std::string RadioGroup::item(int index) const {
    return index >= 0 && index < count_ ? items_[static_cast<std::size_t>(index)] : std::string();
}
int RadioGroup::count() const { return count_; }

void RadioGroup::setItemIndex(int index) {
    if (index < -1 || index >= count_) index = -1;
    if (index == index_) return;
    index_ = index;
    peerAs<RadioGroupPeer>().checkQuietly(index);
}

// ---------------------------------------------------------------------------
// ComboBox

ComboBox::ComboBox(Control& parent, const std::vector<std::string>& items) : Control(&parent), items_(items) {
    attach(toolkit().createComboBox(*this, parent.peer(), items));
}

int ComboBox::itemIndex() const { return index_; }
int ComboBox::count() const { return static_cast<int>(items_.size()); }
std::string ComboBox::text() const { return peerAs<ComboBoxPeer>().text(); }

void ComboBox::setItemIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    if (index == index_) return;
    show(index, index >= 0 ? items_[static_cast<std::size_t>(index)] : std::string());
}

void ComboBox::setInitialText(const std::string& text) { show(-1, text); }

void ComboBox::show(int index, const std::string& text) {
    index_ = index;
    peerAs<ComboBoxPeer>().showQuietly(index, text);
    reported_ = this->text();
}

// ---------------------------------------------------------------------------
// SpeedButton

SpeedButton::SpeedButton(Control& parent, const std::string& caption) : Control(&parent), caption_(caption) {
    attach(toolkit().createSpeedButton(*this, parent.peer(), caption));
}

void SpeedButton::setAccessKey(char key) {
    accessKey_ = key;
    peerAs<SpeedButtonPeer>().setAccessKey(key);
}

// ---------------------------------------------------------------------------
// The keyboard across a window

namespace {

Handler& helpCommand() {
    static Handler help;
    return help;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void setHelpCommand(Handler help) { helpCommand() = std::move(help); }

std::string captionWithAccessKey(const std::string& caption, char key) {
    std::string marked;
    bool keyMarked = key == 0;
    for (const char c : caption) {
        if (c == '&') {
            marked += "&&";
            continue;
        }
        if (!keyMarked && upperAscii(c) == upperAscii(key)) {
            marked += '&';
            keyMarked = true;
        }
        marked += c;
    }
    return marked;
}

std::string accessKeyName(char key) { return std::string("Alt+") + upperAscii(key); }

// ---------------------------------------------------------------------------
// RadioGroup's items

std::vector<Rect> radioItemPlaces(int width, int height, int titleHeight, int count) {
    std::vector<Rect> places;
    if (count <= 0) return places;
    const int room = std::max(height - titleHeight - 5, 0);
    const int itemHeight = room / count;
    const int firstTop = titleHeight + 1 + (room % count) / 2;
    const int itemWidth = std::max(width - 10, 0);
    for (int i = 0; i < count; ++i) places.push_back({8, firstTop + i * itemHeight, itemWidth, itemHeight});
    return places;
}

// ---------------------------------------------------------------------------
// What the back end reports

namespace report {

void chosen(Form& window, int index) {
    if (index < 0 || index >= static_cast<int>(window.menu_.size())) return;
    // A copy: the handler may give the window another menu.
    const Handler onChoose = window.menu_[static_cast<std::size_t>(index)].onChoose;
    dispatch(onChoose);
}

void edited(Edit& edit) {
    // An edit that leaves the text as it was (a paste of the same text, a
    // refused key) is no change.
    std::string now = edit.peerAs<EditPeer>().text();
    if (now == edit.reported_) return;
    edit.reported_ = std::move(now);
    edit.runChange();
}

void setFromOutside(Edit& edit) { OutsideTexts::pending().add(edit); }

bool hasKeyFilter(const Edit& edit) { return static_cast<bool>(edit.onKeyPress); }

std::optional<std::u32string> typed(Edit& edit, const std::u32string& characters) {
    std::u32string kept;
    bool altered = false;
    for (const char32_t c : characters) {
        char32_t key = c;
        bool filtered = false;
        dispatch([&] {
            if (edit.onKeyPress) edit.onKeyPress(key);
            filtered = true;
        });
        if (!filtered) {
            altered = true;  // the filter failed; its error has been shown
        } else if (key == 0) {
            Application::instance().beep();
            altered = true;
        } else {
            altered = altered || key != c;
            kept += key;
        }
    }
    if (!altered) return std::nullopt;
    return kept;
}

void clicked(StaticText& text) { dispatch(text.onClick); }

void clicked(SpeedButton& button) { dispatch(button.onClick); }

bool captionKeyPressed(StaticText& text, Keystroke::Name key) {
    // A caption that runs something when clicked is a link: the keys that
    // press a button follow it.
    if (!text.onClick || (key != Keystroke::Name::Enter && key != Keystroke::Name::Space)) return false;
    dispatch(text.onClick);
    return true;
}

bool windowKeyPressed(Form& window, WindowKey key) {
    switch (key) {
    case WindowKey::F1:
        if (!helpCommand()) return false;
        dispatch(helpCommand());
        return true;
    case WindowKey::Escape:
        if (!window.closesOnEscape_) return false;
        dispatch([&window] { window.close(); });
        return true;
    }
    return false;
}

bool accessKeyPressed(SpeedButton& button) {
    // As a click would: only a button the user can see and use. The focus
    // stays where it is, as it does when the button is clicked.
    if (button.accessKey() == 0 || !button.isVisible() || !button.isEnabled()) return false;
    dispatch(button.onClick);
    return true;
}

void itemChecked(RadioGroup& group, int index) {
    if (index == group.index_) return;
    group.index_ = index;
    dispatch(group.onClick);
}

void picked(ComboBox& list, int index) {
    // Picking the entry that is already current leaves the text to us.
    const bool entry = index >= 0 && index < list.count();
    list.show(index, entry ? list.items_[static_cast<std::size_t>(index)] : std::string());
    dispatch(list.onChange);
}

void edited(ComboBox& list) {
    std::string now = list.text();
    if (now == list.reported_) return;  // an edit that left the text as it was
    list.reported_ = std::move(now);
    list.index_ = -1;  // what is typed stays; no entry is selected any more
    dispatch(list.onChange);
}

void closedOnNothing(ComboBox& list) { list.peerAs<ComboBoxPeer>().showQuietly(list.index_, list.reported_); }

void assistiveClientArrived() {
    dispatch([] { UnheardNames::pending().give(); });
}

}  // namespace report

}  // namespace plat
