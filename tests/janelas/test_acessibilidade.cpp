// What a screen reader is told of the real windows, read through Qt's
// accessibility as the desktop's bridge reads it: each field's name and
// description, each result as one phrase, the windows, groups, buttons and
// link, the error box, and the name changes a keystroke announces.
//
// Expected names and descriptions come from nomes_acessiveis.tsv, the list
// both desktops' checks read; the texts that follow a change are written
// here. All come from the layouts' captions and the figures of the
// calculation (decimal comma), never from the program's own output.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleBridge>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtPlugin>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/programa.h"
#include "janelas_reais.h"
#include "model/textos_numericos.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/qt/controls.h"
#include "tests/dados/nomes_acessiveis.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/sob_demanda.h"

namespace {

// Every accessibility event Qt sends, as a desktop's bridge receives it.
struct Anuncio {
    QAccessible::Event tipo;
    const QObject* objeto;
};
std::vector<Anuncio>& anuncios()
{
    static std::vector<Anuncio> lista;
    return lista;
}

class Gravador : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* e) override { anuncios().push_back({e->type(), e->object()}); }
};

}  // namespace

// Qt hands every accessibility event to the bridges its plugins make; this
// one, built into the test, records them.
class GravadorPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "gravador.json")
public:
    // Qt never deletes the bridges it asks for: one that lives as long as
    // the program.
    QAccessibleBridge* create(const QString&) override
    {
        static Gravador gravador;
        return &gravador;
    }
};
Q_IMPORT_PLUGIN(GravadorPlugin)

namespace {

QWidget* qtDe(const plat::Control& c) { return plat::qt::widget(c); }
QAccessibleInterface* contaDe(const plat::Control& c) { return QAccessible::queryAccessibleInterface(qtDe(c)); }
std::string nomeDe(const plat::Control& c) { return contaDe(c)->text(QAccessible::Name).toStdString(); }
std::string descricaoDe(const plat::Control& c) { return contaDe(c)->text(QAccessible::Description).toStdString(); }

plat::Form* janela(const std::string& nome)
{
    // A secondary window is made when first opened; here, when first asked for.
    const std::map<std::string, plat::Form*> janelas = {{"Form1", Form1},
                                                        {"Form2", &ui::criadaSePreciso(Form2)},
                                                        {"Form3", &ui::criadaSePreciso(Form3)},
                                                        {"Form4", &ui::criadaSePreciso(Form4)}};
    return janelas.at(nome);
}

plat::Control& controle(const std::string& nomeDaJanela, const std::string& nome)
{
    plat::Control* c = janela(nomeDaJanela)->find(nome);
    if (c == nullptr) throw std::runtime_error("no " + nomeDaJanela + "." + nome);
    return *c;
}

// How many name-change events the object got since the list was cleared.
int mudancasDeNome(const plat::Control& c)
{
    int n = 0;
    for (const Anuncio& a : anuncios())
        if (a.tipo == QAccessible::NameChanged && a.objeto == qtDe(c)) ++n;
    return n;
}

// Name changes are told from the event loop once the input that made them
// is over, as they are for a real keystroke. A job posted now runs after the
// one the input posted, so once it has run, every announcement of that input
// is in, and a name that was not announced never will be.
[[nodiscard]] bool anunciosEmDia()
{
    auto feito = std::make_shared<bool>(false);
    plat::toolkit().post([feito] { *feito = true; });
    return QTest::qWaitFor([&] { return *feito; }, 5000);
}

// A key pressed at the end of a field's text, the field holding the focus.
void teclaNoFim(const plat::Control& campo, Qt::Key tecla)
{
    auto* texto = dynamic_cast<QLineEdit*>(qtDe(campo));
    texto->setFocus();
    texto->end(false);
    QTest::keyClick(texto, tecla);
}

// Every result label, read with its caption as one phrase (its start text:
// the start values of the calculation, option 0, antenna SWR 1).
const char* const kResultados[] = {
    "Label18", "Label19", "Label20", "Label21", "Label8",  "Label16", "Label17", "Label3",  "Label4",
    "Label5",  "Label6",  "Label7",  "Label10", "Label13", "Label11", "Label12", "Label15", "Label14",
    "Label9",  "Label24", "Label25",
};

// What a screen reader should be told of a control when the windows open.
const dados::NomeAcessivel& esperado(const std::string& janela, const std::string& controle)
{
    return dados::nomeAcessivel(janela, controle);
}

class Leitura : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows open with no screen reader listening, as most runs
        // do; one starts listening once they are up.
        QAccessible::setActive(false);
        ASSERT_TRUE(abreJanelasReais());
        QAccessible::setActive(true);
        plat::SystemServices s;
        s.beep = [] {};
        s.openUrl = [this](const std::string& url) { enderecos.push_back(url); };
        plat::Application::instance().setServices(s);
        ASSERT_TRUE(anunciosEmDia());
        anuncios().clear();
    }
    void TearDown() override
    {
        plat::Application::instance().setServices({});
        app::destroiJanelas();
    }

    // The names of every result label as a screen reader has them now.
    static std::map<std::string, std::string> frases()
    {
        std::map<std::string, std::string> f;
        for (const char* rotulo : kResultados) f[rotulo] = nomeDe(controle("Form1", rotulo));
        return f;
    }
    // Each result whose phrase changed was announced once, the others never.
    static void confereAnuncios(const std::map<std::string, std::string>& antes)
    {
        for (const auto& [rotulo, frase] : frases())
            EXPECT_EQ(mudancasDeNome(controle("Form1", rotulo)), frase != antes.at(rotulo) ? 1 : 0) << rotulo;
    }

    std::vector<std::string> enderecos;
};

