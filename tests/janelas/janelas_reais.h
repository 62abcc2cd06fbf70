#pragma once

// The program's four real windows as it starts them, for the tests that
// drive them through Qt: the decimal comma, the main window shown and active.

#include <QApplication>
#include <QTest>

#include "app/programa.h"
#include "model/textos_numericos.h"
#include "platform/qt/controls.h"
#include "ui/Unit1.h"

// Makes the windows and shows the main one; false if it never became the
// active window.
inline bool abreJanelasReais()
{
    app::preparaAplicacao(*qApp, "/usr/bin/vatrel");
    model::defineSeparadorDecimal(",");
    app::criaJanelas();
    Form1->setVisible(true);
    QWidget* principal = plat::qt::widget(*Form1);
    QApplication::setActiveWindow(principal);
    return QTest::qWaitForWindowActive(principal);
}
