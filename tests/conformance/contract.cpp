// The platform's contract, checked the same way on every back end: the
// controls are made through the platform interface and driven through the
// back end's own input path (toolkit().input()), as the user would drive
// them. What the interface cannot show (announcements to a screen reader,
// where a window really is) comes from the back end's probe.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/controls.h"
#include "tests/conformance/probe.h"

namespace {

using plat::Key;
using conformance::probe;

// A window manager may move a window's frame by a pixel or two from where
// it was asked to go (borders drawn inside or outside the frame).
constexpr int kPlacementSlack = 2;

plat::Input& input() { return plat::toolkit().input(); }

// Lets the due events run until done() holds; false if it still does not
// hold after a few seconds.
bool waitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        input().processEvents();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

struct Corner {
    int left;
    int top;
};

// Whether the window's frame comes to rest with its top left corner within
// kPlacementSlack of where expected() puts it, given the frame as it is.
// Under Wine a window just shown is now and then reported at the screen's
// corner for a moment, until the window manager's word on it arrives.
::testing::AssertionResult settlesAt(const plat::Form& window,
                                     const std::function<Corner(const plat::Rect& frame)>& expected) {
    plat::Rect frame;
    Corner wanted{};
    const bool there = waitFor([&] {
        frame = probe().frame(window);
        wanted = expected(frame);
        return std::abs(frame.left - wanted.left) <= kPlacementSlack &&
               std::abs(frame.top - wanted.top) <= kPlacementSlack;
    });
    if (there) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the frame's corner is at " << frame.left << ", " << frame.top
                                         << " and not at " << wanted.left << ", " << wanted.top;
}

::testing::AssertionResult settlesAt(const plat::Form& window, Corner corner) {
    return settlesAt(window, [corner](const plat::Rect&) { return corner; });
}

// A control made on a parent, which owns it from then on.
template <typename C, typename... Args>
C& make(Args&&... args) {
    return *new C(std::forward<Args>(args)...);
}

// One field per case, one under the other, each with its case's start text.
template <typename Case>
std::vector<plat::Edit*> fieldsFor(plat::Form& window, const std::vector<Case>& cases) {
    std::vector<plat::Edit*> fields;
    for (const Case& c : cases) {
        auto& field = make<plat::Edit>(window);
        field.place(8, 8 + 24 * static_cast<int>(fields.size()), 120, 21);
        field.setInitialText(c.start);
        fields.push_back(&field);
    }
    return fields;
}

struct ErrorBox {
    std::string title;
    std::string text;
};

// Every test has a dialog window to put its controls on, and records the
// error box and the beep in place of the desktop's.
class Contract : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SystemServices services;
        services.showErrorBox = [this](const std::string& title, const std::string& text) {
            boxes.push_back({title, text});
            // What a modal box's own loop does while it waits for OK.
            input().processEvents();
        };
        services.beep = [this] { ++beeps; };
        services.openUrl = [](const std::string&) {};
        plat::Application::instance().setServices(services);
        probe().clearAnnouncements();
        window = std::make_unique<plat::Form>(plat::Form::Frame::Dialog);
        window->setClientSize(360, 280);
        window->placeOnFirstShow(40, 40);
    }
    void TearDown() override {
        window.reset();
        plat::Application::instance().setServices({});
    }

    void show(plat::Form& form) {
        form.showModeless();
        ASSERT_TRUE(waitFor([&] { return form.isVisible(); })) << "the window never showed";
    }
    void show() { show(*window); }

    std::unique_ptr<plat::Form> window;
    std::vector<ErrorBox> boxes;
    int beeps = 0;
};

// ---------------------------------------------------------------------------
// Change events

struct TextCase {
    const char* what;
    std::string start;
    std::function<void(plat::Edit&)> act;
    std::vector<std::string> changes;  // the text each change event saw
    std::string end;
};