// Each field by the caption before it, described by what follows it.
TEST_F(Leitura, FieldsAreNamedAndDescribedByTheirCaptions)
{
    const std::pair<const char*, const char*> campos[] = {
        {"Form1", "Edit1"},  {"Form1", "Edit2"},  {"Form1", "Edit3"},  {"Form1", "ComboBox1"}, {"Form1", "Edit8"},
        {"Form1", "Edit4"},  {"Form1", "Edit5"},  {"Form1", "Edit6"},  {"Form1", "Edit10"},    {"Form1", "Edit11"},
        {"Form1", "Edit13"}, {"Form1", "Edit12"}, {"Form1", "Edit16"}, {"Form1", "Edit17"},    {"Form2", "Edit1"},
        {"Form2", "Edit2"},  {"Form2", "Edit3"},  {"Form2", "Edit4"},
    };
    for (const auto& [nomeDaJanela, nomeDoCampo] : campos) {
        const plat::Control& campo = controle(nomeDaJanela, nomeDoCampo);
        const dados::NomeAcessivel& e = esperado(nomeDaJanela, nomeDoCampo);
        EXPECT_EQ(nomeDe(campo), e.nome) << nomeDaJanela << "." << nomeDoCampo;
        EXPECT_EQ(descricaoDe(campo), e.descricao) << nomeDaJanela << "." << nomeDoCampo;
    }
    EXPECT_EQ(contaDe(*Form1->ComboBox1)->role(), QAccessible::ComboBox);
}

// Groups by their titles; the untitled alternatives by the option beside them.
TEST_F(Leitura, GroupsAreNamedByTheirTitlesOrTheirOption)
{
    const char* const grupos[] = {"RadioGroup5", "RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4",
                                  "GroupBox1",   "GroupBox2",   "GroupBox3",   "GroupBox4",   "GroupBox5"};
    for (const char* grupo : grupos)
        EXPECT_EQ(nomeDe(controle("Form1", grupo)), esperado("Form1", grupo).nome) << grupo;
}

