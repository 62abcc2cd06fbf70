// "Copiar resultados": the text the main window's context menu puts on the
// clipboard, for the start values and after a user's inputs, option by
// option. Expected figures are the documented ones of the scenario
// transcripts (inicio, exemplo_inicio, cadeia_edit7, cadeia_edit16_edit17),
// written here by hand, never read back from the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/programa.h"
#include "janelas_reais.h"
#include "platform/back_end.h"
#include "platform/qt/controls.h"
#include "ui/Unit1.h"

namespace {

std::vector<std::string> linhasDe(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    return linhas;
}

bool contem(const std::vector<std::string>& linhas, const std::string& linha)
{
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

// The main window at its start values: option 0, alternative 0, RG 58 C/U,
// 146 MHz, 10 m, 100 W, antenna SWR 1 (inicio.scn).
const char* const kInicio =
    "VATREL V0.4 Transmissor - Cabo - Antena : Relações básicas\n"
    "Freqüência : 146 MHz\n"
    "Ganho da antena: 0 dBi\n"
    "Potência direta TX : 100 W\n"
    "Tipo de cabo : RG 58 C/U\n"
    "Comprimento : 10 m\n"
    "ROE da antena : 1 / 1 ( de 1 a infinito )\n"
    "Determinar : o efeito da perda do cabo sobre a ROE no TX, baseado na : ROE da antena\n"
    "TRANSMISSOR\n"
    "ROE = 1,00 / 1 (ref: 50 ohms)\n"
    "Coef. de reflexão de potência = 0,0000\n"
    "Potência direta = 100,00 W\n"
    "Potência refletida = 0,00 mW\n"
    "CABO\n"
    "Perda básica = 2,03 dB\n"
    "Perda por descasamento = 0,00 dB\n"
    "Perda TOTAL = 2,03 dB\n"
    "Impedância = 50 ohms\n"
    "Capacidade = 101 pF/m\n"
    "Fator de velocidade = 66,6 %\n"
    "1/4 de onda no cabo = 34,20 cm\n"
    "Meia onda no cabo = 68,40 cm\n"
    "ANTENA\n"
    "ROE = 1,00 / 1 (ref: 50 ohms)\n"
    "Coef. de reflexão de potência = 0,000\n"
    "Potência direta = 62,66 W\n"
    "Potência refletida = 0,00 W\n"
    "Potência irradiada = 62,66 W\n"
    "EIRP = 62,66 W = 47,97 dBm\n"
    "Comprimento de onda no ar = 2,05 m\n"
    "Sistema\n"
    "Potência total perdida = 37,34 W\n"
    "Rendimento do sistema = 62,70 %\n";

class Relatorio : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(abreJanelasReais()); }
    void TearDown() override { app::destroiJanelas(); }

    static plat::Input& usuario() { return plat::toolkit().input(); }
};

TEST_F(Relatorio, AtTheStartValuesItIsTheWholeWindowInReadingOrder)
{
    EXPECT_EQ(Form1->relatorio(), kInicio);
}

// What the user does, then lines the report must hold, in this order, and
// lines it must not hold (an input of another option, a hidden panel).
struct Caso {
    const char* nome;
    std::function<void(plat::Input&)> faz;
    std::vector<std::string> tem;
    std::vector<std::string> naoTem;
};

