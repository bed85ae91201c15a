// The simulator's control channel on a local socket, as `scripts/run
// --simulated-drive` starts it: commands from any client reach the same drive
// as those on standard input, the socket is its owner's only, an existing
// name is never taken over, and the socket goes with the simulator.
#include "drivesimprocess.h"
#include "testmain.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>

namespace {

constexpr uint CurrentFaultCode = 0x206F00;

// One command on a fresh connection; its one-line answer.
QString ask(const QString &path, const QString &command)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(5000))
        return QStringLiteral("no connection: ") + socket.errorString();
    socket.write(command.toUtf8() + '\n');
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(5000))
            return QStringLiteral("no answer");
    }
    return QString::fromUtf8(socket.readLine()).trimmed();
}

} // namespace

class TestDriveSimSocket : public QObject
{
    Q_OBJECT

private slots:
    void commandsReachTheDrive()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("control"));
        DriveSimProcess sim;
        QVERIFY2(sim.start(QString(), {QStringLiteral("--control-socket"), path}), qPrintable(sim.errorString()));

        const QFile::Permissions perms = QFileInfo(path).permissions();
        QVERIFY(perms & QFile::ReadOwner);
        QCOMPARE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        QCOMPARE(ask(path, QStringLiteral("fault E0002")), QStringLiteral("OK fault 2"));
        // The same drive as on standard input, and any number of clients.
        QCOMPARE(sim.keyValue(CurrentFaultCode), 2);
        QCOMPARE(ask(path, QStringLiteral("get 206F00")), QStringLiteral("OK 2"));
        QVERIFY(ask(path, QStringLiteral("bogus")).startsWith(QLatin1String("ERR")));

        QCOMPARE(ask(path, QStringLiteral("quit")), QStringLiteral("OK quit"));
        QTRY_VERIFY(!sim.isRunning());
        QVERIFY(!QFileInfo::exists(path));
    }

    void existingNameIsNeverTakenOver()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("control"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
        file.close();

        DriveSimProcess sim;
        QVERIFY(!sim.start(QString(), {QStringLiteral("--control-socket"), path}, 5000));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
    }
};

MV_TEST_MAIN(TestDriveSimSocket)
#include "tst_drivesimsocket.moc"
