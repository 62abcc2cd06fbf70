#pragma once

// What the Win32 back end's parts share: the program instance, its window
// classes, the program font at each dpi and the forms that exist.

#include <windows.h>

#include <string>
#include <vector>

#include "platform/types.h"

namespace plat::win32 {

class FormWindow;

HINSTANCE programInstance();

// Our window classes: forms with the program icon, dialog forms without
// one, and the windows that hold other controls.
inline constexpr const wchar_t* kFormClass = L"VatrelForm";
inline constexpr const wchar_t* kDialogClass = L"VatrelDialog";
inline constexpr const wchar_t* kContainerClass = L"VatrelContainer";

// The program font at dpi, bold or underlined as asked; kept for the
// program's lifetime.
HFONT programFont(int dpi, bool bold, bool underline);
// The caption's size in pixels when drawn in font.
SIZE textExtent(const std::wstring& text, HFONT font);

// Every form that exists, in the order made; the main window among them.
std::vector<FormWindow*>& forms();
FormWindow* mainForm();

COLORREF colorRef(Colour c);

// The window's whole text.
std::wstring windowText(HWND hwnd);

// Function name of the system library, loaded now if it is not yet; nullptr
// when either is missing. For what most runs never need.
template <typename F>
F systemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module != nullptr ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Whether the controls draw with the desktop's visual style.
bool themed();

}  // namespace plat::win32
