// The keyboard across the real windows, through Qt's own key events: F1
// shows the help from any window, Escape closes the help and about windows,
// Alt and a letter press the speed buttons without taking the focus from
// the field, Tab reaches the about window's link and Enter or Space follow
// it; Enter and Escape in the custom-cable window's fields do nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/programa.h"
#include "janelas_reais.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/qt/controls.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

QWidget* qtDe(const plat::Control& c) { return plat::qt::widget(c); }

// Makes the window active, as the user does by clicking it, and waits for it.
bool ativa(const plat::Form& janela)
{
    QWidget* w = qtDe(janela);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// Waits, within a few seconds, for the window to show or to be gone.
bool mostrada(plat::Form* janela)
{
    return janela != nullptr && QTest::qWaitFor([janela] { return janela->isVisible(); });
}
bool fechada(plat::Form* janela)
{
    return janela == nullptr || QTest::qWaitFor([janela] { return !janela->isVisible(); });
}

class Atalhos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(abreJanelasReais()); }
    static void TearDownTestSuite() { app::destroiJanelas(); }

    void SetUp() override
    {
        bipes = 0;
        enderecos.clear();
        plat::SystemServices s;
        s.beep = [this] { ++bipes; };
        s.openUrl = [this](const std::string& url) { enderecos.push_back(url); };
        plat::Application::instance().setServices(s);
        ASSERT_TRUE(ativa(*Form1));
        campo()->setFocus();
    }
    void TearDown() override
    {
        for (plat::Form* f : std::vector<plat::Form*>{Form2, Form3, Form4})
            if (f != nullptr) f->close();
        plat::Application::instance().setServices({});
    }

    static QLineEdit* campo() { return dynamic_cast<QLineEdit*>(qtDe(*Form1->Edit1)); }
    // The key, pressed where the focus is: in a control, or in the active
    // window itself when none of its controls takes the focus.
    static void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* alvo = QApplication::focusWidget();
        if (alvo == nullptr) alvo = QApplication::activeWindow();
        ASSERT_NE(alvo, nullptr) << "no window is active";
        QTest::keyClick(alvo, k, mods);
    }

    int bipes = 0;
    std::vector<std::string> enderecos;
};

TEST_F(Atalhos, F1ShowsTheHelpFromEveryWindowAndEscapeClosesIt)
{
    tecla(Qt::Key_F1);
    ASSERT_TRUE(mostrada(Form4)) << "F1 in the main window's field";
    EXPECT_EQ(Form1->Edit1->text(), "146");
    ASSERT_TRUE(ativa(*Form4));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(fechada(Form4)) << "Escape in the help window";

    // From the about window and from the custom-cable window.
    Form1->SpeedButton2Click();
    ASSERT_TRUE(mostrada(Form3));
    ASSERT_TRUE(ativa(*Form3));
    tecla(Qt::Key_F1);
    EXPECT_TRUE(mostrada(Form4)) << "F1 in the about window";
    Form4->close();

    plat::toolkit().input().pickEntry(*Form1->ComboBox1, 7);
    ASSERT_TRUE(mostrada(Form2));
    ASSERT_TRUE(ativa(*Form2));
    qtDe(*Form2->Edit1)->setFocus();
    tecla(Qt::Key_F1);
    EXPECT_TRUE(mostrada(Form4)) << "F1 in the custom-cable window";
    EXPECT_EQ(bipes, 0);
}

TEST_F(Atalhos, AltLettersPressTheMainWindowsButtonsAndLeaveTheFocusInTheField)
{
    tecla(Qt::Key_J, Qt::AltModifier);
    EXPECT_TRUE(mostrada(Form4)) << "Alt+J";
    tecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(mostrada(Form3)) << "Alt+S";
    // The main window kept its focus in the field, which changed nothing.
    EXPECT_EQ(qtDe(*Form1)->focusWidget(), campo());
    EXPECT_EQ(Form1->Edit1->text(), "146");
    EXPECT_EQ(bipes, 0);
}

TEST_F(Atalhos, TabReachesTheAboutLinkAndEnterOrSpaceFollowIt)
{
    Form1->SpeedButton2Click();
    ASSERT_TRUE(mostrada(Form3));
    ASSERT_TRUE(ativa(*Form3));
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([] { return Form3->StaticText2->hasFocus(); })) << "Tab did not reach the link";
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Space);
    EXPECT_EQ(enderecos, (std::vector<std::string>{kPaginaInicial, kPaginaInicial}));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(fechada(Form3)) << "Escape in the about window";
}

// Enter and Escape in its fields press neither button and leave the window
// open; Alt+C cancels, Alt+A accepts.
TEST_F(Atalhos, TheCustomCableWindowAnswersAltLettersAndNotEnterOrEscape)
{
    plat::toolkit().input().pickEntry(*Form1->ComboBox1, 7);
    ASSERT_TRUE(mostrada(Form2));
    ASSERT_TRUE(ativa(*Form2));
    qtDe(*Form2->Edit3)->setFocus();
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form2->isVisible()) << "Enter or Escape closed it";
    EXPECT_EQ(Form2->Edit3->text(), "50");

    tecla(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(fechada(Form2)) << "Alt+C";
    EXPECT_NE(Form1->ComboBox1->itemIndex(), 7) << "cancelled: the list's entry in force before";

    plat::toolkit().input().pickEntry(*Form1->ComboBox1, 7);
    ASSERT_TRUE(mostrada(Form2));
    ASSERT_TRUE(ativa(*Form2));
    qtDe(*Form2->Edit1)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "5");
    tecla(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(fechada(Form2)) << "Alt+A";
    EXPECT_EQ(estado.perda100, 15.0f) << "the typed loss, accepted";
    EXPECT_EQ(Form1->ComboBox1->itemIndex(), 7);
    EXPECT_EQ(qtDe(*Form2)->focusWidget(), qtDe(*Form2->Edit1)) << "the focus stays in the field";
}

}  // namespace
