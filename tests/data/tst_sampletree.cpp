// Checks the generated parameter trees of the program folder against the
// generated dictionary: descriptors and titles, positions, the keys of every
// parameter file, the monitoring folder, the size of the folder views and
// the byte-order mark of every file. Everything is read through the INI
// helpers the parameter window uses.

#include "dat.h"
#include "drivekeys.h"
#include "myinifile.h"
#include "testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QStringList kLanguages = {"Chinese", "English", "French",  "German", "Russian", "Spanish",
                                "Portuguese", "Turkish", "Hindi", "Korean", "Japanese", "Arabic"};

const QString kDescriptor = QStringLiteral("Property.ini");

QString modelRoot(const QString &model)
{
    return TestEnv::appDir() + QStringLiteral("/sys/parameters/") + model;
}

bool isParameterFile(const QFileInfo &info)
{
    return info.isFile() && info.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0
           && info.fileName().compare(kDescriptor, Qt::CaseInsensitive) != 0;
}

QFileInfoList subFolders(const QString &path)
{
    return QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QFileInfoList parameterFiles(const QString &path)
{
    QFileInfoList files;
    for (const QFileInfo &info : QDir(path).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (isParameterFile(info))
            files << info;
    return files;
}

// Every folder below and including path.
QStringList foldersBelow(const QString &path)
{
    QStringList folders{path};
    for (const QFileInfo &sub : subFolders(path))
        folders << foldersBelow(sub.absoluteFilePath());
    return folders;
}

// The folder's own parameter files, then those of its sub-folders.
QStringList filesBelow(const QString &path)
{
    QStringList files;
    for (const QFileInfo &info : parameterFiles(path))
        files << info.absoluteFilePath();
    for (const QFileInfo &sub : subFolders(path))
        files << filesBelow(sub.absoluteFilePath());
    return files;
}

// The [Address] entries of a parameter file as the parameter table reads
// them; problems are appended to *problems.
QList<uint> addressesOf(const QString &path, QStringList *problems)
{
    QList<uint> keys;
    const int n = countIniGroupKeys(path, QStringLiteral("Address"));
    if (n < 1)
        *problems << path + QStringLiteral(": no [Address] entries");
    for (int i = 1; i <= n; ++i) {
        const QString text = readIniValue(path, QStringLiteral("Address/%1").arg(i)).trimmed();
        bool ok = false;
        const uint key = text.toUInt(&ok, 16);
        if (!ok) {
            *problems << QStringLiteral("%1: Address/%2 is %3").arg(path).arg(i).arg(text);
            continue;
        }
        keys << key;
    }
    return keys;
}

// Unique keys of all files below a folder: the rows its folder view shows.
int folderViewRows(const QString &path)
{
    QStringList ignored;
    QSet<uint> keys;
    for (const QString &file : filesBelow(path))
        for (uint key : addressesOf(file, &ignored))
            keys.insert(key);
    return keys.size();
}

// Titles in every language and an integer position; problems appended.
int checkTitlesAndNumber(const QString &iniPath, QStringList *problems)
{
    for (const QString &language : kLanguages)
        if (readIniValue(iniPath, QStringLiteral("Name/") + language).trimmed().isEmpty())
            *problems << iniPath + QStringLiteral(": no ") + language + QStringLiteral(" title");
    bool ok = false;
    const int number = readIniValue(iniPath, QStringLiteral("Number/Number")).toInt(&ok);
    if (!ok)
        *problems << iniPath + QStringLiteral(": no integer [Number] Number");
    return ok ? number : -1;
}

} // namespace

class TestSampleTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void descriptors_data() { models(); }
    void descriptors();
    void parameterFilesUseDictionaryKeys_data() { models(); }
    void parameterFilesUseDictionaryKeys();
    void byteOrderMark_data() { models(); }
    void byteOrderMark();
    void monitoringFolder_data() { models(); }
    void monitoringFolder();
    void functionGroups_data();
    void functionGroups();
    void folderViewSize_data();
    void folderViewSize();

private:
    static void models();
};

void TestSampleTree::models()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("MV100") << QStringLiteral("MV100");
    QTest::newRow("MV200") << QStringLiteral("MV200");
}

void TestSampleTree::initTestCase()
{
    QVERIFY2(!TestEnv::appDir().isEmpty(), "MVDRIVER_APP_DIR is not set");
    const QString datPath = TestEnv::appDir() + QStringLiteral("/MVDriver.dat");
    QVERIFY2(QFileInfo::exists(datPath), qPrintable(datPath));
    Dat::instance()->loadDat(datPath);
    QVERIFY(!Dat::instance()->records.isEmpty());
}

// Every folder, the model folder included, carries "Property.ini" under
// exactly that name with twelve titles and a position; sibling positions
// differ, so the order written is the order shown.
void TestSampleTree::descriptors()
{
    QFETCH(QString, model);
    const QString root = modelRoot(model);
    QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
    QStringList problems;
    const QStringList folders = foldersBelow(root);
    for (const QString &folder : folders) {
        const QString descriptor = folder + QLatin1Char('/') + kDescriptor;
        if (!QFileInfo(descriptor).isFile()) {
            problems << descriptor + QStringLiteral(" missing");
            continue;
        }
        checkTitlesAndNumber(descriptor, &problems);

        QSet<int> folderNumbers;
        for (const QFileInfo &sub : subFolders(folder)) {
            const int n = readIniValue(sub.absoluteFilePath() + QLatin1Char('/') + kDescriptor,
                                       QStringLiteral("Number/Number")).toInt();
            if (folderNumbers.contains(n))
                problems << sub.absoluteFilePath() + QStringLiteral(": position taken");
            folderNumbers.insert(n);
        }
    }
    // The model folder holds folders only: its own files get no tree item.
    if (!parameterFiles(root).isEmpty())
        problems << root + QStringLiteral(": parameter files in the model folder");
    QVERIFY(folders.size() >= 4);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
}

