#pragma once

// What screen readers hear of our windows. The system's accessible object
// for each window answers everything (role, state, value, position, default
// action); ours stands in front of it for the name and the description the
// control was given, for a link, and for the captions drawn on a window,
// which have no window of their own: the window's object answers for each
// as a child element.

#include <windows.h>

#include <optional>
#include <string>

namespace plat::win32 {

class Node;

// Whether an assistive program listens to this program now: one has asked
// one of our windows for its object, or the system says a screen reader
// runs.
bool screenReaderListening();
// Reads the system's word on a screen reader: at start-up, and when the
// system announces that it changed (WM_SETTINGCHANGE).
void readScreenReaderSetting();

// The answer to WM_GETOBJECT sent to hwnd, whose names are those of the
// node of textsOwner (the window itself, or the list a list's own field
// belongs to); nothing leaves the request to the system. The first request
// for a window's own object tells the controls that a screen reader
// listens, before it is answered, so the answer carries the names as they
// are now.
std::optional<LRESULT> answerObjectRequest(HWND hwnd, HWND textsOwner, WPARAM wParam, LPARAM lParam);
// The same for a window that is not ours (a text in the system's error box),
// named name: the system's object for it, with that name.
std::optional<LRESULT> answerObjectRequestNamed(HWND hwnd, const std::wstring& name, WPARAM wParam, LPARAM lParam);

// Tells screen readers that the node's name, or description, changed.
void announceNameChange(const Node& node);
void announceDescriptionChange(const Node& node);

}  // namespace plat::win32
