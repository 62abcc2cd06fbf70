// A control joins its parent only once its back-end half exists.

#include <gtest/gtest.h>

#include <stdexcept>

#include "null_toolkit.h"
#include "platform/controls.h"

namespace {

TEST(ControlTree, AControlTheBackEndCannotMakeLeavesItsParentAsItWas) {
    nulltk::NullToolkit toolkit;
    plat::Form window;
    auto* kept = new plat::Edit(window);
    kept->setName("Edit1");
    toolkit.failCreation = true;
    EXPECT_THROW(new plat::Label(window, "Label1"), std::runtime_error);
    EXPECT_THROW(new plat::ComboBox(window, {"RG-58"}), std::runtime_error);
    toolkit.failCreation = false;
    // Looking through the children reaches no half-made control; the sanitizers
    // would see one, and so would the window's destructor at the end.
    EXPECT_EQ(window.find("Edit1"), kept);
    EXPECT_EQ(window.find("Label1"), nullptr);
    auto* later = new plat::Panel(window);
    later->setName("Panel1");
    EXPECT_EQ(window.find("Panel1"), later);
}

}  // namespace
