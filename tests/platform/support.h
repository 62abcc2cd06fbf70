#pragma once

// What the platform tests share: recorders in place of the error box, the
// beep and the browser, and a window that is shown and active so that keys
// and focus behave as for a user.

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

struct Recorded {
    std::vector<std::string> errorTitles;
    std::vector<std::string> errors;  // the error box texts, in order
    int beeps = 0;
    std::vector<std::string> urls;
};

// Filled by the services that main() installs.
Recorded& recorded();

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { recorded() = Recorded{}; }
};

// Shows a top-level window and waits until it is the active window.
void showActive(QWidget& window);
