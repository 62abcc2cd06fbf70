// The radio group and the drop-down list: which user actions raise their
// events, and that code setting the index raises none.

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "model/erro.h"
#include "platform/controls.h"
#include "support.h"

namespace {

using plat::ComboBox;
using plat::RadioGroup;

// A user's mouse click on item i: on the round indicator at its left.
void clickItem(RadioGroup& group, int i) {
    QWidget* item = qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(i);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(6, item->height() / 2));
}

class RadioGroupTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        window.setClientSize(400, 300);
        group.place(10, 10, 300, 100);
        empty.place(10, 150, 300, 100);
        group.setItemIndex(0);
        group.onClick = [this] { seen.push_back(group.itemIndex()); };
        showActive(window);
    }
    plat::Form window;
    RadioGroup& group = *new RadioGroup(window, " Determinar : ", {"first", "second", "third"});
    RadioGroup& empty = *new RadioGroup(window, " Dados de entrada : ", {});
    std::vector<int> seen;  // the item index as each click event saw it
};

TEST_F(RadioGroupTest, ClickRaisesTheEventOnlyForAnotherItemAfterTheIndexChanged) {
    EXPECT_TRUE(seen.empty());  // setItemIndex raised nothing
    struct Step {
        int click;
        std::vector<int> seenAfter;
    };
    const Step steps[] = {{1, {1}}, {1, {1}}, {2, {1, 2}}, {0, {1, 2, 0}}, {0, {1, 2, 0}}};
    for (const Step& s : steps) {
        clickItem(group, s.click);
        EXPECT_EQ(group.itemIndex(), s.click);
        EXPECT_EQ(seen, s.seenAfter) << "click " << s.click;
    }
}

