#pragma once

// The program's four windows as a Qt developer would write them plainly, to
// measure the program against: one Qt widget per row of the same layout
// tables (QLabel for every caption, QLineEdit, QGroupBox with QRadioButton
// items, QComboBox, QWidget panels, QPushButton), the same font, the three
// secondary windows made and left hidden. Only the frequency field is wired:
// each change stores the frequency, runs the real calcula, and sets the text
// of the labels whose text changed, which then size themselves to it.
// Nothing of the program's platform layer is used to make the widgets; the
// tables are only read.

#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/janela_calculo.h"
#include "model/estado_calculo.h"
#include "ui/tabela.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QWidget;

class ParQt : public engine::JanelaCalculo {
public:
    // Makes the four windows in font, computes the start values; nothing is shown.
    explicit ParQt(const QFont& fonte);
    ~ParQt() override;
    ParQt(const ParQt&) = delete;
    ParQt& operator=(const ParQt&) = delete;

    QWidget* principal() const { return janelas_.front().get(); }
    QLineEdit* frequencia() const { return frequencia_; }
    // A result label of the main window, by its name in the layout.
    QLabel* rotulo(const char* nome) const;

    int itemIndex(engine::Grupo grupo) const override;
    void defineLegenda(engine::Rotulo rotulo, const std::string& texto) override;
    std::string textoCampo(engine::Campo campo) const override;
    void defineTextoCampo(engine::Campo campo, const std::string& texto) override;

private:
    // The window of the table, its controls kept by name.
    std::unique_ptr<QWidget> constroi(const ui::Tabela& tabela, QHash<QString, QWidget*>& porNome);
    void frequenciaMudou();
    void recalcula();

    std::vector<std::unique_ptr<QWidget>> janelas_;
    QHash<QString, QWidget*> principais_;  // the main window's controls
    QLineEdit* frequencia_ = nullptr;
    std::array<QLabel*, engine::kNumeroDeRotulos> rotulos_{};
    std::array<QButtonGroup*, 4> grupos_{};
    model::EstadoCalculo estado_{};
};
