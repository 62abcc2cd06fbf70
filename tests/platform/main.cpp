#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <cstdio>

#include "model/erro.h"
#include "platform/application.h"
#include "platform/qt/toolkit.h"
#include "support.h"
#include "tests/ambiente_qt.h"

Recorded& recorded() {
    static Recorded r;
    return r;
}

ErrorBoxCloser::ErrorBoxCloser(std::function<void(QMessageBox&)> look) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [look = std::move(look)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (look) look(*box);
        box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
}

void showActive(plat::Form& window) {
    QWidget* w = qtOf(window);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

void installRecorders() {
    plat::Application::instance().setServices({
        [](const std::string& title, const std::string& text) {
            recorded().errorTitles.push_back(title);
            recorded().errors.push_back(text);
        },
        [] { ++recorded().beeps; },
        [](const std::string& url) { recorded().urls.push_back(url); },
        nullptr,  // the desktop's clipboard
    });
}

int main(int argc, char** argv) {
    // No display needed unless the caller asks for one; nothing of the desktop's.
    fixaAmbienteQt();
    QApplication app(argc, argv);
    plat::qt::install(app);
    // The style and font the tests rely on, not the machine's defaults: the
    // program's own face and size (bold must be wider than plain, as it is in
    // a proportional face), and a style that every Qt has.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    if (QFontInfo(font).family() != font.family()) {
        std::fprintf(stderr, "the font Liberation Sans is not installed (scripts/deps.sh installs it)\n");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    installRecorders();
    // As the program does: its handlers raise the model's errors.
    plat::setErrorMessage(model::mensagemDoErro);
    return RUN_ALL_TESTS();
}