// A field reports a change only when its text differs from what it was,
// and the change event has run by the time the call that caused it returns.
TEST_F(Contract, AnEditReportsEachDifferingTextOnceBeforeTheCallReturns) {
    const std::vector<TextCase> cases = {
        {"set by code to another text", "12", [](plat::Edit& e) { e.setText("125"); }, {"125"}, "125"},
        {"set by code to the same text", "12", [](plat::Edit& e) { e.setText("12"); }, {}, "12"},
        {"given a start text", "12", [](plat::Edit& e) { e.setInitialText("7"); }, {}, "7"},
        {"a typed character", "12", [](plat::Edit& e) { input().typeCharacter(e, U'5'); }, {"125"}, "125"},
        {"Backspace", "12", [](plat::Edit& e) { input().pressKey(e, Key::Backspace); }, {"1"}, "1"},
        {"Backspace in an empty field", "", [](plat::Edit& e) { input().pressKey(e, Key::Backspace); }, {}, ""},
        {"pasted over with another text", "12", [](plat::Edit& e) { input().replaceText(e, "3,5"); }, {"3,5"}, "3,5"},
        {"pasted over with the same text", "12", [](plat::Edit& e) { input().replaceText(e, "12"); }, {}, "12"},
    };
    const std::vector<plat::Edit*> fields = fieldsFor(*window, cases);
    show();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TextCase& c = cases[i];
        SCOPED_TRACE(c.what);
        plat::Edit& field = *fields[i];
        std::vector<std::string> seen;
        field.onChange = [&] { seen.push_back(field.text()); };
        c.act(field);
        seen.push_back("(returned)");
        input().processEvents();  // nothing more comes later
        std::vector<std::string> expected = c.changes;
        expected.push_back("(returned)");
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(field.text(), c.end);
        field.onChange = nullptr;
    }
    EXPECT_EQ(beeps, 0);
}

const std::vector<std::string> kEntries = {"alpha", "beta", "gamma"};

struct ListCase {
    const char* what;
    int start;  // the entry selected before
    std::function<void(plat::ComboBox&)> act;
    std::vector<std::string> changes;  // text and index each change event saw, as "text#index"
    int endIndex;
    std::string endText;
};

void checkListCases(plat::Form& window, const std::vector<ListCase>& cases,
                    const std::function<void(plat::Form&)>& show) {
    std::vector<plat::ComboBox*> lists;
    for (const ListCase& c : cases) {
        auto& list = make<plat::ComboBox>(window, kEntries);
        list.place(8, 8 + 24 * static_cast<int>(lists.size()), 120, 21);
        list.setItemIndex(c.start);
        lists.push_back(&list);
    }
    show(window);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ListCase& c = cases[i];
        SCOPED_TRACE(c.what);
        plat::ComboBox& list = *lists[i];
        std::vector<std::string> seen;
        list.onChange = [&] { seen.push_back(list.text() + "#" + std::to_string(list.itemIndex())); };
        c.act(list);
        seen.push_back("(returned)");
        input().processEvents();
        std::vector<std::string> expected = c.changes;
        expected.push_back("(returned)");
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(list.itemIndex(), c.endIndex);
        EXPECT_EQ(list.text(), c.endText);
        list.onChange = nullptr;
    }
}

// The list's text field follows the same rule as an edit field, and any
// edit of its text leaves no entry selected.
TEST_F(Contract, TheListsTextFieldReportsEachDifferingTextOnceBeforeTheCallReturns) {
    checkListCases(*window,
                   {
                       {"a typed character", 1, [](plat::ComboBox& l) { input().typeCharacter(l, U'x'); },
                        {"betax#-1"}, -1, "betax"},
                       {"Backspace", 1, [](plat::ComboBox& l) { input().pressKey(l, Key::Backspace); }, {"bet#-1"},
                        -1, "bet"},
                       {"pasted over with another text", 1,
                        [](plat::ComboBox& l) { input().replaceText(l, "delta"); }, {"delta#-1"}, -1, "delta"},
                       {"pasted over with the same text", 1,
                        [](plat::ComboBox& l) { input().replaceText(l, "beta"); }, {}, 1, "beta"},
                       {"Backspace with no text", -1, [](plat::ComboBox& l) { input().pressKey(l, Key::Backspace); },
                        {}, -1, ""},
                   },
                   [this](plat::Form& f) { show(f); });
}

// Picking an entry always reports, the selected one too; code that sets the
// index never does, and an index outside the entries selects none.
TEST_F(Contract, TheListFollowsItsIndexRules) {
    checkListCases(
        *window,
        {
            {"picking an entry", -1, [](plat::ComboBox& l) { input().pickEntry(l, 1); }, {"beta#1"}, 1, "beta"},
            {"picking the selected entry again", 1, [](plat::ComboBox& l) { input().pickEntry(l, 1); }, {"beta#1"},
             1, "beta"},
            {"picking another entry", 1, [](plat::ComboBox& l) { input().pickEntry(l, 2); }, {"gamma#2"}, 2,
             "gamma"},
            {"picking the entry whose text was edited",
             1,
             [](plat::ComboBox& l) {
                 input().typeCharacter(l, U'x');
                 input().pickEntry(l, 1);
             },
             {"betax#-1", "beta#1"},
             1,
             "beta"},
            {"setItemIndex to another entry", 1, [](plat::ComboBox& l) { l.setItemIndex(2); }, {}, 2, "gamma"},
            {"setItemIndex to the selected entry", 2, [](plat::ComboBox& l) { l.setItemIndex(2); }, {}, 2, "gamma"},
            {"setItemIndex to none", 1, [](plat::ComboBox& l) { l.setItemIndex(-1); }, {}, -1, ""},
            {"setItemIndex past the last entry", 1, [](plat::ComboBox& l) { l.setItemIndex(3); }, {}, -1, ""},
            {"setItemIndex below -1", 1, [](plat::ComboBox& l) { l.setItemIndex(-2); }, {}, -1, ""},
            {"a start text", 1, [](plat::ComboBox& l) { l.setInitialText("12,5"); }, {}, -1, "12,5"},
        },
        [this](plat::Form& f) { show(f); });
}

