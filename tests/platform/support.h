#pragma once

// What the platform tests share: recorders in place of the error box, the
// beep and the browser, and a window that is shown and active so that keys
// and focus behave as for a user.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/controls.h"

struct Recorded {
    std::vector<std::string> errorTitles;
    std::vector<std::string> errors;  // the error box texts, in order
    int beeps = 0;
    std::vector<std::string> urls;
};

// Filled by the services that main() installs.
Recorded& recorded();
// Puts those services in place again.
void installRecorders();

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { recorded() = Recorded{}; }
};

// While it lives, the error box is looked at once it is up (by look, when
// given) and then closed by its OK button, as the user would.
class ErrorBoxCloser {
public:
    explicit ErrorBoxCloser(std::function<void(QMessageBox&)> look = {});

private:
    QTimer timer_;
};

// Shows a top-level window and waits until it is the active window.
void showActive(plat::Form& window);

// The Qt widget that draws a control, as the widget class it is.
template <typename W = QWidget>
W* qtOf(const plat::Control& control) {
    return dynamic_cast<W*>(plat::qt::widget(control));
}
inline QLineEdit* qtOf(const plat::Edit& edit) { return qtOf<QLineEdit>(static_cast<const plat::Control&>(edit)); }
inline QComboBox* qtOf(const plat::ComboBox& list) { return qtOf<QComboBox>(static_cast<const plat::Control&>(list)); }
