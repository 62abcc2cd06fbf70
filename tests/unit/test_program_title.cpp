// The title from the program file's name, the same on every desktop: lower
// case without the C library's locale.

#include <gtest/gtest.h>

#include "null_toolkit.h"
#include "platform/application.h"
#include "platform/lowercase.h"

namespace {

TEST(ProgramTitle, FromTheFileName) {
    nulltk::NullToolkit toolkit;
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\Programas\\VATREL.EXE", "Vatrel"},
        {"/usr/bin/vatrel", "vatrel"},
        {"ÉVORA.EXE", "Évora"},  // the first letter as it is, two bytes long
        {"/opt/SÃO.TOMÉ.exe", "São"},
        {"dir/ΑΘΗΝΑ", "Αθηνα"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::titleFromProgramPath(c.path), c.title) << c.path;
}

TEST(Lowercase, CapitalsBeyondAscii) {
    const struct {
        const char* text;
        const char* lower;
    } cases[] = {
        {"ABC xyz 123", "abc xyz 123"},
        {"ÀÉÎÕÜÇÑ", "àéîõüçñ"},
        {"×÷ß", "×÷ß"},            // no case: as they are
        {"ŁÓDŹ ŠĽŽ", "łódź šľž"},  // Latin Extended-A
        {"ΣΩ ЖЁ Ї", "σω жё ї"},    // Greek and Cyrillic
        {"\xC3(", "\xC3("},        // a byte that starts no valid character
        {"€ 中", "€ 中"},          // longer characters pass as they are
    };
    for (const auto& c : cases) EXPECT_EQ(plat::lowercase(c.text), c.lower) << c.text;
}

}  // namespace