// ---------------------------------------------------------------------------
// The key filter

struct KeyCase {
    const char* what;
    std::string start;
    std::function<void(plat::Edit&)> act;
    std::u32string filterSaw;
    std::string end;
    int changes;
    int beeps;
};

// The filter sees each typed character once, before the field does; a
// refused character types nothing and beeps once, a replaced one types its
// replacement.
TEST_F(Contract, TheKeyFilterSeesEachCharacterAndARefusedOneBeepsOnce) {
    const std::vector<KeyCase> cases = {
        {"an accepted character", "1", [](plat::Edit& e) { input().typeCharacter(e, U'5'); }, U"5", "15", 1, 0},
        {"a refused character", "1", [](plat::Edit& e) { input().typeCharacter(e, U'x'); }, U"x", "1", 0, 1},
        {"a replaced character", "1", [](plat::Edit& e) { input().typeCharacter(e, U'.'); }, U".", "1,", 1, 0},
        {"a character beyond ASCII", "1", [](plat::Edit& e) { input().typeCharacter(e, U'\u00b5'); }, U"\u00b5",
         "1\u00b5", 1, 0},
        {"Backspace, character 8", "12", [](plat::Edit& e) { input().pressKey(e, Key::Backspace); }, U"\b", "1", 1,
         0},
    };
    const std::vector<plat::Edit*> fields = fieldsFor(*window, cases);
    show();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KeyCase& c = cases[i];
        SCOPED_TRACE(c.what);
        plat::Edit& field = *fields[i];
        std::u32string saw;
        int changes = 0;
        field.onKeyPress = [&saw](char32_t& key) {
            saw += key;
            if (key == U'x') key = 0;
            if (key == U'.') key = U',';
        };
        field.onChange = [&changes] { ++changes; };
        beeps = 0;
        c.act(field);
        input().processEvents();
        EXPECT_TRUE(saw == c.filterSaw) << "the filter saw " << saw.size() << " characters";
        EXPECT_EQ(field.text(), c.end);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(beeps, c.beeps);
    }
    EXPECT_TRUE(boxes.empty());
}

// ---------------------------------------------------------------------------
// Radio groups

struct RadioCase {
    const char* what;
    int start;
    std::function<void(plat::RadioGroup&)> act;
    std::vector<int> clicks;  // itemIndex as each click event saw it
    int end;
};

// A click reports only a newly checked item, once itemIndex shows it; code
// that sets the index reports nothing.
TEST_F(Contract, ARadioGroupReportsAClickOnlyForAnotherItem) {
    const std::vector<RadioCase> cases = {
        {"another item", 0, [](plat::RadioGroup& g) { input().clickItem(g, 1); }, {1}, 1},
        {"the checked item", 0, [](plat::RadioGroup& g) { input().clickItem(g, 0); }, {}, 0},
        {"an item when none is checked", -1, [](plat::RadioGroup& g) { input().clickItem(g, 2); }, {2}, 2},
        {"two items, one after the other",
         0,
         [](plat::RadioGroup& g) {
             input().clickItem(g, 2);
             input().clickItem(g, 1);
         },
         {2, 1},
         1},
        {"setItemIndex", 0, [](plat::RadioGroup& g) { g.setItemIndex(2); }, {}, 2},
        {"setItemIndex past the last item", 0, [](plat::RadioGroup& g) { g.setItemIndex(3); }, {}, -1},
        {"setItemIndex below -1", 0, [](plat::RadioGroup& g) { g.setItemIndex(-2); }, {}, -1},
    };
    std::vector<plat::RadioGroup*> groups;
    for (const RadioCase& c : cases) {
        auto& group = make<plat::RadioGroup>(*window, "Choose", std::vector<std::string>{"one", "two", "three"});
        const int n = static_cast<int>(groups.size());
        group.place(8 + 120 * (n % 3), 8 + 90 * (n / 3), 110, 84);
        group.setItemIndex(c.start);
        groups.push_back(&group);
    }
    show();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const RadioCase& c = cases[i];
        SCOPED_TRACE(c.what);
        plat::RadioGroup& group = *groups[i];
        std::vector<int> seen;
        group.onClick = [&] { seen.push_back(group.itemIndex()); };
        c.act(group);
        input().processEvents();
        EXPECT_EQ(seen, c.clicks);
        EXPECT_EQ(group.itemIndex(), c.end);
    }
}