// Each window by its title: the main one a frame, the others dialogs; a
// panel is a pane within its window, not a window of its own.
TEST_F(Leitura, WindowsAreNamedByTheirTitles)
{
    EXPECT_EQ(nomeDe(*Form1), esperado("Form1", "Form1").nome);
    EXPECT_EQ(contaDe(*Form1)->role(), QAccessible::Window);
    EXPECT_EQ(contaDe(*Form1->Panel1)->role(), QAccessible::Pane);
    const plat::Form* const dialogos[] = {&ui::criadaSePreciso(Form2), &ui::criadaSePreciso(Form3),
                                          &ui::criadaSePreciso(Form4)};
    for (const plat::Form* dialogo : dialogos) {
        const std::string& nome = esperado(dialogo->name(), dialogo->name()).nome;
        EXPECT_EQ(nomeDe(*dialogo), nome);
        EXPECT_EQ(contaDe(*dialogo)->role(), QAccessible::Dialog) << nome;
    }
}

TEST_F(Leitura, ResultsReadWithTheirCaptionsAsOnePhrase)
{
    for (const char* rotulo : kResultados) EXPECT_EQ(nomeDe(controle("Form1", rotulo)), esperado("Form1", rotulo).nome);
}

// Backspace in the frequency field leaves 14 MHz: the wavelength in air is
// 300 / 14 = 21.428571 m. Each result that changed is announced once.
TEST_F(Leitura, AKeystrokeAnnouncesEachChangedResultOnce)
{
    const auto antes = frases();
    teclaNoFim(*Form1->Edit1, Qt::Key_Backspace);
    ASSERT_TRUE(anunciosEmDia());
    EXPECT_EQ(nomeDe(*Form1->Label9), "Comprimento de onda no ar = 21,43 m");
    EXPECT_EQ(mudancasDeNome(*Form1->Label9), 1);
    EXPECT_EQ(mudancasDeNome(*Form1->Label3), 0);  // the cable's impedance stays
    confereAnuncios(antes);
}

// A screen reader that starts listening after the user has typed hears the
// results as they are then: 300 / 14 = 21.428571 m in the air.
TEST_F(Leitura, AReaderThatArrivesAfterAKeystrokeHearsTheResultsAsTheyAre)
{
    QAccessible::setActive(false);
    teclaNoFim(*Form1->Edit1, Qt::Key_Backspace);
    QAccessible::setActive(true);
    EXPECT_EQ(nomeDe(*Form1->Label9), "Comprimento de onda no ar = 21,43 m");
    EXPECT_EQ(nomeDe(*Form1->Label3), esperado("Form1", "Label3").nome);  // the cable's impedance stays
}

// In option 1 an SWR at the transmitter above what the cable allows (m =
// 4,357 for the start cable) clears the field, which recalculates with 1:
// the results end where they began, so nothing is announced, though each
// was written twice.
TEST_F(Leitura, ARecalculationThatUndoesItselfAnnouncesNothing)
{
    plat::toolkit().input().clickItem(*Form1->RadioGroup1, 1);
    ASSERT_TRUE(anunciosEmDia());
    EXPECT_EQ(descricaoDe(*Form1->Edit7), "Com esse cabo, a ROE no TX só pode ser menor que: 4,357 / 1");
    const auto antes = frases();
    anuncios().clear();
    teclaNoFim(*Form1->Edit7, Qt::Key_9);
    ASSERT_TRUE(anunciosEmDia());
    EXPECT_EQ(Form1->Edit7->text(), "");
    EXPECT_EQ(frases(), antes);
    confereAnuncios(antes);
}

// The limits shown after the powers' fields describe those fields and
// follow them: option 2, alternative 1, with 100 W in both places.
TEST_F(Leitura, ALimitAfterAFieldDescribesIt)
{
    plat::toolkit().input().clickItem(*Form1->RadioGroup1, 2);
    plat::toolkit().input().clickItem(*Form1->RadioGroup4, 1);
    EXPECT_EQ(descricaoDe(*Form1->Edit16), "W ( Máximo possível: 100 W )");
    EXPECT_EQ(descricaoDe(*Form1->Edit17), "W ( Máximo possível: 100 W )");
}