// Every key of every parameter file is a record of the dictionary, each key
// sits in one file only, and each file has its titles and its own position.
void TestSampleTree::parameterFilesUseDictionaryKeys()
{
    QFETCH(QString, model);
    QStringList problems;
    QHash<uint, QString> seen;
    int fileCount = 0;
    for (const QString &folder : foldersBelow(modelRoot(model))) {
        QSet<int> numbers;
        for (const QFileInfo &info : parameterFiles(folder)) {
            const QString path = info.absoluteFilePath();
            ++fileCount;
            const int number = checkTitlesAndNumber(path, &problems);
            if (numbers.contains(number))
                problems << path + QStringLiteral(": position taken");
            numbers.insert(number);
            for (uint key : addressesOf(path, &problems)) {
                if (!Dat::instance()->records.contains(key))
                    problems << QStringLiteral("%1: unknown key %2").arg(path).arg(key, 6, 16);
                if (seen.contains(key))
                    problems << QStringLiteral("%1: key %2 also in %3")
                                    .arg(path).arg(key, 6, 16).arg(seen.value(key));
                seen.insert(key, path);
            }
        }
    }
    QVERIFY(fileCount > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
}

// Without the mark a UTF-8 file holding certain Chinese characters would be
// taken for GB18030.
void TestSampleTree::byteOrderMark()
{
    QFETCH(QString, model);
    QStringList problems;
    int files = 0;
    QDirIterator it(modelRoot(model), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ++files;
        if (!file.open(QIODevice::ReadOnly)) {
            problems << file.fileName() + QStringLiteral(" unreadable");
            continue;
        }
        const QByteArray content = file.readAll();
        if (!content.startsWith(QByteArray("\xEF\xBB\xBF", 3)))
            problems << file.fileName();
    }
    QVERIFY(files > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
}

// D/D00 lists the monitoring channels: read-only values of the D groups,
// the output frequency among them.
void TestSampleTree::monitoringFolder()
{
    QFETCH(QString, model);
    const QString dir = modelRoot(model) + QStringLiteral("/D/D00");
    QVERIFY2(QFileInfo(dir).isDir(), qPrintable(dir));
    QVERIFY(QFileInfo(dir + QLatin1Char('/') + kDescriptor).isFile());
    QStringList problems;
    QList<uint> keys;
    for (const QFileInfo &info : parameterFiles(dir))
        keys << addressesOf(info.absoluteFilePath(), &problems);
    QVERIFY(keys.size() >= 16);
    QVERIFY(keys.contains(uint(DriveKey::OutputFrequency)));
    for (uint key : keys) {
        const DatRecord r = Dat::instance()->record(key);
        if (r.Attribute != QLatin1String("R") || (key >> 8) < 0x2060 || (key >> 8) > 0x206F)
            problems << QStringLiteral("%1 (%2) is no monitoring value").arg(key, 6, 16).arg(r.FuncCode);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestSampleTree::functionGroups_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("extraGroups");
    QTest::newRow("MV100") << QStringLiteral("MV100") << false;
    QTest::newRow("MV200") << QStringLiteral("MV200") << true;
}

// F holds one file per function group: F00 to F15 for both models, the
// further groups for the MV200 only; each file's keys are of its group.
void TestSampleTree::functionGroups()
{
    QFETCH(QString, model);
    QFETCH(bool, extraGroups);
    const QString dir = modelRoot(model) + QStringLiteral("/F");
    QStringList groups;
    QStringList problems;
    for (const QFileInfo &info : parameterFiles(dir)) {
        const QString group = info.completeBaseName();
        groups << group;
        bool ok = false;
        const uint index = 0x2080 + group.mid(1).toUInt(&ok);
        if (!ok || !group.startsWith(QLatin1Char('F')))
            problems << info.fileName() + QStringLiteral(": not a function group");
        for (uint key : addressesOf(info.absoluteFilePath(), &problems))
            if ((key >> 8) != index)
                problems << QStringLiteral("%1: key %2").arg(info.fileName()).arg(key, 6, 16);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 20).join(QLatin1Char('\n'))));
    for (int g = 0; g <= 15; ++g)
        QVERIFY2(groups.contains(QStringLiteral("F%1").arg(g, 2, 10, QLatin1Char('0'))),
                 qPrintable(QString::number(g)));
    QCOMPARE(groups.size() > 16, extraGroups);
}

void TestSampleTree::folderViewSize_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("minRows");
    QTest::addColumn<int>("maxRows");
    QTest::newRow("MV100 F") << QStringLiteral("MV100") << QStringLiteral("/F") << 100 << 1999;
    QTest::newRow("MV100 root") << QStringLiteral("MV100") << QString() << 100 << 1999;
    // The scale case: the tree shows the model folder first, and a click on
    // F shows every function parameter.
    QTest::newRow("MV200 F") << QStringLiteral("MV200") << QStringLiteral("/F") << 2000 << 100000;
    QTest::newRow("MV200 root") << QStringLiteral("MV200") << QString() << 2000 << 100000;
}

void TestSampleTree::folderViewSize()
{
    QFETCH(QString, model);
    QFETCH(QString, folder);
    QFETCH(int, minRows);
    QFETCH(int, maxRows);
    const int rows = folderViewRows(modelRoot(model) + folder);
    QVERIFY2(rows >= minRows && rows <= maxRows, qPrintable(QString::number(rows)));
}

MV_TEST_MAIN(TestSampleTree)
#include "tst_sampletree.moc"
