/*
 * Builds plain Qt widgets from the layout tables and connects them to the real calculation engine,
 * so that a keystroke here does the same computing as in the program. The constructor sets up the
 * arithmetic and the start state, makes the windows, looks up the result labels by name and then
 * calculates once. After that an edit of the frequency goes into estado_, and the engine receives
 * that state together with this object, through which it reads options and fields and writes
 * results. The lookups by name and by index rest on the tables having been built first.
 */
#include "par_qt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <exception>

#include "engine/calcula.h"
#include "model/aritmetica.h"
#include "model/textos_numericos.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

namespace {

QString qt(const std::string& texto) { return QString::fromStdString(texto); }

QColor cor(const plat::Colour& c) { return QColor(c.red, c.green, c.blue); }

// The widget of the row's kind on its parent, at its rectangle.
QWidget* cria(const ui::Linha& linha, QWidget* pai, QButtonGroup*& botoes)
{
    // A new kind of row needs its own case: w is dereferenced right after the switch.
    QWidget* w = nullptr;
    switch (linha.tipo) {
    case ui::Tipo::Campo:
        w = new QLineEdit(qt(linha.texto), pai);
        break;
    case ui::Tipo::Texto:
        w = new QLabel(qt(linha.texto), pai);
        break;
    case ui::Tipo::Rotulo: {
        auto* rotulo = new QLabel(qt(linha.texto), pai);
        if (linha.aspecto.negrito) {
            // Changing just the weight on a copy of the font lets family and size still come from
            // the window when its font is set later.
            QFont f = rotulo->font();
            f.setBold(true);
            rotulo->setFont(f);
        }
        w = rotulo;
        break;
    }
    case ui::Tipo::Painel:
        if (linha.aspecto.chanfroRebaixado) {
            auto* moldura = new QFrame(pai);
            moldura->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = moldura;
        } else {
            w = new QWidget(pai);
        }
        break;
    case ui::Tipo::Quadro:
        w = new QGroupBox(qt(linha.texto), pai);
        break;
    case ui::Tipo::GrupoDeOpcoes: {
        auto* grupo = new QGroupBox(qt(linha.texto), pai);
        if (!linha.itens.empty()) {
            auto* coluna = new QVBoxLayout(grupo);
            // The group box owns the button group. botoes stays null for a group without items.
            botoes = new QButtonGroup(grupo);
            for (const std::string& item : linha.itens) {
                auto* botao = new QRadioButton(qt(item), grupo);
                coluna->addWidget(botao);
                // The id is the count before the button is added, so the items get 0, 1, 2 and
                // checkedId() is the item's index.
                botoes->addButton(botao, botoes->buttons().size());
            }
            botoes->button(0)->setChecked(true);
        }
        w = grupo;
        break;
    }
    case ui::Tipo::Lista: {
        auto* lista = new QComboBox(pai);
        // Must precede setCurrentText, which on a list that is not editable can select an existing
        // item but not show other text.
        lista->setEditable(true);
        for (const std::string& item : linha.itens) lista->addItem(qt(item));
        lista->setCurrentText(qt(linha.texto));
        w = lista;
        break;
    }
    case ui::Tipo::Botao:
        w = new QPushButton(qt(linha.texto), pai);
        break;
    }
    w->setObjectName(QString::fromLatin1(linha.nome));
    w->setGeometry(linha.retangulo.left, linha.retangulo.top, linha.retangulo.width, linha.retangulo.height);
    if (!linha.dica.empty()) w->setToolTip(qt(linha.dica));
    if (linha.aspecto.fundo || linha.aspecto.corDoTexto) {
        QPalette p = w->palette();
        if (linha.aspecto.fundo) p.setColor(QPalette::Window, cor(*linha.aspecto.fundo));
        if (linha.aspecto.corDoTexto) p.setColor(QPalette::WindowText, cor(*linha.aspecto.corDoTexto));
        w->setPalette(p);
        // A child widget does not paint its Window colour by itself; with a text colour alone the
        // parent keeps showing through.
        w->setAutoFillBackground(linha.aspecto.fundo.has_value());
    }
    if (linha.aspecto.sublinhado) {
        QFont f = w->font();
        f.setUnderline(true);
        w->setFont(f);
    }
    return w;
}

}  // namespace

