// The edit field: when its change event runs, nested changes, the key filter.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyleHints>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "model/erro.h"
#include "platform/controls.h"
#include "support.h"

namespace {

using plat::Edit;

// Drives edit fields with simulated keys, whole-text replacements, input method events and
// setText, and checks when the change event runs and what the key filter sees. Handlers append to
// vectors that the tests compare in full, so a missing, extra or misplaced event fails. A change
// event runs when the text differs from the one shown before, which is also what ends nested
// changes. An error thrown by a handler ends that handler only and is read from recorded().errors.
// The fixture shows the window and focuses the first field before each test.
class EditTest : public PlatformTest {
protected:
    // The focus is set after showActive, because a widget has the keyboard focus only while its
    // window is active.
    void SetUp() override {
        PlatformTest::SetUp();
        window.setClientSize(300, 120);
        a.place(10, 10, 100, 21);
        b.place(10, 40, 100, 21);
        c.place(10, 70, 100, 21);
        showActive(window);
        qtOf(a)->setFocus();
    }
    // Every change event of a field, with the text the handler saw.
    void record(Edit& e, std::vector<std::string>& seen) {
        // Both arguments are captured by reference and must outlive the handler. The text is read
        // inside the event, so an entry shows what a handler sees at that moment, not the final
        // text.
        e.onChange = [&e, &seen] { seen.push_back(e.text()); };
    }
    // The window is declared before the fields because their initialisers need it. The fields are
    // created in the order a, b, c, which is also Qt's default order for Tab.
    plat::Form window;
    Edit& a = *new Edit(window);
    Edit& b = *new Edit(window);
    Edit& c = *new Edit(window);
    std::vector<std::string> seenA, seenB;
};

// Typing 1 and 2 and deleting the 2 gives three events, with "1", "12" and "1"; an earlier text
// coming back is still a change.
TEST_F(EditTest, EachTypedChangeRaisesOneEventThatSeesTheNewText) {
    record(a, seenA);
    QTest::keyClicks(qtOf(a), "12");
    QTest::keyClick(qtOf(a), Qt::Key_Backspace);
    QTest::keyClick(qtOf(a), Qt::Key_Left);  // moves the caret: no change
    EXPECT_EQ(seenA, (std::vector<std::string>{"1", "12", "1"}));
}

TEST_F(EditTest, TextSetByCodeRaisesTheEventInsideTheCallOnlyWhenItDiffers) {
    record(a, seenA);
    a.setInitialText("5");  // start text: no event
    EXPECT_EQ(a.text(), "5");
    EXPECT_TRUE(seenA.empty());

    struct Step {
        const char* text;
        std::vector<std::string> seenAfter;  // the events so far, checked as setText returns
    };
    // Each step lists all events so far, not just its own. From "5", the steps "6", "" and
    // "Potência" each add one, while a repeated text adds none, and an empty text counts like any
    // other.
    const Step steps[] = {
        {"5", {}},                      // the text it has: nothing
        {"6", {"6"}},
        {"6", {"6"}},
        {"", {"6", ""}},
        {"Potência", {"6", "", "Potência"}},  // UTF-8 both ways
        {"Potência", {"6", "", "Potência"}},
    };
    for (const Step& s : steps) {
        a.setText(s.text);
        EXPECT_EQ(seenA, s.seenAfter) << s.text;
        EXPECT_EQ(a.text(), s.text);
    }

    // Typing after code set the text still compares with the text shown.
    QTest::keyClick(qtOf(a), Qt::Key_Backspace);
    EXPECT_EQ(seenA.back(), "Potênci");
}

TEST_F(EditTest, ReplacingTheWholeTextInOneStepRaisesOneEventWhenItDiffers) {
    // What a paste over a selection does; the scenario runner's settext.
    record(a, seenA);
    a.setInitialText("10");
    // Inserting over a full selection replaces the text without passing through an empty one. So
    // "10" to "25" is one event, "25" again is none, and "abc" is the second.
    for (const char* text : {"25", "25", "abc"}) {
        qtOf(a)->selectAll();
        qtOf(a)->insert(QString::fromUtf8(text));
    }
    EXPECT_EQ(seenA, (std::vector<std::string>{"25", "abc"}));
}

TEST_F(EditTest, NestedChangesEndWhenTheTextIsAlreadyThere) {
    // Each field copies its text to the other; the copy back finds the same
    // text and raises nothing.
    a.onChange = [&] {
        // The text is logged before it is passed on. Typing 7 logs "7" here, sets b, whose handler
        // logs "7" and sets a to the "7" it already has, and there the chain stops.
        seenA.push_back(a.text());
        b.setText(a.text());
    };
    b.onChange = [&] {
        seenB.push_back(b.text());
        a.setText(b.text());
    };
    QTest::keyClick(qtOf(a), Qt::Key_7);
    EXPECT_EQ(seenA, std::vector<std::string>{"7"});
    EXPECT_EQ(seenB, std::vector<std::string>{"7"});

    // The same chain started from the other side and by code: b logs "8", a takes it and logs "8",
    // and the copy back to b changes nothing.
    b.setText("8");
    EXPECT_EQ(seenA, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(seenB, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(a.text(), "8");
}

// The error is caught around b's own event, so setText returns normally to a's handler, which goes
// on. The new text stays in b although its handler failed.
TEST_F(EditTest, AnErrorInANestedChangeEndsOnlyThatChange) {
    std::vector<std::string> steps;
    a.onChange = [&] {
        steps.push_back("a begins");
        b.setText(a.text());
        steps.push_back("a goes on, b shows " + b.text());
    };
    b.onChange = [&] {
        steps.push_back("b begins");
        throw model::Erro("'x' is not a valid floating point value");
    };
    QTest::keyClick(qtOf(a), Qt::Key_X);
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "b begins", "a goes on, b shows x"}));
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"'x' is not a valid floating point value."});
}

