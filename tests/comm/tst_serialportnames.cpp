// The order in which the port list offers serial ports, and the configured
// names that the system does not list.
#include "testmain.h"

#include "myserialport.h"

// Checks the static port-list functions of MySerialPort without opening a port. The sorting test
// feeds literal lists, while the configured-name test compares against whatever ports the machine
// has, so it also holds where there are none. Extra names are process-wide state, set and cleared
// again within that one test.
class TestSerialPortNames : public QObject
{
    Q_OBJECT

private slots:
    void sortPortNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("COM by number") << QStringList{"COM10", "COM3", "COM4"}
                                       << QStringList{"COM3", "COM4", "COM10"};
        QTest::newRow("COM tail not a number counts 0")
            << QStringList{"COM2", "COMX", "COM1"} << QStringList{"COMX", "COM1", "COM2"};
        QTest::newRow("ttyS by trailing number")
            << QStringList{"ttyS10", "ttyS2", "ttyS0", "ttyS1"}
            << QStringList{"ttyS0", "ttyS1", "ttyS2", "ttyS10"};
        // The prefix decides before the number: ttyS10 stays ahead of ttyUSB0 although 10 is
        // larger than 0.
        QTest::newRow("prefix first, then number")
            << QStringList{"ttyUSB0", "ttyS10", "ttyUSB10", "ttyS2", "ttyUSB2", "ttyACM0"}
            << QStringList{"ttyACM0", "ttyS2", "ttyS10", "ttyUSB0", "ttyUSB2", "ttyUSB10"};
        QTest::newRow("name without number before numbered")
            << QStringList{"ttyS1", "ttyS"} << QStringList{"ttyS", "ttyS1"};
        QTest::newRow("COM names before others")
            << QStringList{"ttyS0", "COM2", "COM1"} << QStringList{"COM1", "COM2", "ttyS0"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void sortPortNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, sorted);
        QCOMPARE(MySerialPort::sortPortNames(names), sorted);
    }

    // The system's ports come first in their order; configured names follow
    // once each, from the setter and from the environment.
    void configuredNamesFollowSystemPorts()
    {
        QStringList system;
        for (const QString &name : MySerialPort::availablePortNames())
            system.append(name);
        QCOMPARE(MySerialPort::sortPortNames(system), system);

        // The blank after the first semicolon and the empty entries at the end must not become
        // names. ttyV0 also comes from the setter below, yet is expected once.
        qputenv("MVDRIVER_EXTRA_PORTS", "/tmp/sim/ttyV1; /tmp/sim/ttyV0;;");
        MySerialPort::setConfiguredPortNames({"/tmp/sim/ttyV0"});
        const QStringList names = MySerialPort::availablePortNames();
        // Both sources are cleared before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the extra names to later tests.
        qunsetenv("MVDRIVER_EXTRA_PORTS");
        MySerialPort::setConfiguredPortNames({});

        QCOMPARE(names.mid(0, system.size()), system);
        QCOMPARE(names.mid(system.size()), (QStringList{"/tmp/sim/ttyV0", "/tmp/sim/ttyV1"}));
        QCOMPARE(MySerialPort::availablePortNames(), system);
    }

    void instanceIsOne()
    {
        MySerialPort *port = MySerialPort::instance();
        QVERIFY(port);
        QCOMPARE(MySerialPort::instance(), port);
        // Without a parent, no other QObject deletes the shared instance.
        QVERIFY(!port->parent());
    }
};

MV_TEST_MAIN(TestSerialPortNames)
#include "tst_serialportnames.moc"
