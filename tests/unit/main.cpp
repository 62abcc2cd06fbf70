// The unit tests run in the locale of their environment, as the program does
// (QApplication sets it at start), so that no conversion that follows the C
// library's locale goes unnoticed in a run under a locale with a decimal comma.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* emVigor = std::setlocale(LC_ALL, "");
    // A run that names its locale (see CMakeLists.txt) must get it: a missing
    // locale would leave "C" in force and prove nothing.
    if (const char* pedido = std::getenv("VATREL_LOCAL_DO_TESTE")) {
        if (emVigor == nullptr || std::strcmp(emVigor, pedido) != 0) {
            std::fprintf(stderr, "the locale %s is not installed (scripts/deps.sh generates it)\n", pedido);
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