// The error box is an alert, named by its title, that carries its text, and
// Qt announces it as an alert when it shows.
TEST_F(Leitura, TheErrorBoxIsAnnouncedWithItsText)
{
    std::string nome, texto;
    QAccessible::Role papel = QAccessible::NoRole;
    bool alerta = false;
    QTimer olha;
    QObject::connect(&olha, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa == nullptr || !caixa->isVisible()) return;
        QAccessibleInterface* conta = QAccessible::queryAccessibleInterface(caixa);
        papel = conta->role();
        nome = conta->text(QAccessible::Name).toStdString();
        for (int i = 0; i < conta->childCount(); ++i)
            if (conta->child(i)->role() == QAccessible::StaticText &&
                !conta->child(i)->text(QAccessible::Name).isEmpty())
                texto = conta->child(i)->text(QAccessible::Name).toStdString();
        for (const Anuncio& a : anuncios()) alerta = alerta || (a.tipo == QAccessible::Alert && a.objeto == caixa);
        caixa->button(QMessageBox::Ok)->click();
    });
    olha.start(10);
    teclaNoFim(*Form1->Edit1, Qt::Key_Minus);
    olha.stop();
    EXPECT_EQ(papel, QAccessible::AlertMessage);
    EXPECT_EQ(nome, "vatrel");
    EXPECT_EQ(texto, "'146-' is not a valid floating point value.");
    EXPECT_TRUE(alerta);
}

// The cable list's own text field, which a screen reader reviews as the
// field with the caret, carries the list's name.
TEST_F(Leitura, TheCableListsTextFieldReadsAsTheList)
{
    QAccessibleInterface* lista = contaDe(*Form1->ComboBox1);
    ASSERT_EQ(lista->childCount(), 2);
    QAccessibleInterface* campo = lista->child(1);
    EXPECT_EQ(campo->role(), QAccessible::EditableText);
    EXPECT_EQ(campo->text(QAccessible::Name).toStdString(), esperado("Form1", "ComboBox1").nome);
}

// The change a screen reader's request made is reported by a job of its
// own, run once the request is over, and the names it changes are announced
// by the job that report posts: both have run once a job posted after the
// second is done.
[[nodiscard]] bool relatadoEAnunciado() { return anunciosEmDia() && anunciosEmDia(); }

// A text a screen reader sets through the field's accessible text counts as
// a paste: the results follow it, a text that is no number shows the error
// box, each once the screen reader's request is over (it waits for it).
TEST_F(Leitura, ATextSetByAScreenReaderCountsAsAPaste)
{
    std::vector<std::string> erros;
    plat::SystemServices s;
    s.beep = [] {};
    s.showErrorBox = [&erros](const std::string&, const std::string& texto) { erros.push_back(texto); };
    plat::Application::instance().setServices(s);
    const std::string ondaNoInicio = esperado("Form1", "Label9").nome;
    QAccessibleInterface* frequencia = contaDe(*Form1->Edit1);
    ASSERT_NE(frequencia->editableTextInterface(), nullptr);

    frequencia->editableTextInterface()->replaceText(0, 3, "14");
    EXPECT_EQ(Form1->Edit1->text(), "14");
    EXPECT_EQ(nomeDe(*Form1->Label9), ondaNoInicio) << "reported while the request was not over";
    ASSERT_TRUE(relatadoEAnunciado());
    EXPECT_EQ(nomeDe(*Form1->Label9), "Comprimento de onda no ar = 21,43 m");

    frequencia->editableTextInterface()->insertText(2, "6");
    ASSERT_TRUE(relatadoEAnunciado());
    EXPECT_EQ(nomeDe(*Form1->Label9), ondaNoInicio);

    frequencia->editableTextInterface()->insertText(3, "x");
    EXPECT_TRUE(erros.empty());
    ASSERT_TRUE(relatadoEAnunciado());
    EXPECT_EQ(erros, std::vector<std::string>{"'146x' is not a valid floating point value."});

    frequencia->setText(QAccessible::Value, "14");
    ASSERT_TRUE(relatadoEAnunciado());
    EXPECT_EQ(nomeDe(*Form1->Label9), "Comprimento de onda no ar = 21,43 m");
    EXPECT_EQ(erros.size(), 1u);
}

