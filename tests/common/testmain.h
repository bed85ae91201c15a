#ifndef TESTMAIN_H
#define TESTMAIN_H

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Every test executable runs in a fresh working folder with its own sys/
// folder and configuration home, so no test sees another's settings.
namespace TestEnv {
// Prepares the folder; returns false when it could not be made.
bool enterWorkFolder(QTemporaryDir &dir);
// The source tree and the built program folder, from the CTest environment.
QString sourceDir();
QString appDir();

// The real program's start in the current folder, for the tests of whole
// windows: the built program's dictionaries copied in (false when one is
// missing), its font, and a main window filling the screen (a bare X server
// has no window manager to carry out the maximise); false when not exposed.
bool copyProgramDictionaries();
void useProgramFont();
bool showFillingScreen(QWidget *window);
} // namespace TestEnv

#define MV_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char *argv[])                                               \
    {                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                               \
        QTemporaryDir workDir;                                                     \
        if (!TestEnv::enterWorkFolder(workDir))                                    \
            return 2;                                                              \
        QApplication app(argc, argv);                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                   \
        TestObject tc;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                 \
        return QTest::qExec(&tc, argc, argv);                                      \
    }

#endif // TESTMAIN_H
