/*
 * A toolkit without a desktop, whose peers keep only what the tests read back and ignore many
 * other calls. Constructing it registers it with plat, and the controls made afterwards get their
 * peers from its create methods, which share one helper that can be told to fail. Text typed by a
 * test goes through a peer's back-end object, is stored there and is then reported to the owning
 * control. The functions at the end reach peers through unchecked casts, so they may be used only
 * on controls whose peers were made here.
 */
#include "null_toolkit.h"

#include <stdexcept>

namespace nulltk {

namespace {

// What the tests reach through a peer's back-end object.
class NullPeer {
public:
    virtual ~NullPeer() = default;
    // The user sets the text of a field or a list's field; its back end
    // reports every change, the same text again too.
    virtual void typed(const std::string&) {}
    // Filled by the accessible-name methods of Kept and read through namesOf.
    Names names;
};

// What every peer keeps, whatever control it stands for.
template <typename Peer>
class Kept : public Peer, public NullPeer {
public:
    void setName(const std::string&) override {}
    void setGeometry(const plat::Rect& r) override { rect_ = r; }
    plat::Rect geometry() const override { return rect_; }
    // The flag is stored inverted, so a new peer counts as visible. Only the peer's own flag is
    // kept; a hidden parent does not change the answer.
    void setVisible(bool visible) override { hidden_ = !visible; }
    bool isVisible() const override { return !hidden_; }
    bool isHidden() const override { return hidden_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }
    bool hasFocus() const override { return false; }
    void setHint(const std::string&) override {}
    void setTextColour(plat::Colour) override {}
    void setUnderline(bool) override {}
    // Giving, changing and announcing a name append to separate lists, so a test can tell which
    // way a name arrived, how often and in what order within each list. The description keeps just
    // the latest text.
    void setAccessibleName(const std::string& name) override { names.given.push_back(name); }
    void changeAccessibleName(const std::string& name) override { names.changed.push_back(name); }
    void announceAccessibleName(const std::string& name) override { names.announced.push_back(name); }
    void setAccessibleDescription(const std::string& description) override { names.description = description; }
    // The cast to NullPeer has to come before the conversion to void*. With two bases, the
    // NullPeer part may lie at another address than the whole object, and the readers below cast
    // the pointer straight back to NullPeer*.
    void* backEndObject() override { return static_cast<NullPeer*>(this); }

private:
    plat::Rect rect_;
    bool hidden_ = false;
    bool enabled_ = true;
};

class NullForm : public Kept<plat::FormPeer> {
public:
    void setCaption(const std::string& caption) override { caption_ = caption; }
    std::string caption() const override { return caption_; }
    void setClientSize(int, int) override {}
    void setMainWindow(bool) override {}
    void showModeless() override {}
    void close() override {}
    void centreOverOnFirstShow(plat::FormPeer*) override {}
    void placeOnFirstShow(int, int) override {}
    void setTabOrder(const std::vector<plat::ControlPeer*>&) override {}
    void setContextMenu(const std::vector<std::string>& captions) override { menu = captions; }
    void setClosesOnEscape(bool) override {}
    std::vector<std::string> menu;

private:
    std::string caption_;
};

class NullEdit : public Kept<plat::EditPeer> {
public:
    explicit NullEdit(plat::Edit& owner) : owner_(owner) {}
    std::string text() const override {
        // Counts each request for the text made through the peer, which is why the counter is
        // mutable. Setting or typing text does not touch it.
        ++reads;
        return text_;
    }
    mutable int reads = 0;
    // Stores without a report, so the owner hears nothing from here; typed is the path that tells
    // it.
    void setTextQuietly(const std::string& text) override { text_ = text; }
    void typed(const std::string& text) override {
        // The text is stored before the report, so a handler that asks for it during the report
        // gets the new one. There is no comparison with the old text, so typing the same text is
        // reported again.
        text_ = text;
        plat::report::edited(owner_);
    }

private:
    plat::Edit& owner_;
    std::string text_;
};

class NullCaption : public Kept<plat::StaticTextPeer> {
public:
    explicit NullCaption(std::string caption) : caption_(std::move(caption)) {}
    std::string caption() const override { return caption_; }

private:
    std::string caption_;
};

class NullLabel : public Kept<plat::LabelPeer> {
public:
    explicit NullLabel(std::string caption) : caption_(std::move(caption)) {}
    std::string caption() const override { return caption_; }
    void setCaption(const std::string& caption) override { caption_ = caption; }

private:
    std::string caption_;
};

class NullPanel : public Kept<plat::PanelPeer> {
public:
    void setBackground(plat::Colour) override {}
};

class NullGroup : public Kept<plat::GroupPeer> {};

class NullRadioGroup : public Kept<plat::RadioGroupPeer> {
public:
    // The checked index is not kept, so a test cannot read the selection back from this peer.
    void checkQuietly(int) override {}
};

class NullList : public Kept<plat::ComboBoxPeer> {
public:
    explicit NullList(plat::ComboBox& owner) : owner_(owner) {}
    std::string text() const override { return text_; }
    // The index is dropped and only the shown text is kept, which is what text() returns
    // afterwards.
    void showQuietly(int, const std::string& text) override { text_ = text; }
    void typed(const std::string& text) override {
        // Stored first and reported second, as in NullEdit, so that handlers see the new text.
        text_ = text;
        plat::report::edited(owner_);
    }

private:
    plat::ComboBox& owner_;
    std::string text_;
};

class NullButton : public Kept<plat::SpeedButtonPeer> {
public:
    void setAccessKey(char) override {}
};

// Only choosing a radio item or a list entry has an effect here, and it goes directly to plat's
// reports without touching the peer. The other gestures do nothing; tests enter text through
// typeText.
class NullInput : public plat::Input {
public:
    void typeCharacter(plat::Control&, char32_t) override {}
    void pressKey(plat::Control&, plat::Key) override {}
    void replaceText(plat::Control&, const std::string&) override {}
    void clickItem(plat::RadioGroup& group, int index) override { plat::report::itemChecked(group, index); }
    void pickEntry(plat::ComboBox& list, int index) override { plat::report::picked(list, index); }
    void click(plat::Control&) override {}
    void closeWindow(plat::Form&) override {}
    void pressInWindow(plat::Form&, plat::Keystroke) override {}
    void processEvents() override {}
};

template <typename P, typename... Args>
std::unique_ptr<P> made(const NullToolkit& t, Args&&... args) {
    // The check comes before the construction, so with failCreation set every create method throws
    // and no peer is left behind. Forwarding keeps an owner argument a reference to the caller's
    // control, which NullEdit and NullList store; that control must outlive any report its peer
    // makes.
    if (t.failCreation) throw std::runtime_error("the desktop could not make the control");
    return std::make_unique<P>(std::forward<Args>(args)...);
}

}  // namespace

NullToolkit::NullToolkit() {
    plat::setToolkit(this);
    // Replaces services left by an earlier toolkit with empty ones. A test that needs the
    // recorders has to install the result of services() itself.
    plat::Application::instance().setServices({});
}

// Unregisters the toolkit so that plat does not keep a pointer to a destroyed object.
NullToolkit::~NullToolkit() { plat::setToolkit(nullptr); }

std::unique_ptr<plat::FormPeer> NullToolkit::createForm(plat::Form&, plat::Form::Frame) {
    return made<NullForm>(*this);
}
std::unique_ptr<plat::EditPeer> NullToolkit::createEdit(plat::Edit& owner, plat::ControlPeer&) {
    // Only edits and combo boxes receive their owner, because only their peers report changes back
    // to it.
    return made<NullEdit>(*this, owner);
}
std::unique_ptr<plat::StaticTextPeer> NullToolkit::createStaticText(plat::StaticText&, plat::ControlPeer&,
                                                                    const std::string& caption) {
    return made<NullCaption>(*this, caption);
}
std::unique_ptr<plat::LabelPeer> NullToolkit::createLabel(plat::Label&, plat::ControlPeer&, const std::string& caption,
                                                          bool) {
    return made<NullLabel>(*this, caption);
}
std::unique_ptr<plat::PanelPeer> NullToolkit::createPanel(plat::Panel&, plat::ControlPeer&, bool) {
    return made<NullPanel>(*this);
}
std::unique_ptr<plat::GroupPeer> NullToolkit::createGroupBox(plat::GroupBox&, plat::ControlPeer&, const std::string&) {
    return made<NullGroup>(*this);
}
std::unique_ptr<plat::RadioGroupPeer> NullToolkit::createRadioGroup(plat::RadioGroup&, plat::ControlPeer&,
                                                                    const std::string&,
                                                                    const std::vector<std::string>&) {
    return made<NullRadioGroup>(*this);
}
std::unique_ptr<plat::ComboBoxPeer> NullToolkit::createComboBox(plat::ComboBox& owner, plat::ControlPeer&,
                                                                const std::vector<std::string>&) {
    return made<NullList>(*this, owner);
}
std::unique_ptr<plat::SpeedButtonPeer> NullToolkit::createSpeedButton(plat::SpeedButton&, plat::ControlPeer&,
                                                                      const std::string&) {
    return made<NullButton>(*this);
}

// The recorders capture this toolkit, so the returned services must not be called after it is
// destroyed. The two services in the middle do nothing.
plat::SystemServices NullToolkit::services() {
    return {[this](const std::string&, const std::string& text) {
                // The text is recorded before the hook runs, so the hook already finds it in
                // errorBoxes. The hook stands for whatever happens while the box is open; the test
                // for an empty function is needed because calling one throws.
                errorBoxes.push_back(text);
                if (whileErrorBoxIsUp) whileErrorBoxIsUp();
            },
            [] {}, [](const std::string&) {}, [this](const std::string& text) { copied.push_back(text); }};
}

plat::Input& NullToolkit::input() {
    // One object serves every toolkit instance, which works because NullInput has no state of its
    // own.
    static NullInput input;
    return input;
}

void NullToolkit::runPosted() {
    while (!posted.empty()) {
        // The job is moved out and removed before it runs, so it may post further jobs without
        // disturbing the one in progress. Those run in this same loop, in queue order, so a job
        // that always posts itself again would keep it from ending. If a job throws, it is already
        // gone and the later ones stay queued.
        std::function<void()> job = std::move(posted.front());
        posted.pop_front();
        job();
    }
}

// The reference points into the peer, so it is valid only while the control keeps that peer.
const Names& namesOf(const plat::Control& control) {
    return static_cast<NullPeer*>(control.peer().backEndObject())->names;
}

// NullForm adds its menu to the plat interface, hence the two downcasts; the window's peer must
// come from createForm above. The list holds the captions of the latest setContextMenu call.
const std::vector<std::string>& contextMenuOf(const plat::Form& window) {
    return static_cast<NullForm&>(static_cast<plat::FormPeer&>(window.peer())).menu;
}

// The count runs from the peer's creation and is never reset, so a test interested in one action
// compares the values before and after it.
int textReads(const plat::Edit& field) {
    return static_cast<NullEdit&>(static_cast<plat::EditPeer&>(field.peer())).reads;
}

// Has an effect only on edits and combo boxes, whose peers override typed; on other controls the
// base version does nothing.
void typeText(plat::Control& field, const std::string& text) {
    static_cast<NullPeer*>(field.peer().backEndObject())->typed(text);
}

}  // namespace nulltk