// ---------------------------------------------------------------------------
// The keyboard across a window

using plat::Keystroke;

Keystroke alt(char letter) { return {Keystroke::Name::Alt, letter}; }
Keystroke named(Keystroke::Name name) { return {name}; }

// A window with a field that has the focus, whose key filter notes what it
// sees, and the program's help counted.
class Keyboard : public Contract {
protected:
    void SetUp() override {
        Contract::SetUp();
        field = &make<plat::Edit>(*window);
        field->place(8, 8, 120, 21);
        field->setInitialText("12");
        field->onKeyPress = [this](char32_t& key) { filterSaw += key; };
        plat::setHelpCommand([this] { ++helps; });
    }
    void TearDown() override {
        plat::setHelpCommand(nullptr);
        Contract::TearDown();
    }
    // Shows the window with the focus in the first control of order.
    void showFocused(const std::vector<plat::Control*>& order) {
        window->setTabOrder(order);
        show();
        ASSERT_TRUE(waitFor([&] { return order.front()->hasFocus(); })) << "the first control never took the focus";
    }
    void press(Keystroke key) {
        input().pressInWindow(*window, key);
        input().processEvents();
    }

    plat::Edit* field = nullptr;
    std::u32string filterSaw;
    int helps = 0;
};

struct AccessKeyCase {
    const char* what;
    Keystroke key;
    std::vector<std::string> pressed;  // the buttons pressed, in order
};

// Alt and a button's access key press that button, in either case of the
// letter, with the focus left in the field and nothing typed there; Alt
// with another letter presses nothing. A hidden or disabled button is not
// pressed by its key.
TEST_F(Keyboard, AltAndAnAccessKeyPressTheButtonAndLeaveTheFocus) {
    struct Made {
        const char* caption;
        char key;
        bool shown;
        bool usable;
    };
    const std::vector<Made> made = {
        {"Accept", 'A', true, true}, {"Cancel", 'c', true, true}, {"Hidden", 'H', false, true},
        {"Off", 'O', true, false},
    };
    std::vector<std::string> pressed;
    int top = 40;
    for (const Made& m : made) {
        auto& button = make<plat::SpeedButton>(*window, m.caption);
        button.place(8, top, 70, 24);
        top += 28;
        button.setAccessKey(m.key);
        button.setVisible(m.shown);
        button.setEnabled(m.usable);
        button.onClick = [&pressed, caption = std::string(m.caption)] { pressed.push_back(caption); };
    }
    showFocused({field});
    const std::vector<AccessKeyCase> cases = {
        {"the key of a button", alt('A'), {"Accept"}},
        {"the key in the other case", alt('a'), {"Accept"}},
        {"a key given in lower case", alt('C'), {"Cancel"}},
        {"a letter no button has", alt('X'), {}},
        {"the key of a hidden button", alt('H'), {}},
        {"the key of a disabled button", alt('O'), {}},
    };
    for (const AccessKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        press(c.key);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_TRUE(field->hasFocus()) << "the focus left the field";
        EXPECT_EQ(field->text(), "12");
    }
    EXPECT_TRUE(filterSaw.empty()) << "the field's key filter saw " << filterSaw.size() << " characters";
    EXPECT_EQ(beeps, 0);
}

// A screen reader reads the button by its caption, and hears its access key
// as its keyboard shortcut.
TEST_F(Keyboard, AButtonTellsScreenReadersItsAccessKey) {
    probe().screenReaderArrives();
    auto& marked = make<plat::SpeedButton>(*window, "Aceita");
    marked.place(8, 40, 70, 24);
    marked.setAccessKey('a');
    auto& inner = make<plat::SpeedButton>(*window, "Sobre...");
    inner.place(8, 70, 70, 24);
    inner.setAccessKey('S');
    auto& plain = make<plat::SpeedButton>(*window, "Plain");
    plain.place(8, 100, 70, 24);
    show();
    EXPECT_EQ(probe().nameHeard(marked), "Aceita");
    EXPECT_EQ(probe().shortcutHeard(marked), "Alt+A");
    EXPECT_EQ(probe().nameHeard(inner), "Sobre...");
    EXPECT_EQ(probe().shortcutHeard(inner), "Alt+S");
    EXPECT_EQ(probe().shortcutHeard(plain), "");
    EXPECT_EQ(marked.caption(), "Aceita");
}

