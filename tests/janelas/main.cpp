// The window tests' main: real windows need a QApplication, and the program
// sets its own font and style at start, so nothing of the desktop's is taken.

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ambiente_qt.h"

int main(int argc, char** argv)
{
    fixaAmbienteQt();
    QApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
