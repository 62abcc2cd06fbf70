// How a caption marks its access key for the desktops, and how the key is
// named to the user: the same on every desktop.

#include <gtest/gtest.h>

#include "platform/controls.h"

namespace {

TEST(AccessKeys, TheCaptionMarksTheFirstLetterThatIsTheKey) {
    const struct {
        const char* caption;
        char key;
        const char* marked;
    } cases[] = {
        {"Aceita", 'A', "&Aceita"},
        {"Ajuda", 'J', "A&juda"},       // a letter inside the word, either case
        {"Cancela", 'a', "C&ancela"},   // the first one only
        {"Sobre...", 's', "&Sobre..."},
        {"R & D", 'D', "R && &D"},      // the caption's own "&" shows as one
        {"R & D", 0, "R && D"},         // no key: nothing marked
        {"Ajuda", 'X', "Ajuda"},        // a key the caption lacks marks nothing
        {"1/4 de onda", '4', "1/&4 de onda"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::captionWithAccessKey(c.caption, c.key), c.marked) << c.caption;
}

TEST(AccessKeys, TheKeyIsNamedWithAltAndACapital) {
    EXPECT_EQ(plat::accessKeyName('A'), "Alt+A");
    EXPECT_EQ(plat::accessKeyName('j'), "Alt+J");
    EXPECT_EQ(plat::accessKeyName('4'), "Alt+4");
}

}  // namespace
