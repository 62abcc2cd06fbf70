// A window's context menu: the back end is given the entries' texts, and the
// entry the user chooses runs its handler as any other event does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "null_toolkit.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/controls.h"

namespace {

TEST(ContextMenu, TheChosenEntryRunsItsHandlerOnceAndAnErrorInItShowsOneBox) {
    nulltk::NullToolkit toolkit;
    plat::Form window;
    std::vector<std::string> ran;
    window.setContextMenu({{"Copiar resultados", [&] { ran.push_back("copy"); }},
                           {"Other", [] { throw std::runtime_error("Clipboard busy"); }}});
    EXPECT_EQ(nulltk::contextMenuOf(window), (std::vector<std::string>{"Copiar resultados", "Other"}));

    plat::report::chosen(window, 0);
    EXPECT_EQ(ran, std::vector<std::string>{"copy"});
    plat::report::chosen(window, 1);
    EXPECT_EQ(toolkit.errorBoxes, std::vector<std::string>{"Clipboard busy."});
    // An entry the menu no longer has runs nothing.
    plat::report::chosen(window, 2);
    plat::report::chosen(window, -1);
    EXPECT_EQ(ran.size(), 1U);
    EXPECT_EQ(toolkit.errorBoxes.size(), 1U);
}

TEST(ContextMenu, CopiedTextGoesToTheDesktopsClipboardUnlessAServiceTakesIt) {
    nulltk::NullToolkit toolkit;
    plat::Application::instance().copyText("ROE = 1,00 / 1\n");
    EXPECT_EQ(toolkit.copied, std::vector<std::string>{"ROE = 1,00 / 1\n"});
    std::vector<std::string> recorded;
    plat::SystemServices services;
    services.copyText = [&](const std::string& text) { recorded.push_back(text); };
    plat::Application::instance().setServices(services);
    plat::Application::instance().copyText("x\n");
    plat::Application::instance().setServices({});
    EXPECT_EQ(recorded, std::vector<std::string>{"x\n"});
    EXPECT_EQ(toolkit.copied.size(), 1U);
}

}  // namespace
