// Typing into the real main window through Qt's key events: the key filter,
// the change handlers, Tab, and the real error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "app/programa.h"
#include "janelas_reais.h"
#include "model/textos_numericos.h"
#include "platform/application.h"
#include "platform/qt/controls.h"
#include "ui/Unit1.h"

namespace {

// The Qt widget that draws a window or a field of the program.
QLineEdit* qtDe(const plat::Edit& campo) { return dynamic_cast<QLineEdit*>(plat::qt::widget(campo)); }

struct CaixaVista {
    std::string titulo;
    std::string texto;
    bool iconeDeParada = false;
    int botoes = 0;
};

class JanelaReal : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(abreJanelasReais());
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }

    void SetUp() override
    {
        bipes = 0;
        plat::SystemServices s;
        s.beep = [this] { ++bipes; };
        plat::Application::instance().setServices(s);
    }

    // Replaces the whole text of a field by typing it key by key.
    static void digitaTudo(QLineEdit* campo, const char* texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Backspace);
        QTest::keyClicks(campo, texto);
    }

    int bipes = 0;
};

// Worked figure: the start values with an antenna SWR of 3 give 1,91 / 1 at the transmitter.
TEST_F(JanelaReal, TypedDigitsRecalculateAtOnce)
{
    digitaTudo(qtDe(*Form1->Edit4), "3");
    EXPECT_EQ(Form1->Label18->caption(), "1,91 / 1");
    EXPECT_EQ(Form1->Label13->caption(), "0,250");
    digitaTudo(qtDe(*Form1->Edit4), "1");
    EXPECT_EQ(Form1->Label18->caption(), "1,00 / 1");
    EXPECT_EQ(bipes, 0);
}

// Typing digits and deleting them brings the results back to captions shown
// before: every label of the main window is still exactly as large as its
// caption (what Qt measures for it now).
TEST_F(JanelaReal, LabelsFitTheirCaptionsAfterKeystrokes)
{
    QLineEdit* campo = qtDe(*Form1->Edit1);
    campo->setFocus();
    campo->end(false);
    for (const Qt::Key tecla : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_5, Qt::Key_0, Qt::Key_Backspace,
                                Qt::Key_Backspace, Qt::Key_5, Qt::Key_Backspace})
        QTest::keyClick(campo, tecla);
    ASSERT_EQ(Form1->Edit1->text(), "146");
    int rotulos = 0;
    for (QLabel* l : plat::qt::widget(*Form1)->findChildren<QLabel*>()) {
        if (dynamic_cast<plat::qt::LabelWidget*>(l) == nullptr) continue;
        ++rotulos;
        EXPECT_EQ(l->size(), l->sizeHint()) << l->objectName().toStdString() << ": " << l->text().toStdString();
    }
    const auto& linhas = TForm1::tabela().linhas;
    const auto eRotulo = [](const ui::Linha& l) { return l.tipo == ui::Tipo::Rotulo; };
    EXPECT_EQ(rotulos, std::count_if(linhas.begin(), linhas.end(), eRotulo));
}

// What the window shows after repaints of a part of it (a keystroke's, and
// small ones across every group's frame and title) is what drawing the
// whole window anew gives.
TEST_F(JanelaReal, RepaintingPartsLooksLikeAWholeRedraw)
{
    QWidget* principal = plat::qt::widget(*Form1);
    QLineEdit* campo = qtDe(*Form1->Edit1);
    campo->setFocus();
    campo->end(false);
    QTest::keyClick(campo, Qt::Key_5);
    // No blinking text cursor: what is drawn stays as it is.
    campo->clearFocus();
    QCoreApplication::processEvents();
    for (const QGroupBox* grupo : principal->findChildren<QGroupBox*>()) {
        if (!grupo->isVisible()) continue;
        const QRect r(grupo->mapTo(principal, QPoint(0, 0)), grupo->size());
        for (const QPoint p : {QPoint(r.left() + 1, r.center().y()), QPoint(r.right() - 1, r.center().y()),
                               QPoint(r.center().x(), r.bottom() - 1), QPoint(r.left() + 12, r.top() + 6)}) {
            // One at a time: many at once are repainted as the rectangle around them all.
            principal->update(QRect(p - QPoint(1, 1), QSize(3, 3)));
            QCoreApplication::processEvents();
        }
    }
    const QImage mostrada = principal->screen()->grabWindow(principal->winId()).toImage();
    const QImage redesenhada = principal->grab().toImage().convertToFormat(mostrada.format());
    EXPECT_EQ(mostrada, redesenhada);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_EQ(Form1->Edit1->text(), "146");
}