struct WindowKeyCase {
    const char* what;
    bool closesOnEscape;
    Keystroke key;
    int helps;
    bool closed;
    std::u32string filterSaw;  // what reaches the field with the focus
};

// F1 runs the program's help wherever the focus is; Escape closes a window
// that closes with it, and elsewhere is a key for the field, which its key
// filter sees (and refuses, here). Enter is always the field's.
TEST_F(Keyboard, F1ShowsTheHelpAndEscapeClosesOnlyAWindowThatClosesWithIt) {
    const std::vector<WindowKeyCase> cases = {
        {"F1", false, named(Keystroke::Name::F1), 1, false, U""},
        {"F1 in a window that closes with Escape", true, named(Keystroke::Name::F1), 1, false, U""},
        {"Escape", false, named(Keystroke::Name::Escape), 0, false, U"\x1b"},
        {"Escape in a window that closes with it", true, named(Keystroke::Name::Escape), 0, true, U""},
        {"Enter", true, named(Keystroke::Name::Enter), 0, false, U"\r"},
    };
    field->onKeyPress = [this](char32_t& key) {
        filterSaw += key;
        if (key < 0x20) key = 0;
    };
    for (const WindowKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        window->setClosesOnEscape(c.closesOnEscape);
        showFocused({field});
        helps = 0;
        filterSaw.clear();
        press(c.key);
        EXPECT_EQ(helps, c.helps);
        EXPECT_TRUE(filterSaw == c.filterSaw) << "the field's key filter saw " << filterSaw.size() << " characters";
        if (c.closed)
            EXPECT_TRUE(waitFor([&] { return window->isHidden(); })) << "the window is still shown";
        else
            EXPECT_TRUE(window->isVisible()) << "the window closed";
        EXPECT_EQ(field->text(), "12");
    }
}

// A caption that runs something when clicked is a link: in the tab order,
// Tab reaches it and Enter and Space follow it; a plain caption there does
// nothing with them.
TEST_F(Keyboard, TabReachesALinkAndEnterOrSpaceFollowIt) {
    auto& link = make<plat::StaticText>(*window, "https://example.org");
    link.place(8, 40, 150, 17);
    int followed = 0;
    link.onClick = [&followed] { ++followed; };
    showFocused({field, &link});

    press(named(Keystroke::Name::Tab));
    ASSERT_TRUE(waitFor([&] { return link.hasFocus(); })) << "Tab did not reach the link";
    press(named(Keystroke::Name::Enter));
    EXPECT_EQ(followed, 1) << "Enter";
    press(named(Keystroke::Name::Space));
    EXPECT_EQ(followed, 2) << "Space";
    EXPECT_TRUE(link.hasFocus());

    link.onClick = nullptr;
    press(named(Keystroke::Name::Enter));
    EXPECT_EQ(followed, 2) << "a caption that runs nothing";
    EXPECT_TRUE(filterSaw.empty());
    EXPECT_EQ(helps, 0);
}

// ---------------------------------------------------------------------------
// Showing and hiding

// A control is on screen when it and every parent are shown; hidden only
// by its own setting.
TEST_F(Contract, AControlIsVisibleOnlyWithAllItsParents) {
    auto& panel = make<plat::Panel>(*window);
    panel.place(8, 8, 200, 100);
    auto& field = make<plat::Edit>(panel);
    field.place(8, 8, 120, 21);
    auto& hidden = make<plat::Edit>(*window);
    hidden.place(8, 120, 120, 21);
    hidden.setVisible(false);

    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(field.isVisible()) << "on a window not yet shown";
    EXPECT_FALSE(field.isHidden()) << "nothing hid it";
    EXPECT_TRUE(hidden.isHidden());

    show();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(field.isVisible());
    EXPECT_FALSE(hidden.isVisible()) << "a hidden control stays hidden when its window shows";
    EXPECT_TRUE(hidden.isHidden());

    panel.setVisible(false);
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(field.isVisible()) << "on a hidden panel";
    EXPECT_FALSE(field.isHidden()) << "hidden only by its parent";

    panel.setVisible(true);
    hidden.setVisible(true);
    EXPECT_TRUE(field.isVisible());
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_FALSE(hidden.isHidden());
}

