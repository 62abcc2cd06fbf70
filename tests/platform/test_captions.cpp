// Static texts, labels, panels, speed buttons, placement and hints.

#include <QApplication>
#include <QFrame>
#include <QToolButton>
#include <QStyle>
#include <QTest>
#include <algorithm>

#include "model/erro.h"
#include "platform/qt/caption_sizes.h"
#include "platform/controls.h"
#include "support.h"

namespace {

// Checks the size, font, colour, focus and click behaviour of captions, panels and speed buttons
// by driving the plat controls and then reading the Qt widgets behind them through qtOf. SetUp
// gives the window a fixed font before a test creates its controls with new on that window, so the
// widths compared within a test start from the same face. Tests that click call showActive first.
// An error thrown by a click handler is read back from recorded(), since it does not leave the
// simulated click.
class CaptionTest : public PlatformTest {
protected:
    // The base SetUp runs first. The font is given in pixels, not points, so the measured widths
    // do not depend on the screen's resolution.
    void SetUp() override {
        PlatformTest::SetUp();
        window.setClientSize(400, 200);
        QFont f("Liberation Sans");
        f.setPixelSize(11);
        qtOf(window)->setFont(f);
    }
    plat::Form window;
};

// The place given is an upper limit for the width: the roomy text shrinks from 300 to its natural
// width, and the tight one gets 4 pixels less than that, which only closer letters can make up
// for.
TEST_F(CaptionTest, StaticTextWiderThanItsPlaceSetsItsLettersCloser) {
    const std::string caption = "Potência total perdida =";
    plat::StaticText& roomy = *new plat::StaticText(window, caption);
    plat::StaticText& tight = *new plat::StaticText(window, caption);
    roomy.place(8, 8, 300, 17);
    const int natural = qtOf(roomy)->width();
    tight.place(8, 40, natural - 4, 17);
    EXPECT_EQ(qtOf(roomy)->font().letterSpacing(), 0.0);  // its own spacing: it fits
    EXPECT_LT(qtOf(tight)->font().letterSpacing(), 100.0);
    // The 100.0 above is a percentage of the normal advance, so the comparison has meaning only
    // with this spacing type.
    EXPECT_EQ(qtOf(tight)->font().letterSpacingType(), QFont::PercentageSpacing);
    EXPECT_LT(qtOf(tight)->width(), natural);
    EXPECT_EQ(qtOf(tight)->height(), 17);
}

// The label keeps its top left corner and takes its width from the caption, both growing from the
// 11 pixels it was placed with and shrinking again for a short text.
TEST_F(CaptionTest, LabelSizesItselfToItsCaptionFromItsCorner) {
    plat::Label& label = *new plat::Label(window, "W");
    label.place(192, 48, 11, 13);
    const std::string longCaption = "Máximo: 123456,78 W  (potência refletida)";
    label.setCaption(longCaption);
    EXPECT_EQ(label.caption(), longCaption);
    EXPECT_EQ(qtOf(label)->pos(), QPoint(192, 48));
    EXPECT_GE(qtOf(label)->width(), qtOf(label)->fontMetrics().horizontalAdvance(QString::fromStdString(longCaption)));
    const int longWidth = qtOf(label)->width();
    label.setCaption("/ 1");
    EXPECT_LT(qtOf(label)->width(), longWidth);
    EXPECT_EQ(qtOf(label)->pos(), QPoint(192, 48));
}

// A caption's size is measured once per text, font and scale: a text met
// again in another font, or after many others, still gets its own size.
TEST_F(CaptionTest, LabelMeetingACaptionAgainTakesTheSizeOfItsFontNow) {
    plat::Label& label = *new plat::Label(window, "W");
    label.place(16, 32, 46, 13);
    const std::string caption = "51,4 cm";
    label.setCaption(caption);
    const QSize small = qtOf(label)->size();
    EXPECT_EQ(small, qtOf(label)->sizeHint());

    // Doubling the font from 11 to 22 pixels makes a size remembered for the old font visibly
    // wrong.
    QFont larger = qtOf(window)->font();
    larger.setPixelSize(22);
    qtOf(window)->setFont(larger);
    // A different text in between makes the next call a real change of caption, so the label has
    // to look up the size again.
    label.setCaption("x");
    label.setCaption(caption);
    EXPECT_EQ(qtOf(label)->size(), qtOf(label)->sizeHint());
    EXPECT_GT(qtOf(label)->width(), small.width());

    // The texts "0 m", "1 m" and so on all differ, so twice as many sizes are asked for as are
    // kept, and the first caption can no longer count on a remembered one.
    for (int i = 0; i < 2 * plat::qt::kCaptionSizesKept; ++i) label.setCaption(std::to_string(i) + " m");
    EXPECT_LE(plat::qt::captionSizesKnown(), plat::qt::kCaptionSizesKept);
    label.setCaption(caption);
    EXPECT_EQ(qtOf(label)->size(), qtOf(label)->sizeHint());
    EXPECT_EQ(qtOf(label)->pos(), QPoint(16, 32));
}

// Static texts and labels take the size Qt's own measure gives their
// caption, whatever the text: accents, blanks, tabs, right-to-left, none,
// and a static text squeezed into a place too narrow for it.
TEST_F(CaptionTest, CaptionsTakeTheSizeQtGivesThem) {
    const std::string captions[] = {"Freqüência :", "/ 1        ( de 1 a infinito )", "a\tb", "",
                                    "\u0642\u062f\u0631\u0629 =", "Potência total perdida ="};
    for (const std::string& caption : captions) {
        plat::StaticText& roomy = *new plat::StaticText(window, caption);
        roomy.place(8, 8, 300, 17);
        EXPECT_EQ(qtOf(roomy)->width(), qtOf(roomy)->sizeHint().width()) << caption;
        plat::StaticText& tight = *new plat::StaticText(window, caption);
        // The place is 6 pixels too narrow for the text, but never below 1: a caption only 4 wide
        // would otherwise give -2.
        tight.place(8, 40, std::max(1, qtOf(roomy)->width() - 6), 17);
        // Only the width is compared for static texts, because their height stays as placed;
        // labels below are compared in both directions.
        EXPECT_EQ(qtOf(tight)->width(), qtOf(tight)->sizeHint().width()) << caption;
        // Bold letters have other widths, so each caption is measured in both weights, and a size
        // kept for one must not serve the other.
        for (const bool bold : {false, true}) {
            plat::Label& label = *new plat::Label(window, "W", bold);
            label.place(8, 72, 11, 13);
            label.setCaption(caption);
            EXPECT_EQ(qtOf(label)->size(), qtOf(label)->sizeHint()) << caption;
        }
    }
}

TEST_F(CaptionTest, BoldLabelKeepsTheFaceAndSizeOfItsParent) {
    plat::Label& bold = *new plat::Label(window, "TRANSMISSOR", true);
    plat::Label& plain = *new plat::Label(window, "TRANSMISSOR");
    EXPECT_TRUE(qtOf(bold)->font().bold());
    EXPECT_FALSE(qtOf(plain)->font().bold());
    EXPECT_EQ(qtOf(bold)->font().family(), qtOf(window)->font().family());
    // The bold flag changes the weight alone: the 11 pixels come from the font SetUp gave the
    // window.
    EXPECT_EQ(qtOf(bold)->font().pixelSize(), 11);
    EXPECT_GT(qtOf(bold)->width(), qtOf(plain)->width());  // a bold caption is wider
}

TEST_F(CaptionTest, StaticTextKeepsItsBlanksTakesNoFocusAndClicks) {
    const std::string caption = "/ 1        ( de 1 a infinito )";
    plat::StaticText& text = *new plat::StaticText(window, caption);
    text.place(151, 28, 117, 17);
    int clicks = 0;
    text.onClick = [&] { ++clicks; };
    EXPECT_EQ(text.caption(), caption);
    // Plain text keeps QLabel from reading a caption as rich text, where runs of blanks would
    // collapse into one.
    EXPECT_EQ(qtOf<QLabel>(text)->textFormat(), Qt::PlainText);
    EXPECT_EQ(qtOf(text)->focusPolicy(), Qt::NoFocus);
    showActive(window);
    QTest::mouseClick(qtOf(text), Qt::LeftButton);
    // The right button must not count, so the total after both clicks is still 1.
    QTest::mouseClick(qtOf(text), Qt::RightButton);
    EXPECT_EQ(clicks, 1);

    text.onClick = [] { throw model::Erro("No browser"); };
    QTest::mouseClick(qtOf(text), Qt::LeftButton);
    // The message is shown with a full stop added to the thrown text.
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"No browser."});
}

