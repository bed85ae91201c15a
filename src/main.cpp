#include "dat.h"
#include "modbusprotocol.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ModbusProtocol::connectToDispatcher();
    Dat *dat = Dat::instance();
    dat->init();
    qDebug() << "dictionary records:" << dat->records.size();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
