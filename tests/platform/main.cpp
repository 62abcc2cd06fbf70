#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/application.h"
#include "support.h"

Recorded& recorded() {
    static Recorded r;
    return r;
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

int main(int argc, char** argv) {
    // No display needed unless the caller asks for one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    plat::Application::instance().setServices({
        [](const std::string& title, const std::string& text) {
            recorded().errorTitles.push_back(title);
            recorded().errors.push_back(text);
        },
        [] { ++recorded().beeps; },
        [](const std::string& url) { recorded().urls.push_back(url); },
    });
    return RUN_ALL_TESTS();
}