TEST_F(CaptionTest, PanelFramesAndBackground) {
    plat::Panel& plain = *new plat::Panel(window);
    plat::Panel& bevel = *new plat::Panel(window, true);
    EXPECT_EQ(qtOf<QFrame>(plain)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(qtOf<QFrame>(bevel)->frameShape(), QFrame::Panel);
    EXPECT_EQ(qtOf<QFrame>(bevel)->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(qtOf<QFrame>(bevel)->lineWidth(), 1);

    plain.setBackground({255, 255, 192});
    // Qt fills a widget's background from its palette only when this flag is set, so the colour
    // alone would not be enough.
    EXPECT_TRUE(qtOf(plain)->autoFillBackground());
    EXPECT_EQ(qtOf(plain)->palette().color(qtOf(plain)->backgroundRole()), QColor(255, 255, 192));
    plat::Label& inside = *new plat::Label(plain, "x");
    EXPECT_FALSE(qtOf(inside)->autoFillBackground());  // labels are drawn on the panel's colour
}

TEST_F(CaptionTest, SpeedButtonTakesNoFocusAndClicksThroughDispatch) {
    plat::Edit& edit = *new plat::Edit(window);
    plat::SpeedButton& button = *new plat::SpeedButton(window, "Ajuda");
    button.place(8, 8, 65, 25);
    int clicks = 0;
    button.onClick = [&] {
        // Counting comes before the throw, so the count proves that the handler ran even though it
        // ends in an error.
        ++clicks;
        throw model::Erro("Help failed");
    };
    showActive(window);
    // The edit takes the focus before the click, so that a button grabbing it would show up below.
    qtOf(edit)->setFocus();
    QTest::mouseClick(qtOf(button), Qt::LeftButton);
    EXPECT_EQ(qtOf<QToolButton>(button)->text(), QStringLiteral("Ajuda"));
    EXPECT_EQ(qtOf(button)->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(qtOf(edit)->hasFocus());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"Help failed."});
}

TEST_F(CaptionTest, PlaceAndHint) {
    plat::Panel& panel = *new plat::Panel(window);
    panel.setBackground({255, 255, 192});  // before the first hint changes the style
    plat::Edit& edit = *new plat::Edit(window);
    edit.place(120, 45, 41, 21);
    EXPECT_EQ(qtOf(edit)->geometry(), QRect(120, 45, 41, 21));
    edit.setHint("Deve ser maior que 1 kHz");
    EXPECT_EQ(qtOf(edit)->toolTip(), QString::fromUtf8("Deve ser maior que 1 kHz"));
    EXPECT_EQ(qtOf(edit)->toolTipDuration(), 2500);
    // This delay of 500 ms is read from the application's style and so holds for all tool tips,
    // while the duration of 2500 ms is set on the edit itself.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    // A change of application style can make Qt work out palettes anew; the panel's own colour has
    // to survive it.
    EXPECT_EQ(qtOf(panel)->palette().color(qtOf(panel)->backgroundRole()), QColor(255, 255, 192));
}

}  // namespace
