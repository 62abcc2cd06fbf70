// The unit tests run in the locale of their environment, as the program does
// (its toolkit sets it at start), so that no conversion that follows the C
// library's locale goes unnoticed in a run under a locale with a decimal comma;
// and in the arithmetic environment that the program sets at start.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/aritmetica.h"

int main(int argc, char** argv)
{
    model::preparaAritmetica();
    const char* emVigor = std::setlocale(LC_ALL, "");
    // A run that names its locale (see CMakeLists.txt) must get it, with the
    // decimal comma it has: a missing locale would leave "C" and its full stop
    // in force and prove nothing. (The C library on Windows names the same
    // locale differently, Portuguese_Brazil.1252, so the comma is what counts.)
    if (const char* pedido = std::getenv("VATREL_LOCAL_DO_TESTE")) {
        if (emVigor == nullptr || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::fprintf(stderr, "the locale %s is not installed (scripts/deps.sh generates it)\n", pedido);
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
