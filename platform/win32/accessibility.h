#pragma once

// The names and descriptions that screen readers hear for our windows. The
// system's accessible object for each control answers everything (role,
// state, value, position, default action); ours stands in front of it for
// the name and the description only, when the control has been given them.

#include <windows.h>

#include <functional>
#include <string>

namespace plat::win32 {

// Makes hwnd answer the accessibility API's request for its object
// (WM_GETOBJECT) with this name, or description, where it is not empty. The
// texts can change at any time; the window keeps them until it is destroyed.
void nameForScreenReaders(HWND hwnd, const std::wstring& name);
void describeForScreenReaders(HWND hwnd, const std::wstring& description);

// Tells screen readers that hwnd's name changed.
void announceNameChange(HWND hwnd);

// Makes hwnd, a caption, a link while isLink says so: a screen reader hears
// a link and can follow it (its default action runs follow), and the mouse
// pointer over it is the hand.
void linkForScreenReaders(HWND hwnd, std::function<bool()> isLink, std::function<void()> follow);

}  // namespace plat::win32