// The title bar's close button, and close() by code, only hide a window that
// is not the main one: it shows again as it was, where it was.
TEST_F(Contract, ClosingASecondaryWindowHidesIt) {
    auto& field = make<plat::Edit>(*window);
    field.place(8, 8, 120, 21);
    field.setInitialText("kept");
    show();
    ASSERT_TRUE(settlesAt(*window, {40, 40}));
    const plat::Rect before = probe().frame(*window);

    input().closeWindow(*window);
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); })) << "the close button left the window on screen";
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(field.isVisible());
    EXPECT_FALSE(field.isHidden());

    show();
    EXPECT_TRUE(field.isVisible());
    EXPECT_EQ(field.text(), "kept");
    EXPECT_TRUE(settlesAt(*window, {before.left, before.top}));

    window->close();
    EXPECT_TRUE(waitFor([&] { return !window->isVisible(); })) << "close() left the window on screen";
    EXPECT_TRUE(window->isHidden());
}

// ---------------------------------------------------------------------------
// First placement

struct CornerCase {
    const char* what;
    plat::Form::Frame frame;
    int x;
    int y;
};

// placeOnFirstShow puts the outer frame's corner where it says, the first
// time the window shows; later showings keep the window where it was.
TEST_F(Contract, AWindowFirstShowsWhereItWasPlaced) {
    const std::vector<CornerCase> cases = {
        {"a dialog", plat::Form::Frame::Dialog, 60, 50},
        {"a sizeable window", plat::Form::Frame::Sizeable, 200, 120},
        {"a dialog at the screen's corner", plat::Form::Frame::Dialog, 0, 0},
    };
    const plat::Rect area = probe().workArea();
    // The screens the suite runs on start at 0, 0, where a corner relative
    // to the work area and one relative to the screen are the same.
    ASSERT_EQ(area.left, 0);
    ASSERT_EQ(area.top, 0);
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Form form(c.frame);
        form.setClientSize(240, 160);
        form.placeOnFirstShow(c.x, c.y);
        show(form);
        EXPECT_TRUE(settlesAt(form, {c.x, c.y}));

        form.setVisible(false);
        show(form);
        EXPECT_TRUE(settlesAt(form, {c.x, c.y})) << "shown again";
        form.setVisible(false);
    }
}

struct CentreCase {
    const char* what;
    plat::Rect owner;  // client area of the owner, placed by its corner
    int width;
    int height;
};

// Centred over the owner's outer frame, but never beyond the work area's
// top or left edge.
TEST_F(Contract, AWindowFirstShowsCentredOverItsOwner) {
    const std::vector<CentreCase> cases = {
        {"over a larger owner", {150, 100, 400, 300}, 200, 120},
        {"over a smaller owner", {300, 200, 160, 100}, 320, 220},
        {"over an owner at the screen's corner, larger than it", {0, 0, 120, 80}, 360, 260},
    };
    const plat::Rect area = probe().workArea();
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.what);
        plat::Form owner(plat::Form::Frame::Sizeable);
        owner.setClientSize(c.owner.width, c.owner.height);
        owner.placeOnFirstShow(c.owner.left, c.owner.top);
        show(owner);
        ASSERT_TRUE(settlesAt(owner, {c.owner.left, c.owner.top})) << "the owner";
        plat::Form form(plat::Form::Frame::Dialog);
        form.setClientSize(c.width, c.height);
        form.centreOverOnFirstShow(&owner);
        show(form);
        const plat::Rect over = probe().frame(owner);
        EXPECT_TRUE(settlesAt(form, [&](const plat::Rect& frame) {
            return Corner{std::max(over.left + (over.width - frame.width) / 2, area.left),
                          std::max(over.top + (over.height - frame.height) / 2, area.top)};
        }));
        form.setVisible(false);
        owner.setVisible(false);
    }
}

// The main window, given no place, shows centred on the screen's work area.
TEST_F(Contract, TheMainWindowFirstShowsCentredOnTheScreen) {
    plat::Form main(plat::Form::Frame::Sizeable);
    main.setMainWindow(true);
    main.setClientSize(300, 200);
    show(main);
    const plat::Rect area = probe().workArea();
    EXPECT_TRUE(settlesAt(main, [&](const plat::Rect& frame) {
        return Corner{area.left + (area.width - frame.width) / 2, area.top + (area.height - frame.height) / 2};
    }));
    main.setVisible(false);
}

// ---------------------------------------------------------------------------
// Errors in event handlers

struct FailingCase {
    const char* what;
    std::function<void()> act;
};

