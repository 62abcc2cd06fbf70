#pragma once

// What the conformance suite needs to see of a back end beyond the platform
// interface: the announcements a screen reader receives when an accessible
// name changes, and where a window really is on the screen. Each back end
// answers in its own file (qt/probe.cpp, win32/probe.cpp), which also starts
// the test program with that back end installed; every check lives in
// contract.cpp, written once for both.

#include <string>

#include "platform/controls.h"
#include "platform/types.h"

namespace conformance {

class Probe {
public:
    virtual ~Probe() = default;
    // How many name changes the desktop's accessibility interface announced
    // for the control since the count was last cleared.
    virtual int announcements(const plat::Control& control) const = 0;
    virtual void clearAnnouncements() = 0;
    // A screen reader starts listening to the program, as one does when it
    // starts: it asks the desktop's accessibility interface for the program.
    virtual void screenReaderArrives() = 0;
    // The control's name as a screen reader reads it through that interface.
    virtual std::string nameHeard(const plat::Control& control) const = 0;
    // The keystroke that interface reports as the control's keyboard
    // shortcut; empty for none.
    virtual std::string shortcutHeard(const plat::Control& control) const = 0;
    // The window's outer frame, title bar and borders included, in screen
    // pixels.
    virtual plat::Rect frame(const plat::Form& window) const = 0;
    // The part of the screen that windows may take.
    virtual plat::Rect workArea() const = 0;
};

// The back end's probe, ready once main() has installed the back end.
Probe& probe();

}  // namespace conformance
