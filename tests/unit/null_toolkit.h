#pragma once

// A back end with no windows: each peer only keeps what it is told, and
// records what the platform layer asks of it, so that the rules the layer
// keeps for every back end can be tested without a desktop.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/back_end.h"

namespace nulltk {

// What a peer was asked to tell assistive technology.
struct Names {
    std::vector<std::string> given;      // first names, no news
    std::vector<std::string> changed;    // changed names, at once
    std::vector<std::string> announced;  // changed names, announced
    std::string description;             // the last description given
};

class NullToolkit : public plat::Toolkit {
public:
    NullToolkit();
    ~NullToolkit() override;

    std::unique_ptr<plat::FormPeer> createForm(plat::Form& owner, plat::Form::Frame frame) override;
    std::unique_ptr<plat::EditPeer> createEdit(plat::Edit& owner, plat::ControlPeer& parent) override;
    std::unique_ptr<plat::StaticTextPeer> createStaticText(plat::StaticText& owner, plat::ControlPeer& parent,
                                                           const std::string& caption) override;
    std::unique_ptr<plat::LabelPeer> createLabel(plat::Label& owner, plat::ControlPeer& parent,
                                                 const std::string& caption, bool bold) override;
    std::unique_ptr<plat::PanelPeer> createPanel(plat::Panel& owner, plat::ControlPeer& parent,
                                                 bool loweredBevel) override;
    std::unique_ptr<plat::GroupPeer> createGroupBox(plat::GroupBox& owner, plat::ControlPeer& parent,
                                                    const std::string& title) override;
    std::unique_ptr<plat::RadioGroupPeer> createRadioGroup(plat::RadioGroup& owner, plat::ControlPeer& parent,
                                                           const std::string& title,
                                                           const std::vector<std::string>& items) override;
    std::unique_ptr<plat::ComboBoxPeer> createComboBox(plat::ComboBox& owner, plat::ControlPeer& parent,
                                                       const std::vector<std::string>& items) override;
    std::unique_ptr<plat::SpeedButtonPeer> createSpeedButton(plat::SpeedButton& owner, plat::ControlPeer& parent,
                                                             const std::string& caption) override;
    void setProgramFont(const plat::Font&) override {}
    plat::SystemServices services() override;
    void post(std::function<void()> job) override { posted.push_back(std::move(job)); }
    plat::Input& input() override;
    bool assistiveClientListening() const override { return listening; }
    std::string decimalSeparator() override { return ","; }
    void onRegionalSettingsChange(std::function<void()>) override {}
    // No windows, so no events: the loop ends at once.
    int runEventLoop() override { return 0; }

    // Runs the jobs posted so far, and those they post, as an event loop does.
    void runPosted();

    // Whether an assistive program listens: as if one always did, unless a
    // test says otherwise.
    bool listening = true;
    // Every control made from now on fails to get its back-end half.
    bool failCreation = false;
    std::deque<std::function<void()>> posted;
    // What the error box does while it is up (nothing by default); a
    // modal loop runs posted jobs.
    std::function<void()> whileErrorBoxIsUp;
    std::vector<std::string> errorBoxes;
    // The texts put on the clipboard, in turn.
    std::vector<std::string> copied;
};

// What the peer of control was asked to tell assistive technology.
const Names& namesOf(const plat::Control& control);
// The entries the window's peer was given for its context menu.
const std::vector<std::string>& contextMenuOf(const plat::Form& window);
// How often the field's text was read from its peer.
int textReads(const plat::Edit& field);
// Sets the text of a field or a list's field as the user would, and reports
// it as its back end does: every change, the same text again too.
void typeText(plat::Control& field, const std::string& text);

}  // namespace nulltk