// An error that leaves any event handler shows one error box with its
// message, and the program goes on: the next event runs, and the same
// control fails and reports again.
TEST_F(Contract, AnErrorInAHandlerShowsOneBoxAndTheNextEventRuns) {
    const auto fail = [] { throw std::runtime_error("Value out of range"); };
    auto& edit = make<plat::Edit>(*window);
    edit.place(8, 8, 120, 21);
    edit.onChange = fail;
    auto& filtered = make<plat::Edit>(*window);
    filtered.place(8, 32, 120, 21);
    filtered.onKeyPress = [fail](char32_t&) { fail(); };
    auto& group = make<plat::RadioGroup>(*window, "Choose", std::vector<std::string>{"one", "two"});
    group.place(8, 56, 120, 70);
    group.setItemIndex(0);
    group.onClick = fail;
    auto& list = make<plat::ComboBox>(*window, kEntries);
    list.place(8, 130, 120, 21);
    list.onChange = fail;
    auto& button = make<plat::SpeedButton>(*window, "Fails");
    button.place(140, 8, 60, 24);
    button.onClick = fail;
    auto& next = make<plat::SpeedButton>(*window, "Works");
    next.place(140, 40, 60, 24);
    int ran = 0;
    next.onClick = [&ran] { ++ran; };
    show();

    const std::vector<FailingCase> cases = {
        {"a typed change", [&] { input().typeCharacter(edit, U'1'); }},
        {"a text set by code", [&] { edit.setText(edit.text() + "2"); }},
        {"the key filter", [&] { input().typeCharacter(filtered, U'1'); }},
        {"a radio click", [&] { input().clickItem(group, group.itemIndex() == 0 ? 1 : 0); }},
        {"a pick from the list", [&] { input().pickEntry(list, 1); }},
        {"a button", [&] { input().click(button); }},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 1; round <= 2; ++round) {
            boxes.clear();
            ran = 0;
            c.act();
            ASSERT_EQ(boxes.size(), 1u) << "round " << round;
            EXPECT_EQ(boxes[0].text, "Value out of range.");
            EXPECT_EQ(boxes[0].title, plat::Application::instance().title());
            input().click(next);
            EXPECT_EQ(ran, 1) << "the next event did not run";
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
    // A key filter that fails lets nothing through, and does not beep.
    EXPECT_EQ(filtered.text(), "");
    EXPECT_EQ(beeps, 0);
    // The typed characters stay: the failing change event came after them.
    EXPECT_EQ(edit.text(), "1122");
}

// Whatever is thrown, not only an exception of the standard library's.
TEST_F(Contract, AnythingThrownShowsOneBox) {
    auto& button = make<plat::SpeedButton>(*window, "Fails");
    button.place(8, 8, 60, 24);
    button.onClick = [] { throw 42; };
    show();
    input().click(button);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].text.empty());
}

// An error in a change event raised by code that sets a field's text ends
// only that inner event: the code that set the text goes on.
TEST_F(Contract, AnErrorInANestedChangeEventEndsOnlyThatEvent) {
    auto& outer = make<plat::Edit>(*window);
    outer.place(8, 8, 120, 21);
    auto& inner = make<plat::Edit>(*window);
    inner.place(8, 32, 120, 21);
    std::vector<std::string> steps;
    outer.onChange = [&] {
        steps.push_back("outer begins");
        inner.setText("9");
        steps.push_back("outer ends");
    };
    inner.onChange = [&] {
        steps.push_back("inner");
        throw std::runtime_error("Inner failure");
    };
    show();
    input().typeCharacter(outer, U'1');
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Inner failure.");
    EXPECT_EQ(inner.text(), "9");
    EXPECT_EQ(outer.text(), "1");
}

// ---------------------------------------------------------------------------
// Name-change announcements

// Makes sure every announcement due has been made: a name change given to
// a control of its own is heard, and announcements come in order.
class Settler {
public:
    explicit Settler(plat::Control& parent) : sentinel_(make<plat::Label>(parent, "")) {
        sentinel_.setAccessibleName("sentinel 0");
    }
    [[nodiscard]] bool settle() {
        const int before = probe().announcements(sentinel_);
        sentinel_.setAccessibleName("sentinel " + std::to_string(++round_));
        return waitFor([&] { return probe().announcements(sentinel_) > before; });
    }

private:
    plat::Label& sentinel_;
    int round_ = 0;
};

struct NameCase {
    const char* what;
    std::vector<std::string> names;  // given one after the other, in one event
    int announced;
};

