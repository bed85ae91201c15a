#include "testmain.h"

#include "winshell.h"

class TestWinShell : public QObject
{
    Q_OBJECT

private slots:
    void windowsOrderOfWays_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("ways");
        const QStringList older{"A1", "A2", "C1", "C2", "C3"};
        const QStringList newer{"B", "C1", "C2", "C3"};
        QTest::newRow("Windows 7 (6.1)") << true << 6 << 1 << older;
        QTest::newRow("Vista (6.0)") << true << 6 << 0 << older;
        QTest::newRow("XP (5.1)") << true << 5 << 1 << older;
        QTest::newRow("Windows 8 (6.2)") << true << 6 << 2 << newer;
        QTest::newRow("Windows 10 (10.0)") << true << 10 << 0 << newer;
        QTest::newRow("version unknown") << false << 0 << 0 << newer;
    }

    void windowsOrderOfWays()
    {
        QFETCH(bool, known);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QStringList, ways);
        const QString folder = QStringLiteral("C:/Program Files/MVDriver");
        const QString script = folder + QStringLiteral("/update_restart.bat");
        const QList<WinShell::Launch> launches =
            WinShell::windowsLaunches(folder, script, 42, known, unsigned(major), unsigned(minor));
        QStringList got;
        for (const WinShell::Launch &launch : launches) {
            got << launch.way;
            QCOMPARE(launch.window, quintptr(42));
            QCOMPARE(launch.quitDelayMs, launch.way == QLatin1String("B") ? 500 : 1000);
        }
        QCOMPARE(got, ways);

        const QString text1 = QStringLiteral("/c \"cd /d \"C:/Program Files/MVDriver\" && \"update_restart.bat\"\"");
        const WinShell::Launch first = launches.first();
        QCOMPARE(first.program, QStringLiteral("cmd.exe"));
        QCOMPARE(first.arguments, QStringList{text1});
        QCOMPARE(first.folder, folder);
        const int c1 = got.indexOf(QStringLiteral("C1"));
        QCOMPARE(launches.at(c1).arguments,
                 QStringList({"/c", "cd /d \"C:/Program Files/MVDriver\" && update_restart.bat"}));
        QCOMPARE(launches.at(c1 + 1).program, script);
        QVERIFY(launches.at(c1 + 1).arguments.isEmpty());
        QCOMPARE(launches.at(c1 + 2).program, QStringLiteral("cmd"));
        QCOMPARE(launches.at(c1 + 2).arguments,
                 QStringList({"/c", "start \"\" /D \"C:/Program Files/MVDriver\" update_restart.bat"}));
        QVERIFY(launches.at(c1 + 2).folder.isEmpty());
        if (got.first() == QLatin1String("A1"))
            QCOMPARE(launches.at(1).program, script);
    }

    void waysAreTriedUntilOneStarts_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<int>("delay");
        QTest::newRow("first starts") << 0 << 1000;
        QTest::newRow("none starts") << 99 << -1;
    }

    void waysAreTriedUntilOneStarts()
    {
        QFETCH(int, failing);
        QFETCH(int, delay);
        QList<WinShell::Launch> tried;
        WinShell::setStarter([&](const WinShell::Launch &launch) {
            tried << launch;
            return tried.size() > failing;
        });
        QCOMPARE(WinShell::startUpdateScript(QStringLiteral("/opt/mvdriver"),
                                             QStringLiteral("/opt/mvdriver/update_restart.sh"), 0),
                 delay);
        QCOMPARE(tried.size(), 1);
        QCOMPARE(tried.first().program, QStringLiteral("/bin/sh"));
        QCOMPARE(tried.first().arguments,
                 QStringList({"/opt/mvdriver/update_restart.sh", QString::number(QCoreApplication::applicationPid())}));
        QCOMPARE(tried.first().folder, QStringLiteral("/opt/mvdriver"));
        WinShell::setStarter(nullptr);
        QCOMPARE(WinShell::updateScriptName(), QStringLiteral("update_restart.sh"));
    }
};

MV_TEST_MAIN(TestWinShell)
#include "tst_winshell.moc"
