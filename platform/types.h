#pragma once

// Values the windows describe themselves with, in the platform's own terms:
// rectangles in pixels at 96 dpi, colours, fonts.

#include <cstdint>
#include <string>

namespace plat {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A colour of our own, as red, green and blue from 0 to 255.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
    // How bright the colour looks, from 0 to 255 (Rec. 601 luma).
    int luma() const;
    // Whether black text reads on it better than white.
    bool isLight() const;
};

// A font: its face and height in pixels at 96 dpi, bold, underlined.
struct Font {
    std::string face;
    int pixelSize = 0;
    bool bold = false;
    bool underline = false;
};

}  // namespace plat