TEST_F(Relatorio, ItFollowsTheInputsAndTheOptionInForce)
{
    const Caso casos[] = {
        // exemplo_inicio: an antenna SWR of 3 gives 1,91 / 1 at the
        // transmitter; coefficient 0,250 at the antenna ((3-1)/(3+1))^2.
        {"antenna SWR 3",
         [](plat::Input& u) { u.replaceText(*Form1->Edit4, "3"); },
         {"ROE da antena : 3 / 1 ( de 1 a infinito )", "TRANSMISSOR", "ROE = 1,91 / 1 (ref: 50 ohms)", "ANTENA",
          "Coef. de reflexão de potência = 0,250"},
         {}},
        // The impedance alternative: its two fields with their shared unit,
        // the SWR field hidden with its panel.
        {"option 0, impedance",
         [](plat::Input& u) { u.clickItem(*Form1->RadioGroup2, 1); },
         {"Comprimento : 10 m", "Impedância da antena : R = 50 ohms", "j X = 0 ohms",
          "Determinar : o efeito da perda do cabo sobre a ROE no TX, baseado na : Impedância da antena"},
         {"ROE da antena : 1 / 1 ( de 1 a infinito )"}},
        // cadeia_edit7: 4 at the transmitter stays (below the cable's 4,357).
        {"option 1, SWR at the transmitter",
         [](plat::Input& u) {
             u.clickItem(*Form1->RadioGroup1, 1);
             u.replaceText(*Form1->Edit7, "4");
         },
         {"Tipo de cabo : RG 58 C/U", "ROE no transmissor : 4 / 1",
          "Determinar : a ROE real da antena, a partir da perda do cabo e medições de : ROE no transmissor"},
         {"ROE da antena : 1 / 1 ( de 1 a infinito )"}},
        // cadeia_edit16_edit17: 1000 W at the antenna is capped to the
        // transmitter's 100 W, and the limit shows beside the field; option 2
        // has no cable inputs.
        {"option 2, powers",
         [](plat::Input& u) {
             u.clickItem(*Form1->RadioGroup1, 2);
             u.clickItem(*Form1->RadioGroup4, 1);
             u.replaceText(*Form1->Edit16, "1000");
         },
         {"Potência direta TX : 100 W", "Potência direta na antena : 100 W ( Máximo possível: 100 W )",
          "Potência refletida pela antena : 0 W ( Máximo possível: 100 W )",
          "Determinar : as perdas do cabo (desconhecido) a partir de medições de : Potências no TX e na antena"},
         {"Tipo de cabo : RG 58 C/U", "Comprimento : 10 m"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        app::destroiJanelas();
        ASSERT_TRUE(abreJanelasReais());
        caso.faz(usuario());
        const std::string texto = Form1->relatorio();
        const std::vector<std::string> linhas = linhasDe(texto);
        auto depois = linhas.begin();
        for (const std::string& l : caso.tem) {
            const auto achada = std::find(depois, linhas.end(), l);
            EXPECT_NE(achada, linhas.end()) << "no line \"" << l << "\" where expected in:\n" << texto;
            if (achada != linhas.end()) depois = achada + 1;
        }
        for (const std::string& l : caso.naoTem) EXPECT_FALSE(contem(linhas, l)) << l << " in:\n" << texto;
    }
}

// A right click on w, as the window system reports it.
void cliqueDireito(QWidget* w)
{
    const QPoint meio = w->rect().center();
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, meio, w->mapToGlobal(meio));
    QCoreApplication::sendEvent(w, &pedido);
}

// Shift+F10 with the focus on w.
void shiftF10(QWidget* w)
{
    // The key goes where the focus is, which needs the window active.
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    const bool focado = QTest::qWaitFor([w] { return w->hasFocus(); }, 10000);
    EXPECT_TRUE(focado) << w->objectName().toStdString() << " would not take the focus";
    QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
}

// Opens the context menu that pede asks for on w, and takes the entries it
// shows; then picks entry escolha with the keyboard (-1: closes the menu
// with Esc).
std::vector<std::string> abreMenuEm(QWidget* w, void (*pede)(QWidget*), int escolha)
{
    std::vector<std::string> entradas;
    bool visto = false;
    // Looked for from the event loop, inside the menu's own loop or after
    // the event, for a few seconds at most.
    QTimer procura;
    procura.setInterval(10);
    QElapsedTimer desde;
    desde.start();
    QObject::connect(&procura, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (desde.elapsed() > 10000) procura.stop();
            return;
        }
        procura.stop();
        visto = true;
        for (const QAction* a : menu->actions()) entradas.push_back(a->text().toStdString());
        if (escolha < 0) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i <= escolha; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    procura.start();
    pede(w);
    // The window's menu is over when the event returns; a field's edit menu
    // pops up and returns at once, and closes later.
    const bool fechou =
        QTest::qWaitFor([&] { return visto && QApplication::activePopupWidget() == nullptr; }, 10000);
    procura.stop();
    EXPECT_TRUE(visto) << "no menu opened on " << w->objectName().toStdString();
    EXPECT_TRUE(fechou) << "the menu on " << w->objectName().toStdString() << " did not close";
    return entradas;
}

// A right click on a result, or Shift+F10 on an item of the option
// selector, opens the window's menu, whose one entry puts that text on the
// desktop's clipboard; in a field, either opens the field's own edit menu
// instead, without the entry.
TEST_F(Relatorio, TheWindowsMenuPutsItOnTheClipboardAndAFieldKeepsItsOwn)
{
    auto* grupo = dynamic_cast<plat::qt::RadioGroupWidget*>(plat::qt::widget(*Form1->RadioGroup1));
    ASSERT_NE(grupo, nullptr);
    const std::pair<QWidget*, void (*)(QWidget*)> pedidos[] = {
        {plat::qt::widget(*Form1->Label8), cliqueDireito},
        {grupo->itemWidget(0), shiftF10},
    };
    for (const auto& [onde, pede] : pedidos) {
        SCOPED_TRACE(onde->objectName().toStdString());
        QApplication::clipboard()->setText(QStringLiteral("antes"));
        EXPECT_EQ(abreMenuEm(onde, pede, 0), std::vector<std::string>{"Copiar resultados"});
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), kInicio);
    }
    for (auto* pede : {cliqueDireito, shiftF10}) {
        const std::vector<std::string> doCampo = abreMenuEm(plat::qt::widget(*Form1->Edit1), pede, -1);
        EXPECT_GT(doCampo.size(), 1U);
        EXPECT_FALSE(contem(doCampo, "Copiar resultados"));
    }
}

}  // namespace