// The main window's kind of filter: the characters of a signed decimal
// number and Backspace pass, everything else is refused.
void numberFilter(char32_t& key, std::vector<char32_t>& seen) {
    // The key is logged before the decision, so the list also holds the characters that are
    // refused.
    seen.push_back(key);
    // The 8 is the Backspace character, which reaches the filter like a typed one and would be
    // refused if it were not let through here.
    const bool passes = key == 8 || key == U',' || key == U'-' || key == U'.' || (key >= U'0' && key <= U'9');
    if (!passes) key = 0;
}

TEST_F(EditTest, KeyFilterSeesTheCharacterOfEachKeyAndRefusesByZero) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::optional<char32_t> seen;  // none: the key is not a character and bypasses the filter
        const char* textAfter;          // from "12", all selected
        QString text = {};              // the event's text, when not the one the key gives
    };
    // Ctrl with a letter reaches the filter as that letter's place in the alphabet: A is 1, C is
    // 3, V is 22. The filter refuses these, so select all, copy, cut, paste and undo do nothing in
    // a filtered field.
    const Case cases[] = {
        {"digit", Qt::Key_3, Qt::NoModifier, U'3', "3"},
        {"letter", Qt::Key_A, Qt::NoModifier, U'a', "12"},
        {"space", Qt::Key_Space, Qt::NoModifier, U' ', "12"},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, 8, ""},
        {"enter", Qt::Key_Return, Qt::NoModifier, 13, "12"},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, 13, "12"},
        {"escape", Qt::Key_Escape, Qt::NoModifier, 27, "12"},
        {"ctrl+a", Qt::Key_A, Qt::ControlModifier, 1, "12"},
        {"ctrl+c", Qt::Key_C, Qt::ControlModifier, 3, "12"},
        {"ctrl+q", Qt::Key_Q, Qt::ControlModifier, 17, "12"},
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier, 22, "12"},
        {"ctrl+x", Qt::Key_X, Qt::ControlModifier, 24, "12"},
        {"ctrl+z", Qt::Key_Z, Qt::ControlModifier, 26, "12"},
        {"left", Qt::Key_Left, Qt::NoModifier, std::nullopt, "12"},
        {"home", Qt::Key_Home, Qt::NoModifier, std::nullopt, "12"},
        {"delete", Qt::Key_Delete, Qt::NoModifier, std::nullopt, ""},
        {"shift", Qt::Key_Shift, Qt::ShiftModifier, std::nullopt, "12"},
        {"delete giving 127", Qt::Key_Delete, Qt::NoModifier, std::nullopt, "", QString(QChar(127))},
        {"character 9, no key", Qt::Key_unknown, Qt::NoModifier, 9, "12", QString(QChar(9))},
        {"character é, no key", Qt::Key_unknown, Qt::NoModifier, U'é', "12", QString::fromUtf8("é")},
    };
    std::vector<char32_t> seen;
    a.onKeyPress = [&](char32_t& key) { numberFilter(key, seen); };
    int changes = 0;
    a.onChange = [&] { ++changes; };
    for (const Case& c : cases) {
        a.setInitialText("12");
        qtOf(a)->selectAll();
        // The clipboard holds a text unlike the field's: a paste would show "99" in the field, and
        // a copy or cut would leave "12" on the clipboard.
        QGuiApplication::clipboard()->setText("99");
        seen.clear();
        // The logs and counters are cleared after the start text is set, so that only the key
        // under test counts.
        changes = 0;
        recorded().beeps = 0;

        // keyClick works out the text from the key. The cases with their own text need
        // sendKeyEvent, which can pair a key with any text, such as Delete with character 127.
        if (c.text.isEmpty())
            QTest::keyClick(qtOf(a), c.key, c.mods);
        else
            QTest::sendKeyEvent(QTest::Click, qtOf(a), c.key, c.text, c.mods);

        // Among the characters in the table only Backspace and the digits pass. The letter a is
        // refused with one beep, while Left has no character, never meets the filter and so gives
        // no beep.
        const bool refused = c.seen && !(*c.seen == 8 || (*c.seen >= U'0' && *c.seen <= U'9'));
        EXPECT_EQ(seen, c.seen ? std::vector<char32_t>{*c.seen} : std::vector<char32_t>{}) << c.what;
        EXPECT_EQ(a.text(), c.textAfter) << c.what;
        EXPECT_EQ(recorded().beeps, refused ? 1 : 0) << c.what;
        // With all of "12" selected, an accepted digit, Backspace or Delete changes the text in
        // one step, hence exactly one event.
        EXPECT_EQ(changes, a.text() == "12" ? 0 : 1) << c.what;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "99") << c.what;  // no clipboard action
    }
}

