// A field's change event runs only when its text differs from the one last
// reported or set by code, whatever its back end reports.

#include <gtest/gtest.h>

#include "null_toolkit.h"
#include "platform/controls.h"

namespace {

class ChangeReports : public ::testing::Test {
protected:
    nulltk::NullToolkit toolkit;
    plat::Form window;
};

TEST_F(ChangeReports, AFieldReportsOnlyATextThatDiffers) {
    auto* edit = new plat::Edit(window);
    edit->setInitialText("10");
    std::vector<std::string> seen;
    edit->onChange = [&] { seen.push_back(edit->text()); };
    // Each row: what the user leaves in the field, and whether it is news.
    const struct {
        const char* text;
        bool reported;
    } steps[] = {{"10", false}, {"100", true}, {"100", false}, {"10", true}, {"", true}, {"", false}};
    std::vector<std::string> expected;
    for (const auto& s : steps) {
        nulltk::typeText(*edit, s.text);
        if (s.reported) expected.push_back(s.text);
    }
    EXPECT_EQ(seen, expected);
}

// The back end is asked for the text once per change: the handler reads
// the text just reported.
TEST_F(ChangeReports, AKeystrokeReadsTheFieldOnce) {
    auto* edit = new plat::Edit(window);
    std::vector<std::string> seen;
    edit->onChange = [&] {
        seen.push_back(edit->text());
        seen.push_back(edit->text());
    };
    const int before = nulltk::textReads(*edit);
    nulltk::typeText(*edit, "146");
    EXPECT_EQ(nulltk::textReads(*edit) - before, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"146", "146"}));
}

TEST_F(ChangeReports, TextSetByCodeCountsAsReported) {
    auto* edit = new plat::Edit(window);
    int changes = 0;
    edit->onChange = [&] { ++changes; };
    edit->setText("5");  // differs: runs now
    EXPECT_EQ(changes, 1);
    edit->setText("5");  // the same: nothing
    nulltk::typeText(*edit, "5");
    EXPECT_EQ(changes, 1);
    edit->setInitialText("7");  // no event, but the new text is the one known
    nulltk::typeText(*edit, "7");
    EXPECT_EQ(changes, 1);
}

TEST_F(ChangeReports, AHandlerThatRewritesTheTextIsNotRunAgainForIt) {
    auto* edit = new plat::Edit(window);
    int changes = 0;
    // A field that clears itself, as the windows' fields do with a bad text.
    edit->onChange = [&] {
        ++changes;
        if (edit->text() == "x") edit->setText("");
    };
    nulltk::typeText(*edit, "x");
    EXPECT_EQ(changes, 2);  // "x", then "" set by the handler
    EXPECT_EQ(edit->text(), "");
    nulltk::typeText(*edit, "");  // the back end reports the text it now has
    EXPECT_EQ(changes, 2);
}

TEST_F(ChangeReports, TheListReportsOnlyATextThatDiffersAndForgetsItsEntry) {
    auto* list = new plat::ComboBox(window, {"RG-58", "RG-213"});
    int changes = 0;
    list->onChange = [&] { ++changes; };
    list->setItemIndex(1);
    nulltk::typeText(*list, "RG-213");  // the entry's own text: no edit
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(list->itemIndex(), 1);
    nulltk::typeText(*list, "RG-21");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->itemIndex(), -1);
    nulltk::typeText(*list, "RG-21");
    EXPECT_EQ(changes, 1);
    // Picking an entry shows its text, which later edits are compared with.
    toolkit.input().pickEntry(*list, 0);
    EXPECT_EQ(changes, 2);
    nulltk::typeText(*list, "RG-58");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list->itemIndex(), 0);
}

TEST_F(ChangeReports, AListClosedOnNothingShowsAgainWhatItShowedBefore) {
    auto* list = new plat::ComboBox(window, {"RG-58", "RG-213"});
    int changes = 0;
    list->onChange = [&] { ++changes; };
    nulltk::typeText(*list, "RG-5");
    // The open list shows an entry in the field on its way, then closes on none.
    static_cast<plat::ComboBoxPeer&>(list->peer()).showQuietly(1, "RG-213");
    plat::report::closedOnNothing(*list);
    EXPECT_EQ(list->text(), "RG-5");
    EXPECT_EQ(list->itemIndex(), -1);
    EXPECT_EQ(changes, 1);
}

}  // namespace