// The help window's lines and the about window's texts read top to bottom;
// the link line is a link that a screen reader can press.
TEST_F(Leitura, HelpAndAboutReadInOrderAndTheLinkIsALink)
{
    const char* const ajuda[] = {"StaticText1",  "StaticText2", "StaticText3", "StaticText8", "StaticText9",
                                 "StaticText10", "StaticText11", "StaticText6", "StaticText5", "StaticText7"};
    QAccessibleInterface* pagina = contaDe(*ui::criadaSePreciso(Form4).Panel1);
    ASSERT_EQ(pagina->childCount(), 11);  // the ten lines and the signature
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pagina->child(i)->text(QAccessible::Name).toStdString(), esperado("Form4", ajuda[i]).nome);
    EXPECT_EQ(pagina->child(10)->text(QAccessible::Name).left(6), QStringLiteral("73 de "));

    QAccessibleInterface* sobre = contaDe(*ui::criadaSePreciso(Form3).Panel1);
    ASSERT_EQ(sobre->childCount(), 4);
    const plat::StaticText* textos[] = {Form3->StaticText1, Form3->StaticText2, Form3->StaticText3, Form3->StaticText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sobre->child(i)->object(), qtDe(*textos[i]));
    EXPECT_EQ(sobre->child(0)->text(QAccessible::Name).left(10), QStringLiteral("Autor :   "));
    EXPECT_EQ(sobre->child(3)->text(QAccessible::Name), QStringLiteral("V0.4     21-12-2005"));

    QAccessibleInterface* link = sobre->child(1);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name).toStdString() + "/", kPaginaInicial);
    EXPECT_EQ(sobre->child(2)->role(), QAccessible::StaticText);  // the e-mail address is plain text
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(enderecos, std::vector<std::string>{kPaginaInicial});
}

// The two speed buttons take no focus, but a screen reader reaches them in
// the tree and presses them: "Ajuda" shows the help window.
TEST_F(Leitura, ScreenReaderPressesTheSpeedButtons)
{
    QAccessibleInterface* ajuda = contaDe(*Form1->SpeedButton1);
    EXPECT_EQ(ajuda->role(), QAccessible::Button);
    EXPECT_EQ(ajuda->text(QAccessible::Name).toStdString(), esperado("Form1", "SpeedButton1").nome);
    EXPECT_FALSE(ajuda->state().focusable);
    ASSERT_NE(ajuda->actionInterface(), nullptr);
    ASSERT_TRUE(ajuda->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(Form4, nullptr);  // made when first opened
    ajuda->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(Form4, nullptr);
    EXPECT_TRUE(Form4->isVisible());
    EXPECT_EQ(contaDe(*Form1->SpeedButton2)->text(QAccessible::Name).toStdString(),
              esperado("Form1", "SpeedButton2").nome);
}

// Each speed button tells its access key as its shortcut, for the press a
// screen reader offers too; the names stay the captions.
TEST_F(Leitura, TheSpeedButtonsTellTheirAccessKeys)
{
    const struct {
        const plat::Control* botao;
        const char* nome;
        const char* atalho;
    } casos[] = {
        {Form1->SpeedButton1, "Ajuda", "Alt+J"},
        {Form1->SpeedButton2, "Sobre...", "Alt+S"},
        {ui::criadaSePreciso(Form2).SpeedButton1, "Cancela", "Alt+C"},
        {Form2->SpeedButton2, "Aceita", "Alt+A"},
    };
    for (const auto& c : casos) {
        QAccessibleInterface* conta = contaDe(*c.botao);
        EXPECT_EQ(conta->text(QAccessible::Name).toStdString(), c.nome);
        EXPECT_EQ(conta->text(QAccessible::Accelerator).toStdString(), c.atalho) << c.nome;
        ASSERT_NE(conta->actionInterface(), nullptr);
        EXPECT_EQ(conta->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{QString::fromLatin1(c.atalho)})
            << c.nome;
    }
}

}  // namespace

#include "test_acessibilidade.moc"
