// What the error box shows of a long message: the quoted text cut in the
// middle, the same on every desktop.

#include <gtest/gtest.h>

#include <string>

#include "platform/application.h"

namespace {

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

const std::string kEllipsis = "\u2026";
const std::string kTail = "' is not a valid floating point value.";

TEST(ErrorBoxShownText, AShortMessageIsShownWhole) {
    const std::string cases[] = {
        "'abc' is not a valid floating point value.",
        "Floating point overflow.",
        "'" + repeat("7", 200) + kTail,          // at the limit: whole
        "'" + repeat("ü", 200) + kTail,          // characters, not bytes, are counted
        "it's " + repeat("7", 500) + ".",        // one apostrophe quotes nothing
        "",
    };
    for (const std::string& text : cases) EXPECT_EQ(plat::errorBoxShownText(text), text) << text.substr(0, 60);
}

TEST(ErrorBoxShownText, ALongQuoteIsCutInTheMiddle) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        // One character over: the first 100 and the last 99 stay.
        {"'" + repeat("a", 101) + repeat("b", 100) + kTail, "'" + repeat("a", 100) + kEllipsis + repeat("b", 99) + kTail},
        // A megabyte pasted.
        {"'" + repeat("a", 1 << 19) + repeat("b", 1 << 19) + kTail,
         "'" + repeat("a", 100) + kEllipsis + repeat("b", 99) + kTail},
        // A UTF-8 sequence is never split.
        {"'" + repeat("ü", 150) + repeat("€", 150) + kTail, "'" + repeat("ü", 100) + kEllipsis + repeat("€", 99) + kTail},
        // Apostrophes typed in the text: the quote runs from the first to the last.
        {"''" + repeat("a", 150) + "'" + repeat("b", 150) + "'' is not a valid integer value.",
         "''" + repeat("a", 99) + kEllipsis + repeat("b", 98) + "'' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        const std::string shown = plat::errorBoxShownText(c.text);
        EXPECT_EQ(shown, c.shown) << c.text.substr(0, 60);
    }
}

}  // namespace