TEST_F(RadioGroupTest, ArrowKeysSelectingAnotherItemCountAsAClick) {
    qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(0)->setFocus();
    QTest::keyClick(qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(0), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(RadioGroupTest, DisabledGroupCannotBeChanged) {
    group.setEnabled(false);
    clickItem(group, 2);
    QTest::keyClick(qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(0), Qt::Key_Down);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_TRUE(seen.empty());
    group.setEnabled(true);
    clickItem(group, 2);
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(RadioGroupTest, SetItemIndexChecksTheItemAndRaisesNothing) {
    auto checked = [&](int i) { return static_cast<QRadioButton*>(qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(i))->isChecked(); };
    group.setItemIndex(2);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_TRUE(checked(2));
    EXPECT_FALSE(checked(0));
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(checked(0) || checked(1) || checked(2));
    EXPECT_TRUE(seen.empty());
    // From no selection a click on any item is a change.
    clickItem(group, 0);
    EXPECT_EQ(seen, std::vector<int>{0});
}

TEST_F(RadioGroupTest, ErrorInTheClickHandlerIsShownAndTheIndexStaysNew) {
    group.onClick = [] { throw model::Erro(model::kOperacaoInvalida); };
    clickItem(group, 1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"Invalid floating point operation."});
}

TEST_F(RadioGroupTest, ItemsShareTheHeightBelowTheTitleInOneColumn) {
    ASSERT_EQ(group.count(), 3);
    const QRect r0 = qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(0)->geometry();
    const QRect r1 = qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(1)->geometry();
    const QRect r2 = qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(2)->geometry();
    for (const QRect& r : {r0, r1, r2}) {
        EXPECT_EQ(r.left(), 8);
        EXPECT_EQ(r.width(), r0.width());
        EXPECT_EQ(r.height(), r0.height());
        EXPECT_LE(r.right(), qtOf(group)->width() - 1);
    }
    EXPECT_EQ(r1.top() - r0.top(), r0.height());  // equal steps, no gaps
    EXPECT_EQ(r2.top() - r1.top(), r0.height());
    EXPECT_GE(r0.top(), qtOf(group)->fontMetrics().height());  // below the title
    EXPECT_LE(r2.bottom(), qtOf(group)->height() - 1);
    // Taller group, taller items.
    group.place(10, 10, 300, 160);
    QApplication::processEvents();
    EXPECT_GT(qtOf<plat::qt::RadioGroupWidget>(group)->itemWidget(0)->height(), r0.height());

    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(qtOf<plat::qt::RadioGroupWidget>(empty)->itemWidget(0), nullptr);
    EXPECT_EQ(empty.itemIndex(), -1);
}

TEST(RadioGroupFit, ItemsThatRunUnderALaterControlSitCloserOnlyThen) {
    // Two groups alike, but for a group laid over the right of the first.
    plat::Form window;
    window.setClientSize(600, 200);
    const std::vector<std::string> items = {"a ROE real da antena, a partir da perda do cabo e medições de :"};
    RadioGroup& crowded = *new RadioGroup(window, " Determinar : ", items);
    crowded.place(0, 0, 590, 60);
    RadioGroup& free = *new RadioGroup(window, " Determinar : ", items);
    free.place(0, 100, 590, 60);
    const int natural = qtOf<plat::qt::RadioGroupWidget>(crowded)->itemWidget(0)->sizeHint().width();
    RadioGroup& over = *new RadioGroup(window, "", {"ROE da antena"});
    over.place(8 + natural - 10, 4, 100, 50);
    showActive(window);
    const auto spacing = [](RadioGroup& g) {
        return qtOf<plat::qt::RadioGroupWidget>(g)->itemWidget(0)->font().letterSpacing();
    };
    EXPECT_GT(spacing(crowded), 0.0);
    EXPECT_LT(spacing(crowded), 100.0);
    EXPECT_LT(qtOf<plat::qt::RadioGroupWidget>(crowded)->itemWidget(0)->sizeHint().width(), natural);
    EXPECT_EQ(spacing(free), 0.0);  // the face's own
    // Every group paints its background: nothing beneath shows through.
    EXPECT_TRUE(qtOf(over)->autoFillBackground());
}

// --- ComboBox ----------------------------------------------------------------

const std::vector<std::string> kEntries = {"RG 58 C/U", "RGC 58 Celular", "RG 213/U", "Outro ..."};

// A user's pick of entry i from the open list: the list is opened, the
// entry highlighted and Enter pressed on it, as with the keyboard.
void pick(ComboBox& combo, int i) {
    qtOf(combo)->showPopup();
    QAbstractItemView* view = qtOf(combo)->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(qtOf(combo)->model()->index(i, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_FALSE(view->isVisible());
}

class ComboBoxTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        window.setClientSize(300, 100);
        combo.place(10, 10, 150, 21);
        other.place(10, 50, 100, 21);
        combo.setInitialText("RG 58 C/U");
        combo.onChange = [this] { seen.emplace_back(combo.itemIndex(), combo.text()); };
        showActive(window);
        qtOf(combo)->setFocus();
    }
    using Seen = std::vector<std::pair<int, std::string>>;
    plat::Form window;
    ComboBox& combo = *new ComboBox(window, kEntries);
    plat::Edit& other = *new plat::Edit(window);
    Seen seen;  // index and text as each change event saw them
};

TEST_F(ComboBoxTest, StartsWithItsInitialTextAndNoEntry) {
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "RG 58 C/U");
    EXPECT_EQ(qtOf(combo)->maxVisibleItems(), 4);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ComboBoxTest, EveryPickRaisesTheEventAlsoOfTheSelectedEntry) {
    pick(combo, 2);
    pick(combo, 2);
    pick(combo, 0);  // the entry whose text the field showed already
    EXPECT_EQ(seen, (Seen{{2, "RG 213/U"}, {2, "RG 213/U"}, {0, "RG 58 C/U"}}));
}

TEST_F(ComboBoxTest, TypingLeavesNoEntrySelectedAndKeepsTheText) {
    pick(combo, 1);
    seen.clear();
    QTest::keyClick(qtOf(combo), Qt::Key_End);
    QTest::keyClicks(qtOf(combo), "x");
    QTest::keyClick(qtOf(combo), Qt::Key_Backspace);
    EXPECT_EQ(seen, (Seen{{-1, "RGC 58 Celularx"}, {-1, "RGC 58 Celular"}}));
    EXPECT_EQ(combo.itemIndex(), -1);
    // The whole text replaced in one step: an event only for another text.
    for (const char* text : {"RGC 58 Celular", "RG 8"}) {
        qtOf(combo)->lineEdit()->selectAll();
        qtOf(combo)->lineEdit()->insert(QString::fromUtf8(text));
    }
    EXPECT_EQ(seen.back(), (std::pair<int, std::string>{-1, "RG 8"}));
    EXPECT_EQ(seen.size(), 3u);
    // Picking the entry that was selected before typing is a change again.
    pick(combo, 1);
    EXPECT_EQ(seen.back(), (std::pair<int, std::string>{1, "RGC 58 Celular"}));
}

TEST_F(ComboBoxTest, EnterOrLeavingTheFieldDoesNotSelectAnEntryOfTheSameText) {
    combo.setInitialText("RG 213/U");  // the text of entry 2, no entry selected
    QTest::keyClick(qtOf(combo), Qt::Key_Return);
    qtOf(other)->setFocus();
    ASSERT_TRUE(qtOf(other)->hasFocus());
    EXPECT_EQ(combo.itemIndex(), -1);

    qtOf(combo)->setFocus();
    QTest::keyClick(qtOf(combo), Qt::Key_End);
    QTest::keyClick(qtOf(combo), Qt::Key_Backspace);
    QTest::keyClicks(qtOf(combo), "U");  // typed back to an entry's text
    QTest::keyClick(qtOf(combo), Qt::Key_Enter);
    qtOf(other)->setFocus();
    EXPECT_EQ(seen, (Seen{{-1, "RG 213/"}, {-1, "RG 213/U"}}));
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "RG 213/U");
}

TEST_F(ComboBoxTest, SetItemIndexShowsTheEntryAndRaisesNothing) {
    struct Step {
        int index;
        const char* text;
    };
    const Step steps[] = {{3, "Outro ..."}, {0, "RG 58 C/U"}, {-1, ""}, {2, "RG 213/U"}};
    for (const Step& s : steps) {
        combo.setItemIndex(s.index);
        EXPECT_EQ(combo.itemIndex(), s.index);
        EXPECT_EQ(combo.text(), s.text);
    }
    EXPECT_TRUE(seen.empty());

    // The index already selected: nothing, not even the text.
    QTest::keyClicks(qtOf(combo), "z");  // index -1, text "RG 213/Uz"
    combo.setItemIndex(-1);
    EXPECT_EQ(combo.text(), "RG 213/Uz");
    // Back to the entry that was selected before typing: its text again.
    combo.setItemIndex(2);
    EXPECT_EQ(combo.text(), "RG 213/U");
    EXPECT_EQ(seen.size(), 1u);  // only the typed "z"
}

TEST_F(ComboBoxTest, ArrowKeysPickTheNextEntry) {
    pick(combo, 0);
    seen.clear();
    QTest::keyClick(qtOf(combo), Qt::Key_Down);
    EXPECT_EQ(seen, (Seen{{1, "RGC 58 Celular"}}));
}

}  // namespace
