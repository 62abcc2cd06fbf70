/*
 * Each conversion asks the system for the result's length, then fills a string of exactly that
 * size.
 */
#include "platform/win32/text.h"

#include <windows.h>

#include <climits>

namespace plat::win32 {

namespace {

// The system takes lengths as int, so longer text is cut at INT_MAX.
int lengthAsInt(std::size_t n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

}  // namespace

std::wstring wide(std::string_view utf8)
{
    // The system call fails on a zero length, so empty text returns early.
    if (utf8.empty()) return {};
    const int n = lengthAsInt(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, out.data(), units);
    return out;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty()) return {};
    const int n = lengthAsInt(utf16.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring unitsOf(char32_t c)
{
    if (c < 0x10000) return std::wstring(1, static_cast<wchar_t>(c));
    // U+1F600 leaves v = 0xF600, whose top bits 0x3D give 0xD83D and low ten bits 0x200 give
    // 0xDE00.
    const char32_t v = c - 0x10000;
    return {static_cast<wchar_t>(0xD800 + (v >> 10)), static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
}

}  // namespace plat::win32