// Letters, a blank, Enter and the clipboard shortcuts are refused with a beep.
TEST_F(JanelaReal, KeyFilterRefusesAndBeeps)
{
    struct Tecla {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
    };
    const Tecla recusadas[] = {{Qt::Key_X, Qt::NoModifier},       {Qt::Key_Space, Qt::NoModifier},
                               {Qt::Key_Return, Qt::NoModifier},  {Qt::Key_C, Qt::ControlModifier},
                               {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}};
    qtDe(*Form1->Edit1)->setFocus();
    qtDe(*Form1->Edit1)->end(false);
    for (const auto& t : recusadas) QTest::keyClick(qtDe(*Form1->Edit1), t.tecla, t.mods);
    EXPECT_EQ(bipes, 6);
    EXPECT_EQ(Form1->Edit1->text(), "146");
}

// Tab still moves focus in tab order while the filter is on.
TEST_F(JanelaReal, TabMovesFocusInTabOrder)
{
    qtDe(*Form1->Edit1)->setFocus();
    QTest::keyClick(qtDe(*Form1->Edit1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qtDe(*Form1->Edit2));
    QTest::keyClick(qtDe(*Form1->Edit2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qtDe(*Form1->Edit3));
    EXPECT_EQ(bipes, 0);
}

// A refused text shows the real error box: the program's title, the message
// with its full stop, a stop icon, one OK button; the field keeps the text.
TEST_F(JanelaReal, RefusedTextShowsTheErrorBox)
{
    plat::Application::instance().setServices({});  // the real box
    std::vector<CaixaVista> vistas;
    QTimer fechaCaixas;
    QObject::connect(&fechaCaixas, &QTimer::timeout, [&] {
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vistas.push_back({caixa->windowTitle().toStdString(), caixa->text().toStdString(),
                              caixa->icon() == QMessageBox::Critical, static_cast<int>(caixa->buttons().size())});
            caixa->button(QMessageBox::Ok)->click();
        }
    });
    fechaCaixas.start(10);
    // A box that the click above could not close is closed after five
    // seconds, so the test fails on its checks instead of hanging.
    QTimer desiste;
    desiste.setSingleShot(true);
    QObject::connect(&desiste, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<QMessageBox*>(w)) caixa->reject();
    });
    desiste.start(5000);

    qtDe(*Form1->Edit1)->setFocus();
    qtDe(*Form1->Edit1)->end(false);
    QTest::keyClick(qtDe(*Form1->Edit1), Qt::Key_Minus);
    fechaCaixas.stop();
    desiste.stop();

    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0].titulo, "vatrel");
    EXPECT_EQ(vistas[0].texto, "'146-' is not a valid floating point value.");
    EXPECT_TRUE(vistas[0].iconeDeParada);
    EXPECT_EQ(vistas[0].botoes, 1);
    EXPECT_EQ(Form1->Edit1->text(), "146-");
    // The program goes on: deleting the sign recalculates normally.
    QTest::keyClick(qtDe(*Form1->Edit1), Qt::Key_Backspace);
    EXPECT_EQ(Form1->Label9->caption(), "2,05 m");
}

}  // namespace
