#pragma once

// Text between our UTF-8 and the UTF-16 of the Win32 API.

#include <string>
#include <string_view>

namespace plat::win32 {

// UTF-8 to UTF-16; a byte that starts no valid character becomes U+FFFD.
std::wstring wide(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);
// One character as the UTF-16 units a keyboard delivers it in.
std::wstring unitsOf(char32_t c);

}  // namespace plat::win32
