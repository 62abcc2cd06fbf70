// The plain Qt Widgets peer of the program (par_qt.h) as a program of its
// own, for the start-up benchmark: the program's font, Qt's "Windows" style
// (the look the program draws with), the main window shown, and the same
// measuring aid as the program.
#include <QApplication>
#include <QStyleFactory>

#include "app/sai_ao_pintar.h"
#include "par_qt.h"

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    QApplication::setFont(fonte);
    ParQt par(fonte);
    SaiAoPintar saiAoPintar;
    saiAoPintar.observaSePedido(par.principal());
    par.principal()->show();
    return QApplication::exec();
}