ParQt::ParQt(const QFont& fonte)
{
    model::preparaAritmetica();
    model::defineSeparadorDecimal(QLocale::system().decimalPoint().toStdString());
    model::atribuiValoresIniciais(estado_);

    // The main window goes first: principal() returns the front of janelas_.
    janelas_.push_back(constroi(TForm1::tabela(), principais_));
    for (const ui::Tabela* tabela : {&TForm2::tabela(), &TForm3::tabela(), &TForm4::tabela()}) {
        // A map per secondary window, dropped afterwards, keeps an equal control name from
        // replacing one in principais_.
        QHash<QString, QWidget*> controles;
        janelas_.push_back(constroi(*tabela, controles));
    }
    // Set once the children exist, the font reaches them by inheritance, while bold and underline
    // set on a control stay.
    for (const auto& janela : janelas_) janela->setFont(fonte);

    for (const engine::Rotulo r : engine::todosOsRotulos())
        rotulos_[static_cast<std::size_t>(r)] = rotulo(engine::nomeDoRotulo(r));
    // The panels and groups of the first option and its first alternative.
    for (const char* painel : {"Panel2", "Panel3", "Panel4", "Panel7", "Panel8"}) principais_.value(painel)->hide();
    for (const char* grupo : {"RadioGroup3", "RadioGroup4"}) principais_.value(grupo)->setEnabled(false);

    frequencia_ = qobject_cast<QLineEdit*>(principais_.value("Edit1"));
    // textEdited comes from user edits, not from setText, and the slot runs inside the key event,
    // so the labels are written before that event returns.
    QObject::connect(frequencia_, &QLineEdit::textEdited, frequencia_, [this] { frequenciaMudou(); });
    recalcula();
}

// Defined here because the header only declares QWidget, and deleting it needs the full type.
ParQt::~ParQt() = default;

std::unique_ptr<QWidget> ParQt::constroi(const ui::Tabela& tabela, QHash<QString, QWidget*>& porNome)
{
    const bool dialogo = tabela.moldura == plat::Form::Frame::Dialog;
    auto janela = std::make_unique<QWidget>(nullptr, dialogo ? Qt::Dialog : Qt::Window);
    janela->setObjectName(QString::fromLatin1(tabela.nome));
    janela->setWindowTitle(qt(tabela.titulo));
    if (dialogo)
        janela->setFixedSize(tabela.largura, tabela.altura);
    else
        janela->resize(tabela.largura, tabela.altura);
    const std::string principal = tabela.nome;
    for (const ui::Linha& linha : tabela.linhas) {
        // A parent's row must come before its children's: an unknown name gives a null parent, and
        // the control would become a window of its own.
        QWidget* pai = linha.pai != nullptr ? porNome.value(QString::fromLatin1(linha.pai)) : janela.get();
        QButtonGroup* botoes = nullptr;
        QWidget* w = cria(linha, pai, botoes);
        porNome.insert(w->objectName(), w);
        // RadioGroup3 lands in grupos_[2], the slot that itemIndex reads for the engine's group of
        // value 2.
        if (botoes != nullptr && principal == "Form1") {
            const QString nome = w->objectName();
            for (int i = 1; i <= 4; ++i)
                if (nome == QStringLiteral("RadioGroup%1").arg(i)) grupos_[static_cast<std::size_t>(i - 1)] = botoes;
        }
    }
    return janela;
}

QLabel* ParQt::rotulo(const char* nome) const { return qobject_cast<QLabel*>(principais_.value(nome)); }

void ParQt::frequenciaMudou()
{
    // An error leaves the results written up to it, as in the program; a
    // plain program has no box of its own for it.
    try {
        const std::string texto = frequencia_->text().toStdString();
        if (texto.empty())
            estado_.frequencia = 0.000001f;
        else
            model::armazena(estado_.frequencia, model::parseReal(texto));
        // Text that fails to parse throws before this, so the labels keep their previous results.
        recalcula();
    } catch (const std::exception&) {
        QApplication::beep();
    }
}

void ParQt::recalcula() { engine::calcula(estado_, *this); }

int ParQt::itemIndex(engine::Grupo grupo) const
{
    const QButtonGroup* botoes = grupos_[static_cast<std::size_t>(grupo)];
    return botoes != nullptr ? botoes->checkedId() : -1;
}

void ParQt::defineLegenda(engine::Rotulo r, const std::string& texto)
{
    QLabel* rotulo = rotulos_[static_cast<std::size_t>(r)];
    const QString novo = qt(texto);
    // Unchanged text also skips adjustSize and the layout work it brings.
    if (rotulo->text() == novo) return;
    rotulo->setText(novo);
    rotulo->adjustSize();  // a result grows and shrinks from its left top corner, as in the layout
}

std::string ParQt::textoCampo(engine::Campo campo) const
{
    // Indexed by the value of engine::Campo, so 1 gives Edit11; the order here and in
    // defineTextoCampo must follow that enumeration.
    const char* nomes[] = {"Edit3", "Edit11", "Edit16"};
    return qobject_cast<QLineEdit*>(principais_.value(nomes[static_cast<int>(campo)]))->text().toStdString();
}

void ParQt::defineTextoCampo(engine::Campo campo, const std::string& texto)
{
    const char* nomes[] = {"Edit3", "Edit11", "Edit16"};
    qobject_cast<QLineEdit*>(principais_.value(nomes[static_cast<int>(campo)]))->setText(qt(texto));
}
