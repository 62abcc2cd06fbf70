#pragma once

// The size a label takes for its caption, measured once per distinct text.
// Measuring lays the whole text out (shaping it glyph by glyph), which was
// most of what writing a result cost on every keystroke; and the results
// keep coming back to the texts they showed a moment before.

class QLabel;
class QSize;

namespace plat::qt {

// How many texts are remembered; the least recently used goes first. A
// session shows a few hundred distinct results at most.
inline constexpr int kCaptionSizesKept = 512;

// The size Qt's sizeHint gives a label set up for a caption (plain text,
// no wrap, no frame or indent), laid out once: sizeHint lays the text out
// three times, for its minimum size too.
QSize captionSize(QLabel& label);

// Resizes the label, from its left top corner, to the size adjustSize would
// give it for its caption, measuring only a text not met before in its font
// at its scale. For the labels the program sets up for its captions (plain
// text, no margin or indent, left top alignment, no wrap), whose size
// follows from the text, the font and the scale alone.
void fitToCaption(QLabel& label);

// Forgets every size measured: the program's font changed, or fonts were
// added to or removed from the system.
void forgetCaptionSizes();

// How many sizes are remembered now.
int captionSizesKnown();

}  // namespace plat::qt
