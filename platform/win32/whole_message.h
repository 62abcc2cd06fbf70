#pragma once

// The error box shows a text cut to fit the screen; a screen reader still
// hears the whole message. While one of these lives, the text window of a
// system dialog this thread makes (the box's) answers a screen reader's
// request for its object with the whole message as its name.

#include <windows.h>

#include <string>

namespace plat::win32 {

class WholeMessageForScreenReaders {
public:
    // shown: the text the box is given; whole: the message it stands for.
    WholeMessageForScreenReaders(std::wstring shown, std::wstring whole);
    ~WholeMessageForScreenReaders();
    WholeMessageForScreenReaders(const WholeMessageForScreenReaders&) = delete;
    WholeMessageForScreenReaders& operator=(const WholeMessageForScreenReaders&) = delete;

private:
    bool watching_ = false;
};

}  // namespace plat::win32
