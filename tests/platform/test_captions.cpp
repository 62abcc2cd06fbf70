// Static texts, labels, panels, speed buttons, placement and hints.

#include <QApplication>
#include <QStyle>
#include <QTest>

#include "model/erro.h"
#include "platform/controls.h"
#include "support.h"

namespace {

class CaptionTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        window.setClientSize(400, 200);
        QFont f("Liberation Sans");
        f.setPixelSize(11);
        window.setFont(f);
    }
    plat::Form window;
};

TEST_F(CaptionTest, LabelSizesItselfToItsCaptionFromItsCorner) {
    plat::Label label(&window, "W");
    plat::place(&label, 192, 48, 11, 13);
    const std::string longCaption = "Máximo: 123456,78 W  (potência refletida)";
    label.setCaption(longCaption);
    EXPECT_EQ(label.caption(), longCaption);
    EXPECT_EQ(label.pos(), QPoint(192, 48));
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(QString::fromStdString(longCaption)));
    const int longWidth = label.width();
    label.setCaption("/ 1");
    EXPECT_LT(label.width(), longWidth);
    EXPECT_EQ(label.pos(), QPoint(192, 48));
}

TEST_F(CaptionTest, BoldLabelKeepsTheFaceAndSizeOfItsParent) {
    plat::Label bold(&window, "TRANSMISSOR", true);
    plat::Label plain(&window, "TRANSMISSOR");
    EXPECT_TRUE(bold.font().bold());
    EXPECT_FALSE(plain.font().bold());
    EXPECT_EQ(bold.font().family(), window.font().family());
    EXPECT_EQ(bold.font().pixelSize(), 11);
    EXPECT_GT(bold.width(), plain.width());  // a bold caption is wider
}

TEST_F(CaptionTest, StaticTextKeepsItsBlanksTakesNoFocusAndClicks) {
    const std::string caption = "/ 1        ( de 1 a infinito )";
    plat::StaticText text(&window, caption);
    plat::place(&text, 151, 28, 117, 17);
    int clicks = 0;
    text.onClick = [&] { ++clicks; };
    EXPECT_EQ(text.text().toStdString(), caption);
    EXPECT_EQ(text.textFormat(), Qt::PlainText);
    EXPECT_EQ(text.focusPolicy(), Qt::NoFocus);
    showActive(window);
    QTest::mouseClick(&text, Qt::LeftButton);
    QTest::mouseClick(&text, Qt::RightButton);
    EXPECT_EQ(clicks, 1);

    text.onClick = [] { throw model::Erro("No browser"); };
    QTest::mouseClick(&text, Qt::LeftButton);
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"No browser."});
}

TEST_F(CaptionTest, PanelFramesAndBackground) {
    plat::Panel plain(&window);
    plat::Panel bevel(&window, true);
    EXPECT_EQ(plain.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(bevel.frameShape(), QFrame::Panel);
    EXPECT_EQ(bevel.frameShadow(), QFrame::Sunken);
    EXPECT_EQ(bevel.lineWidth(), 1);

    plain.setBackground(255, 255, 192);
    EXPECT_TRUE(plain.autoFillBackground());
    EXPECT_EQ(plain.palette().color(plain.backgroundRole()), QColor(255, 255, 192));
    plat::Label inside(&plain, "x");
    EXPECT_FALSE(inside.autoFillBackground());  // labels are drawn on the panel's colour
}

TEST_F(CaptionTest, SpeedButtonTakesNoFocusAndClicksThroughDispatch) {
    plat::Edit edit(&window);
    plat::SpeedButton button(&window, "Ajuda");
    plat::place(&button, 8, 8, 65, 25);
    int clicks = 0;
    button.onClick = [&] {
        ++clicks;
        throw model::Erro("Help failed");
    };
    showActive(window);
    edit.setFocus();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.text(), "Ajuda");
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorded().errors, std::vector<std::string>{"Help failed."});
}

TEST_F(CaptionTest, PlaceAndHint) {
    plat::Panel panel(&window);
    panel.setBackground(255, 255, 192);  // before the first hint changes the style
    plat::Edit edit(&window);
    plat::place(&edit, 120, 45, 41, 21);
    EXPECT_EQ(edit.geometry(), QRect(120, 45, 41, 21));
    plat::setHint(&edit, "Deve ser maior que 1 kHz");
    EXPECT_EQ(edit.toolTip(), QString::fromUtf8("Deve ser maior que 1 kHz"));
    EXPECT_EQ(edit.toolTipDuration(), 2500);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(panel.palette().color(panel.backgroundRole()), QColor(255, 255, 192));
}

}  // namespace
