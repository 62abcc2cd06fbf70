// A changed accessible name is announced once the event that changed it is
// over, once, and only if it differs from the last one announced; with no
// assistive program listening, names are kept and given when one arrives.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "null_toolkit.h"
#include "platform/application.h"
#include "platform/controls.h"

namespace {

using Names = std::vector<std::string>;

class NameAnnouncements : public ::testing::Test {
protected:
    NameAnnouncements() {
        result = new plat::Label(window, "");
        result->setAccessibleName("1,00");
    }
    nulltk::NullToolkit toolkit;
    plat::Form window;
    plat::Label* result;
};

TEST_F(NameAnnouncements, TheFirstNameIsGivenAtOnceAndAnnouncesNothing) {
    EXPECT_EQ(nulltk::namesOf(*result).given, Names{"1,00"});
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
}

TEST_F(NameAnnouncements, AChangeIsAnnouncedAfterTheEventWhereItEnded) {
    result->setAccessibleName("");
    result->setAccessibleName("2,00");
    // Readable at once where the desktop can do that quietly; announced not
    // during the event but after it.
    EXPECT_EQ(nulltk::namesOf(*result).changed, (Names{"", "2,00"}));
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{"2,00"});
}

TEST_F(NameAnnouncements, AChangeUndoneInTheSameEventAnnouncesNothing) {
    result->setAccessibleName("");
    result->setAccessibleName("1,00");
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
}

TEST_F(NameAnnouncements, OneJobServesEveryControlChangedInTheEvent) {
    auto* other = new plat::Label(window, "");
    other->setAccessibleName("3 W");
    other->setAccessibleName("4 W");
    result->setAccessibleName("2,00");
    EXPECT_EQ(toolkit.posted.size(), 1u);
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*other).announced, Names{"4 W"});
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{"2,00"});
}

TEST_F(NameAnnouncements, AnErrorBoxInTheMiddleOfAnEventDoesNotSplitIt) {
    // The keystroke clears the result, fails and shows the error box, whose
    // modal loop runs what is posted; once it closes, the keystroke writes
    // the result again as it was.
    toolkit.whileErrorBoxIsUp = [this] { toolkit.runPosted(); };
    auto* field = new plat::Edit(window);
    field->onChange = [this] {
        result->setAccessibleName("");
        throw std::runtime_error("Valor inválido");
    };
    nulltk::typeText(*field, "x");
    result->setAccessibleName("1,00");
    toolkit.runPosted();
    EXPECT_EQ(toolkit.errorBoxes.size(), 1u);
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
}

TEST_F(NameAnnouncements, ANameChangedBeforeAnErrorBoxIsAnnouncedOnceAfterIt) {
    toolkit.whileErrorBoxIsUp = [this] { toolkit.runPosted(); };
    result->setAccessibleName("2,00");
    plat::Application::instance().showError("Valor inválido");
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{"2,00"});
}

TEST_F(NameAnnouncements, AControlGoneBeforeTheJobRunsIsLeftOut) {
    auto other = std::make_unique<plat::Form>();
    other->setAccessibleName("Sobre");
    other->setAccessibleName("Ajuda");
    other.reset();
    toolkit.runPosted();  // would reach freed memory, which the sanitizers see
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
}

// With no one listening, the results a keystroke rewrites are not named.
class UnheardNames : public ::testing::Test {
protected:
    UnheardNames() {
        toolkit.listening = false;
        caption = new plat::StaticText(window, "ROE =");
        result = new plat::Label(window, "1,00");
        result->readWith(*caption);
        field = new plat::Edit(window);
        field->setAccessibleName("Freqüência");
        field->setAccessibleDescription("MHz");
    }
    static bool untold(const plat::Control& c) {
        const nulltk::Names& n = nulltk::namesOf(c);
        return n.given.empty() && n.changed.empty() && n.announced.empty();
    }
    nulltk::NullToolkit toolkit;
    plat::Form window;
    plat::StaticText* caption;
    plat::Label* result;
    plat::Edit* field;
};

TEST_F(UnheardNames, NothingIsToldOrPostedWhileNoOneListens) {
    result->setCaption("1,50");
    EXPECT_TRUE(untold(*result));
    EXPECT_TRUE(untold(*field));
    EXPECT_TRUE(toolkit.posted.empty());
    // The name is still the one the captions make now.
    EXPECT_EQ(result->accessibleName(), "ROE = 1,50");
}

TEST_F(UnheardNames, AnArrivingListenerIsGivenTheNamesAsTheyAreNowQuietly) {
    result->setCaption("1,50");
    toolkit.listening = true;
    plat::report::assistiveClientArrived();
    EXPECT_EQ(nulltk::namesOf(*result).given, Names{"ROE = 1,50"});
    EXPECT_EQ(nulltk::namesOf(*field).given, Names{"Freqüência"});
    EXPECT_EQ(nulltk::namesOf(*field).description, "MHz");
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{});
    // From then on a change is announced as ever.
    result->setCaption("2,00");
    toolkit.runPosted();
    EXPECT_EQ(nulltk::namesOf(*result).announced, Names{"ROE = 2,00"});
}

TEST_F(UnheardNames, AControlGoneBeforeTheListenerArrivesIsLeftOut) {
    auto other = std::make_unique<plat::Form>();
    other->setAccessibleName("Sobre");
    other.reset();
    toolkit.listening = true;
    plat::report::assistiveClientArrived();  // would reach freed memory, which the sanitizers see
    EXPECT_EQ(nulltk::namesOf(*result).given, Names{"ROE = 1,00"});
}

}  // namespace