TEST_F(EditTest, KeyFilterLeavesTabToMoveTheFocus) {
    std::vector<char32_t> seen;
    a.onKeyPress = [&](char32_t& key) { numberFilter(key, seen); };
    ASSERT_TRUE(qtOf(a)->hasFocus());
    QTest::keyClick(qtOf(a), Qt::Key_Tab);
    // The filter would refuse character 9, as the table above shows, so the Tab key has to bypass
    // it for the focus to move on to b.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(qtOf(b)->hasFocus());
    EXPECT_EQ(recorded().beeps, 0);
}

TEST_F(EditTest, KeyFilterAlsoSeesTextFromAnInputMethod) {
    std::vector<char32_t> seen;
    a.onKeyPress = [&](char32_t& key) { numberFilter(key, seen); };
    record(a, seenA);
    QInputMethodEvent composed;
    // Two characters committed at once are filtered one by one: é is refused with a beep and 5 is
    // kept. What remains goes in as a single change, so there is one event.
    composed.setCommitString(QString::fromUtf8("é5"));
    QApplication::sendEvent(qtOf(a), &composed);
    EXPECT_EQ(seen, (std::vector<char32_t>{U'é', U'5'}));
    EXPECT_EQ(a.text(), "5");
    EXPECT_EQ(seenA, std::vector<std::string>{"5"});
    EXPECT_EQ(recorded().beeps, 1);
}

// The filter gets the key by reference, and what it leaves there is typed. The comma is swapped
// before insertion, so the events show "1." and never "1,".
TEST_F(EditTest, KeyFilterMayReplaceTheCharacter) {
    a.onKeyPress = [](char32_t& key) {
        if (key == U',') key = U'.';
    };
    record(a, seenA);
    QTest::keyClicks(qtOf(a), "1,5");
    EXPECT_EQ(a.text(), "1.5");
    EXPECT_EQ(seenA, (std::vector<std::string>{"1", "1.", "1.5"}));
}