// A name that ends one event different from the last one announced is
// announced once, after the event; one that ends where it was is not.
TEST_F(Contract, ANewAccessibleNameIsAnnouncedOnceAfterTheEvent) {
    probe().screenReaderArrives();
    const std::vector<NameCase> cases = {
        {"a new name", {"B"}, 1},
        {"the same name", {"A"}, 0},
        {"two new names", {"B", "C"}, 1},
        {"a new name and back", {"B", "A"}, 0},
    };
    struct Named {
        plat::Control* control;
        const char* kind;
    };
    std::vector<std::vector<Named>> controls;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int top = 8 + 26 * static_cast<int>(i);
        auto& label = make<plat::Label>(*window, "caption");
        label.place(8, top, 80, 16);
        auto& edit = make<plat::Edit>(*window);
        edit.place(100, top, 80, 21);
        auto& list = make<plat::ComboBox>(*window, kEntries);
        list.place(200, top, 80, 21);
        controls.push_back({{&label, "label"}, {&edit, "edit"}, {&list, "list"}});
        for (const Named& n : controls.back()) n.control->setAccessibleName("A");
    }
    Settler settler(*window);
    show();
    ASSERT_TRUE(settler.settle());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const NameCase& c = cases[i];
        SCOPED_TRACE(c.what);
        probe().clearAnnouncements();
        for (const Named& n : controls[i])
            for (const std::string& name : c.names) n.control->setAccessibleName(name);
        for (const Named& n : controls[i])
            EXPECT_EQ(probe().announcements(*n.control), 0) << n.kind << ": announced before the event ended";
        ASSERT_TRUE(settler.settle());
        for (const Named& n : controls[i]) {
            EXPECT_EQ(probe().announcements(*n.control), c.announced) << n.kind;
            EXPECT_EQ(n.control->accessibleName(), c.names.back()) << n.kind;
        }
    }
}

// A result read with its caption is named after both, and a new caption is
// announced once; the same caption again is not.
TEST_F(Contract, AResultReadWithItsCaptionIsAnnouncedWhenItsCaptionChanges) {
    probe().screenReaderArrives();
    auto& caption = make<plat::StaticText>(*window, "SWR =");
    caption.place(8, 8, 40, 16);
    auto& result = make<plat::Label>(*window, "1.00");
    result.place(52, 8, 40, 16);
    result.readWith(caption);
    Settler settler(*window);
    show();
    ASSERT_TRUE(settler.settle());
    EXPECT_EQ(result.accessibleName(), "SWR = 1.00");

    probe().clearAnnouncements();
    result.setCaption("1.50");
    ASSERT_TRUE(settler.settle());
    EXPECT_EQ(result.accessibleName(), "SWR = 1.50");
    EXPECT_EQ(probe().announcements(result), 1);

    probe().clearAnnouncements();
    result.setCaption("1.50");
    ASSERT_TRUE(settler.settle());
    EXPECT_EQ(probe().announcements(result), 0);
}

// An error box in the middle of a keystroke lets the events run while it is
// up; a name written again, the same, after the box closes is not
// announced a second time.
TEST_F(Contract, ANameWrittenAgainAfterAnErrorBoxIsAnnouncedOnce) {
    probe().screenReaderArrives();
    auto& result = make<plat::Label>(*window, "caption");
    result.place(8, 8, 80, 16);
    result.setAccessibleName("A");
    auto& outer = make<plat::Edit>(*window);
    outer.place(8, 32, 120, 21);
    auto& inner = make<plat::Edit>(*window);
    inner.place(8, 56, 120, 21);
    inner.onChange = [&] {
        result.setAccessibleName("B");
        throw std::runtime_error("Inner failure");
    };
    outer.onChange = [&] {
        inner.setText("9");
        result.setAccessibleName("B");
    };
    Settler settler(*window);
    show();
    ASSERT_TRUE(settler.settle());
    probe().clearAnnouncements();
    input().typeCharacter(outer, U'1');
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(settler.settle());
    EXPECT_EQ(probe().announcements(result), 1);
    EXPECT_EQ(result.accessibleName(), "B");
}

// A screen reader that starts listening late hears the names as they are
// then, those changed while no one listened included, and from then on
// hears each change once.
TEST_F(Contract, AScreenReaderThatArrivesLaterHearsTheNamesAsTheyAreNow) {
    auto& caption = make<plat::StaticText>(*window, "SWR =");
    caption.place(8, 8, 40, 16);
    auto& result = make<plat::Label>(*window, "1.00");
    result.place(52, 8, 40, 16);
    result.readWith(caption);
    auto& field = make<plat::Edit>(*window);
    field.place(8, 32, 120, 21);
    field.setAccessibleName("Frequency");
    field.setAccessibleDescription("MHz");
    show();
    result.setCaption("1.50");
    EXPECT_EQ(result.accessibleName(), "SWR = 1.50");

    probe().screenReaderArrives();
    EXPECT_EQ(probe().nameHeard(result), "SWR = 1.50");
    EXPECT_EQ(probe().nameHeard(field), "Frequency");

    Settler settler(*window);
    ASSERT_TRUE(settler.settle());
    probe().clearAnnouncements();
    result.setCaption("2.00");
    ASSERT_TRUE(settler.settle());
    EXPECT_EQ(probe().announcements(result), 1);
    EXPECT_EQ(probe().nameHeard(result), "SWR = 2.00");
}

}  // namespace
