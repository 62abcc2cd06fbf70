#include "platform/lowercase.h"

namespace plat {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The lower-case letter of c, or c when it has none in the ranges we know.
// Every letter here takes two bytes in UTF-8, upper case and lower.
char32_t lowerOf(char32_t c) {
    const auto pairedEven = [c](char32_t first, char32_t last) { return c >= first && c <= last && (c - first) % 2 == 0; };
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1, not the multiplication sign
    if (c == 0x130) return U'i';                               // capital I with dot above
    if (c == 0x178) return 0xFF;                               // capital Y with diaeresis
    if (pairedEven(0x100, 0x12E) || pairedEven(0x132, 0x136) || pairedEven(0x14A, 0x176)) return c + 1;
    if (pairedEven(0x139, 0x147) || pairedEven(0x179, 0x17D)) return c + 1;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (pairedEven(0x460, 0x480) || pairedEven(0x48A, 0x4BE) || pairedEven(0x4D0, 0x52E)) return c + 1;
    if (c == 0x4C0) return 0x4CF;
    if (pairedEven(0x4C1, 0x4CD)) return c + 1;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string lowercase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            appendUtf8(out, lowerOf(lead));
            ++i;
        } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < utf8.size() &&
                   isContinuation(static_cast<unsigned char>(utf8[i + 1]))) {
            const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            appendUtf8(out, lowerOf(c));
            i += 2;
        } else {
            out += utf8[i];  // longer characters have no capitals we know; their bytes pass as they are
            ++i;
        }
    }
    return out;
}

}  // namespace plat