// A filter that throws blocks the character just as a zero would, but the error message takes the
// place of the beep.
TEST_F(EditTest, KeyFilterThatFailsShowsItsErrorAndTypesNothing) {
    a.onKeyPress = [](char32_t&) { throw model::Erro("Filter broke"); };
    record(a, seenA);
    QTest::keyClick(qtOf(a), Qt::Key_5);
    EXPECT_EQ(a.text(), "");
    EXPECT_TRUE(seenA.empty());
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"Filter broke."});
    EXPECT_EQ(recorded().beeps, 0);
}

// Field c has no filter, so the Ctrl keys keep Qt's usual meaning.
TEST_F(EditTest, WithoutAFilterTheClipboardKeysWork) {
    record(c, seenA);
    qtOf(c)->setFocus();
    c.setInitialText("12");
    QTest::keyClick(qtOf(c), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(qtOf(c), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    // End drops the selection and puts the caret after "12", so the paste appends and gives
    // "1212". Over the selection it would put back the same text and raise no event.
    QTest::keyClick(qtOf(c), Qt::Key_End);
    QTest::keyClick(qtOf(c), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(qtOf(c), Qt::Key_Escape);
    EXPECT_EQ(c.text(), "1212");
    EXPECT_EQ(seenA, std::vector<std::string>{"1212"});
    EXPECT_EQ(recorded().beeps, 0);
}

}  // namespace

namespace {

// A field whose text is too long to draw at every blink holds its caret
// still while it has the focus; the desktop's blinking comes back as soon as
// the focus or the text leaves it.
TEST_F(EditTest, ACaretStandsStillOnlyInAFocusedFieldWithAHugeText) {
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setCursorFlashTime(1000);  // the desktop's, whatever this machine's is
    const std::string huge(50'001, '1');
    const std::string longest(50'000, '1');

    a.setText(longest);
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "50,000 characters still blink";
    a.setText(huge);
    EXPECT_EQ(hints->cursorFlashTime(), 0) << "focused, past 50,000 characters";
    qtOf(b)->setFocus();
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "the focus in another field";
    qtOf(a)->setFocus();
    EXPECT_EQ(hints->cursorFlashTime(), 0) << "the focus back";
    QTest::keyClick(qtOf(a), Qt::Key_Backspace);
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "one character typed away";
    QTest::keyClick(qtOf(a), Qt::Key_1);
    EXPECT_EQ(hints->cursorFlashTime(), 0) << "one typed back";
    b.setText(huge);
    EXPECT_EQ(hints->cursorFlashTime(), 0) << "the other field's text is no matter";
    a.setText("1");
    EXPECT_EQ(hints->cursorFlashTime(), 1000);
    qtOf(b)->setFocus();
    EXPECT_EQ(hints->cursorFlashTime(), 0);
    b.setText("");
    EXPECT_EQ(hints->cursorFlashTime(), 1000);
}

}  // namespace

namespace {

// The events of one kind a field gets, each with the length of its text
// then: its paints, or its font changes.
class FieldEvents : public QObject {
public:
    FieldEvents(QLineEdit* field, QEvent::Type type) : field_(field), type_(type) { field->installEventFilter(this); }
    ~FieldEvents() override { field_->removeEventFilter(this); }
    std::vector<qsizetype> lengths;
    int count() const { return static_cast<int>(lengths.size()); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type_) lengths.push_back(field_->text().size());
        return false;
    }

private:
    QLineEdit* field_;
    QEvent::Type type_;
};

// Every paint of a field lays out and draws its whole line: a key released
// in a field whose caret stands still asks for none (the caret is lit and
// stays where it is); in a field whose caret blinks, the release restarts
// the blinking and repaints the caret, as Qt does.
TEST_F(EditTest, AKeyReleasedWhereTheCaretStandsStillRepaintsNothing) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktops = hints->cursorFlashTime();
    hints->setCursorFlashTime(1000);
    QLineEdit* field = qtOf(a);
    for (const bool huge : {false, true}) {
        a.setText(std::string(huge ? 50'001 : 5, '1'));
        QCoreApplication::processEvents();
        const FieldEvents paints(field, QEvent::Paint);
        QTest::keyRelease(field, Qt::Key_End);
        QCoreApplication::processEvents();
        if (huge)
            EXPECT_EQ(paints.count(), 0) << "huge";
        else
            EXPECT_GE(paints.count(), 1) << "short";
    }
    a.setText("");
    hints->setCursorFlashTime(desktops);
}

// What the test above relies on: a caret that stands still is lit, and no
// blink of Qt's comes to darken it. A text that grows long in the focused
// field, by code as much as by keys, stops the blinking at once: no blink
// repaints the field afterwards.
TEST_F(EditTest, ACaretStopsBlinkingAsSoonAsTheTextIsHuge) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktops = hints->cursorFlashTime();
    hints->setCursorFlashTime(100);  // a blink every 50 ms
    QLineEdit* field = qtOf(a);
    // The sentinel: a timer due after six blinks. The caret's own timer,
    // running, comes due before it and is served first, with the repaint it
    // asks for.
    const auto paintsUntilSixBlinks = [field] {
        const FieldEvents paints(field, QEvent::Paint);
        bool sentinel = false;
        QTimer::singleShot(300, [&sentinel] { sentinel = true; });
        EXPECT_TRUE(QTest::qWaitFor([&sentinel] { return sentinel; }, 10'000));
        return paints.count();
    };
    QTest::keyClick(field, Qt::Key_1);  // the caret blinks, its timer running
    EXPECT_GE(paintsUntilSixBlinks(), 1) << "a short text's caret blinks";
    a.setText(std::string(50'001, '1'));
    QCoreApplication::processEvents();
    EXPECT_EQ(paintsUntilSixBlinks(), 0);
    a.setText("");
    EXPECT_EQ(hints->cursorFlashTime(), 100);
    hints->setCursorFlashTime(desktops);
}

}  // namespace

namespace {

bool skipsShaping(const QLineEdit* field) { return (field->font().styleStrategy() & QFont::PreferNoShaping) != 0; }

// Qt shapes a field's whole line at each change and each paint: a field
// holding more than 50,000 characters asks Qt to skip shaping where the text
// needs none, and an ordinary one keeps the parent's font as it is. A huge
// text set by the program, or pasted, is laid out once, in the font its
// length asks for: the font changes before the text does; a short text that
// replaces a huge one comes first.
TEST_F(EditTest, AHugeTextIsLaidOutWithoutShapingInTheParentsFaceAndSize) {
    QLineEdit* field = qtOf(a);
    const QFont parents = qtOf(window)->font();
    const std::string huge(50'001, '1');
    const auto paste = [field](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool skips;
        std::vector<qsizetype> fontChangedAt;  // the text's length then
    };
    const Step steps[] = {
        {"50,000 set", [&] { a.setText(std::string(50'000, '1')); }, false, {}},
        {"50,001 set", [&] { a.setText(huge); }, true, {50'000}},
        {"one set", [&] { a.setText("1"); }, false, {1}},
        {"50,001 set again", [&] { a.setText(huge); }, true, {1}},
        {"one set again", [&] { a.setText("1"); }, false, {1}},
        // A paste is laid out unshaped before it comes, whatever it brings:
        // a short one, or none, gives the field its font back.
        {"three pasted", [&] { paste(QStringLiteral("222")); }, false, {1, 4}},
        {"nothing pasted", [&] { paste(QString()); }, false, {4, 4}},
        {"one set once more", [&] { a.setText("1"); }, false, {}},
        {"50,001 pasted", [&] { paste(QString(50'000, u'2')); }, true, {1}},
        {"one typed away", [&] { QTest::keyClick(field, Qt::Key_Backspace); }, false, {50'000}},
        {"one typed back", [&] { QTest::keyClick(field, Qt::Key_3); }, true, {50'001}},
    };
    for (const Step& step : steps) {
        const FieldEvents changes(field, QEvent::FontChange);
        step.act();
        EXPECT_EQ(skipsShaping(field), step.skips) << step.what;
        EXPECT_EQ(changes.lengths, step.fontChangedAt) << step.what;
        EXPECT_EQ(field->font().family(), parents.family()) << step.what;
        EXPECT_EQ(field->font().pixelSize(), parents.pixelSize()) << step.what;
        EXPECT_EQ(field->font().pointSizeF(), parents.pointSizeF()) << step.what;
    }
    EXPECT_EQ(a.text(), std::string(1, '1') + std::string(49'999, '2') + "3");
    a.setText("");
}

}  // namespace
