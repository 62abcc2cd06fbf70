#pragma once

// Lower case without the C library's locale: the same letters on every
// desktop, whatever the user's settings.

#include <string>
#include <string_view>

namespace plat {

// The UTF-8 text with its capitals in lower case: ASCII, the accented Latin
// letters (Latin-1 and Latin Extended-A), Greek and Cyrillic. Anything else,
// and a byte that starts no valid character, is kept as it is.
std::string lowercase(std::string_view utf8);

}  // namespace plat
