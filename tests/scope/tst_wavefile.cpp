/*
 * Drives the WaveFile readers and writer through Qt Test tables, mostly by writing exact bytes to
 * a file in the current directory, reading them back and comparing status, names and rows. Rows
 * are flattened to one string and names to a string list, so that a single comparison covers a
 * whole reading. Number parsing and formatting are checked against QString, while encodings and
 * saved files are checked against the external programs iconv and python3. The last tests put
 * process limits in place to force failed writes and to bound the address space a reading may
 * take. Fixture names are reused between rows, so each test writes its file afresh before reading
 * it.
 */
#include "testmain.h"

#include "wavefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <cstring>
#include <random>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WaveFile;

// Qt needs the metatype to carry these enums in test table columns and to hand them back through
// QFETCH.
Q_DECLARE_METATYPE(WaveFile::Format)
Q_DECLARE_METATYPE(WaveFile::ReadStatus)

namespace {

// Returns the absolute path, or an empty string when the file cannot be opened or takes fewer
// bytes than given. The QFile closes on return, so the bytes have left its buffer before a caller
// opens the path for reading.
QString writeFixture(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::current().absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with expected bytes that are not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a peer program; fails the test when it does not exit cleanly.
QByteArray runPeer(const QString &program, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    // Failure comes back as bytes that start with '<', not as a failed check here. Callers have to
    // test for that marker, or compare the output with something the marker cannot match.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QByteArray("<not started>");
    process.write(input);
    // A peer that reads its input to the end, as iconv does, would otherwise wait for more until
    // the 60 second timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QByteArray("<failed> ") + process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Converts with the external program, so expected bytes do not come from the code under test. The
// failure marker of runPeer passes through unchanged.
QByteArray iconv(const char *from, const char *to, const QByteArray &bytes)
{
    return runPeer(QStringLiteral("iconv"), {QStringLiteral("-f"), QLatin1String(from),
                                             QStringLiteral("-t"), QLatin1String(to)},
                   bytes);
}

// Rows as "x y1 y2 y3 y4;..." for readable expectations.
QString dumpRows(const WaveData &data)
{
    // Twelve significant digits keep expectations short, such as 2.5 or 1e+100, but hide
    // differences in the last bits; tests that need exact values use sameDouble. No rows give an
    // empty string.
    QStringList rows;
    for (int r = 0; r < data.rows(); ++r) {
        QStringList fields{QString::number(data.x.at(r), 'g', 12)};
        // A channel shorter than x shows as "?" instead of being read past its end, so uneven
        // channel lengths turn up as a mismatch in the comparison.
        for (const auto &y : data.y)
            fields << (r < y.size() ? QString::number(y.at(r), 'g', 12) : QStringLiteral("?"));
        rows << fields.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1Char(';'));
}

// Gathers the names in channel order, empty ones included, so one comparison checks both their
// text and their position.
QStringList namesOf(const WaveData &data)
{
    QStringList names;
    for (const QString &name : data.names)
        names << name;
    return names;
}

// Compares the bits, so 0.0 and -0.0 differ although == calls them equal. NaN is the exception:
// two NaNs match whatever their payload.
bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// QString's reading of a field, where anything that is not a finite number
// of at most MaxMagnitude reads as 0.
double qtReading(const QString &text)
{
    // The value counts only when the whole text parses, is finite and lies within the limit. "1e"
    // fails to parse and "inf" is not finite, so both give 0.
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && std::fabs(v) <= MaxMagnitude ? v : 0.0;
}

// "name=v1 v2|=|..." -> four channels.
std::array<WriteChannel, ChannelCount> channelsFrom(const QString &spec)
{
    // In "N1=0.5 1|=" the first part gives the name N1 with two values and the second an empty
    // name without values. Parts beyond ChannelCount are dropped, and channels without a part stay
    // as constructed.
    std::array<WriteChannel, ChannelCount> channels;
    const QStringList parts = spec.split(QLatin1Char('|'));
    for (int c = 0; c < ChannelCount && c < parts.size(); ++c) {
        // The first '=' ends the name, so a name that itself holds '=' cannot be written in this
        // notation.
        const int eq = parts.at(c).indexOf(QLatin1Char('='));
        channels[size_t(c)].name = parts.at(c).left(eq);
        for (const QString &v : parts.at(c).mid(eq + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            channels[size_t(c)].values << v.toDouble();
    }
    return channels;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so renaming one of a pair means renaming both.
class TestWaveFile : public QObject
{
    Q_OBJECT

private slots:
    // Values are streamed into a row in the order of the addColumn calls, and their types must
    // match the columns exactly. QStringList and QString columns take literals only because the
    // stream converts them.
    void csvContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<bool>("hasMode");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("rows");

        // Empty fields in the names line keep their place, so C stays the third channel. The first
        // number in each expected row is x, which for CSV is the row index.
        QTest::newRow("mode line, CR LF, channels 1 and 3")
            << QByteArray("SampleMode=Discrete\r\nA,,C,\r\n1.0000,0.0000,2.5000,0.0000\r\n"
                          "-3.0000,0.0000,0.0000,0.0000\r\n")
            << ReadStatus::Ok << true << "Discrete" << QStringList{"A", "", "C", ""}
            << "0 1 0 2.5 0;1 -3 0 0 0";
        QTest::newRow("empty mode is Continuous")
            << QByteArray("SampleMode=\nA,B,C,D\n1,2,3,4\n") << ReadStatus::Ok << true
            << "Continuous" << QStringList{"A", "B", "C", "D"} << "0 1 2 3 4";
        QTest::newRow("mode trimmed")
            << QByteArray("  SampleMode= Discrete \r\nA,B,C,D\r\n1,2,3,4\r\n") << ReadStatus::Ok
            << true << "Discrete" << QStringList{"A", "B", "C", "D"} << "0 1 2 3 4";
        QTest::newRow("no mode line, LF, no final line end")
            << QByteArray("A,B,C,D\n1,2,3,4\n5,6,7,8") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"A", "B", "C", "D"} << "0 1 2 3 4;1 5 6 7 8";
        QTest::newRow("blank lines and padding skipped")
            << QByteArray("A,B,C,D\n\n  1,2,3,4  \r\n\t\r\n5,6,7,8\n\n") << ReadStatus::Ok << false
            << "Continuous" << QStringList{"A", "B", "C", "D"} << "0 1 2 3 4;1 5 6 7 8";
        // The lines with three and five fields are dropped without using up an index, so "9,8,7,6"
        // gets x 0. The line ",,," does have four fields, all empty, and so counts as a row of
        // zeros at x 1.
        QTest::newRow("other field counts skipped and not counted")
            << QByteArray("A,B,C,D\n1,2,3\n1,2,3,4,5\n9,8,7,6\n,,,\n") << ReadStatus::Ok << false
            << "Continuous" << QStringList{"A", "B", "C", "D"} << "0 9 8 7 6;1 0 0 0 0";
        // Padding around a number is ignored, so " 2 " gives 2, while hexadecimal "0x10" is not a
        // number and gives 0. A bad field does not cost the row its other values.
        QTest::newRow("non-numbers are 0")
            << QByteArray("A,B,C,D\nx,1e3, 2 ,0x10\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"A", "B", "C", "D"} << "0 0 1000 2 0";
        // 1e308 is finite but beyond the accepted magnitude, so it reads as 0 just as inf does,
        // while 1e100 is still kept.
        QTest::newRow("values that are not finite numbers are 0")
            << QByteArray("A,B,C,D\nnan,inf,-inf,1e999\n1e308,-1e308,-nan,1e100\n") << ReadStatus::Ok << false
            << "Continuous" << QStringList{"A", "B", "C", "D"} << "0 0 0 0 0;1 0 0 0 1e+100";
        // Inside quotes a comma belongs to the name, a doubled quote stands for one, and padding
        // is kept.
        QTest::newRow("quoted names")
            << QByteArray("SampleMode=Continuous\r\n\"a,b\",\"say \"\"hi\"\"\",\"Channel2=x\",\" pad \"\r\n1,2,3,4\r\n")
            << ReadStatus::Ok << true << "Continuous"
            << QStringList{"a,b", "say \"hi\"", "Channel2=x", " pad "} << "0 1 2 3 4";
        // The third name is a quoted empty string and the fourth is empty because the line ends in
        // a comma; both read as an empty name.
        QTest::newRow("quoted and plain names, empty last")
            << QByteArray("\"x,y\",B,\"\",\n1,2,3,4\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"x,y", "B", "", ""} << "0 1 2 3 4";
        // Without a closing quote the line is split at each comma and the stray quote stays part
        // of the first name.
        QTest::newRow("unclosed quote splits plainly")
            << QByteArray("\"A,B,C,D\n1,2,3,4\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"\"A", "B", "C", "D"} << "0 1 2 3 4";
        // A quote opens a quoted name only at the start of a field; further in it is an ordinary
        // character.
        QTest::newRow("quote inside a name is plain")
            << QByteArray("5\" pipe,B\"x\",C,D\n1,2,3,4\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"5\" pipe", "B\"x\"", "C", "D"} << "0 1 2 3 4";
        // The line as a whole is trimmed, which takes the blank before A, but blanks next to the
        // commas stay: "A " and " B".
        QTest::newRow("names kept untrimmed, fifth ignored")
            << QByteArray(" A , B,C,D,E\n1,2,3,4\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"A ", " B", "C", "D"} << "0 1 2 3 4";
        QTest::newRow("short names line")
            << QByteArray("A,B\n1,2,3,4\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"A", "B", "", ""} << "0 1 2 3 4";
        // The first line after an optional mode line holds the names whatever it looks like, so
        // the rows start at "5,6,7,8".
        QTest::newRow("numeric first line is the names line")
            << QByteArray("1,2,3,4\n5,6,7,8\n") << ReadStatus::Ok << false << "Continuous"
            << QStringList{"1", "2", "3", "4"} << "0 5 6 7 8";
        // A mode line is recognised without a line end, and its mode is reported even though the
        // status is NoData.
        QTest::newRow("mode line but no names line and no rows")
            << QByteArray("SampleMode=Discrete") << ReadStatus::NoData << true << "Discrete"
            << QStringList{"", "", "", ""} << "";
        // For CSV the mode and names survive a NoData result; the text reader differs and returns
        // empty names in that case.
        QTest::newRow("header only")
            << QByteArray("SampleMode=Continuous\r\nA,B,C,D\r\n") << ReadStatus::NoData << true
            << "Continuous" << QStringList{"A", "B", "C", "D"} << "";
        QTest::newRow("empty file") << QByteArray() << ReadStatus::NoData << false << "Continuous"
                                    << QStringList{"", "", "", ""} << "";
        // The mark has to be removed before the first line is compared, or "SampleMode=" would not
        // stand at its start. The bytes C3 84 must then read as the single character U+00C4.
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("\xEF\xBB\xBFSampleMode=Discrete\r\n\xC3\x84,B,C,D\r\n1,2,3,4\r\n")
            << ReadStatus::Ok << true << "Discrete" << QStringList{QString(QChar(0xC4)), "B", "C", "D"}
            << "0 1 2 3 4";
    }

    void csvContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(ReadStatus, status);
        QFETCH(bool, hasMode);
        QFETCH(QString, mode);
        QFETCH(QStringList, names);
        QFETCH(QString, rows);

        const QString path = writeFixture(QStringLiteral("in.wave"), content);
        WaveData data;
        data.x << 99; // a previous reading must not survive
        QCOMPARE(readCsv(path, &data), status);
        QCOMPARE(data.hasSampleModeLine, hasMode);
        QCOMPARE(data.sampleMode, mode);
        QCOMPARE(namesOf(data), names);
        QCOMPARE(dumpRows(data), rows);
    }

    // Expected x values follow from the time column as (time - first time) / 2, so times 10, 12
    // and 16 give 0, 1 and 3.
    void textContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("rows");

        // "Channel3=A=B" yields "A", as the name stops at the second '='. Channel9, ChannelX and
        // Channel4 without '=' name nothing. Among the rows, the sixth field 99 is ignored, the
        // row at 14 has too few fields and "abc" is no time, so both of those are skipped; "q" as
        // a value only becomes 0.
        QTest::newRow("channel lines, title, rows")
            << QByteArray("Recorder v2\nChannel1=Speed\nChannel2 = Torque \nChannel3=A=B\nChannel9=X\n"
                          "ChannelX=Y\nChannel4\nTime Channel1 Channel2\n10 1 2 3 4\n12 5 6 7 8 99\n"
                          "14 1 2 3\n\nabc 1 2 3 4\n16\t-1\tq\t0\t1e2\n")
            << ReadStatus::Ok << QStringList{"Speed", "Torque", "A", ""}
            << "0 1 2 3 4;1 5 6 7 8;3 -1 0 0 100";
        QTest::newRow("time from 10 in steps of 2")
            << QByteArray("Time Channel\r\n10 0 0 0 0\r\n12 0 0 0 0\r\n14 0 0 0 0\r\n") << ReadStatus::Ok
            << QStringList{"", "", "", ""} << "0 0 0 0 0;1 0 0 0 0;2 0 0 0 0";
        // With -2 as the first time, 0.5 gives (0.5 + 2) / 2 = 1.25, so x need not be a whole
        // number. The title also counts with other characters before and between its two words.
        QTest::newRow("negative first time")
            << QByteArray("  # Time / Channel data\n-2 1 1 1 1\n0.5 2 2 2 2\n") << ReadStatus::Ok
            << QStringList{"", "", "", ""} << "0 1 1 1 1;1.25 2 2 2 2";
        // A line that starts with "Channel" is taken as a channel line even if it holds both title
        // words, so the header stays open and no row is read. The name A is then not reported,
        // because NoData leaves the names empty.
        QTest::newRow("title starting with Channel never ends the header")
            << QByteArray("Channel1=A\nChannel Time\n0 1 2 3 4\n") << ReadStatus::NoData
            << QStringList{"", "", "", ""} << "";
        QTest::newRow("no title line") << QByteArray("0 1 2 3 4\n") << ReadStatus::NoData
                                       << QStringList{"", "", "", ""} << "";
        QTest::newRow("title words are case-sensitive")
            << QByteArray("time channel\n0 1 2 3 4\n") << ReadStatus::NoData
            << QStringList{"", "", "", ""} << "";
        // Once the title has been seen, "Channel1=Z" is a data line with too few fields; it is
        // skipped and sets no name.
        QTest::newRow("channel lines after the title are data lines")
            << QByteArray("Time Channel\nChannel1=Z\n0 1 2 3 4\n") << ReadStatus::Ok
            << QStringList{"", "", "", ""} << "0 1 2 3 4";
        // An unusable time drops the row, whereas an unusable value becomes 0. Of the six rows
        // only times 0 and 2 remain, giving x 0 and 1. The time -1e308 is finite but too large, so
        // it is dropped as well.
        QTest::newRow("times and values that are not finite numbers")
            << QByteArray("Time Channel\n0 nan inf -inf 1e999\ninf 1 1 1 1\nnan 2 2 2 2\n1e999 3 3 3 3\n"
                          "-1e308 4 4 4 4\n2 1e308 -1e308 1e100 -1e101\n")
            << ReadStatus::Ok << QStringList{"", "", "", ""} << "0 0 0 0 0;1 0 0 1e+100 0";
        // Vertical tab and form feed count as white space like blanks and tabs, both in blank
        // lines and as indentation. The times 4 and 6 give x 0 and 1 however many blank lines lie
        // between them.
        QTest::newRow("blank runs of every white space, indented lines")
            << (QByteArray("\n \t\v\f\r\n\n\n\n\n\n\n\n\n  ") + QByteArray(37, ' ')
                + QByteArray("\r\n  Channel2=B \n\t\tnote: \xe6\x97\xb6\n\n\n\n\n\n\n\n"
                             "\xe6\x97\xb6 Time Channel\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   4 1 2 3 4\r\n")
                + QByteArray(29, '\n') + QByteArray("\v\f 6 5 6 7 8\n\n"))
            << ReadStatus::Ok << QStringList{"", "B", "", ""} << "0 1 2 3 4;1 5 6 7 8";
        // Both data lines are unusable: the first has four fields instead of five, the second has
        // no number as its time.
        QTest::newRow("title but no rows")
            << QByteArray("Channel1=A\nTime Channel\n1 2 3 4\nx 1 2 3 4\n") << ReadStatus::NoData
            << QStringList{"", "", "", ""} << "";
    }

    void textContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(ReadStatus, status);
        QFETCH(QStringList, names);
        QFETCH(QString, rows);

        const QString path = writeFixture(QStringLiteral("in.wave"), content);
        WaveData data;
        // The reader has to clear what the caller passes in, or this name would show up in rows
        // that name no first channel.
        data.names[0] = QStringLiteral("stale");
        QCOMPARE(readText(path, &data), status);
        QCOMPARE(data.hasSampleModeLine, false);
        QCOMPARE(data.sampleMode, QStringLiteral("Continuous"));
        QCOMPARE(namesOf(data), names);
        QCOMPARE(dumpRows(data), rows);
    }

    // The format column is the verdict and the status is what reading in that format then gives. A
    // CSV file judged to be text usually ends as NoData, since it holds no title line.
    void detection_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("sampleModeMeansCsv");
        QTest::addColumn<Format>("format");
        QTest::addColumn<ReadStatus>("status");

        const QByteArray live("SampleMode=Continuous\r\nA,B,C,D\r\n1.0000,2.0000,3.0000,4.0000\r\n");
        QTest::newRow("live-scope file, mode line means CSV") << live << true << Format::Csv << ReadStatus::Ok;
        // With the option off, the mode line is judged as a names line, which it is not: it has
        // one field and an '='.
        QTest::newRow("live-scope file, mode line not recognised")
            << live << false << Format::Text << ReadStatus::NoData;
        QTest::newRow("names and a numeric row") << QByteArray("A,B,C,D\r\n1.0,2,3,4\r\n") << false
                                                 << Format::Csv << ReadStatus::Ok;
        QTest::newRow("empty names and padded numbers")
            << QByteArray("A,,C,\n  1 , 2 ,3,4  \n") << true << Format::Csv << ReadStatus::Ok;
        // An unquoted '=' or the word Channel in the first line rules out CSV, because text files
        // have lines such as "Channel1=A".
        QTest::newRow("name with =") << QByteArray("A=1,B,C,D\n1,2,3,4\n") << true << Format::Text
                                     << ReadStatus::NoData;
        QTest::newRow("name with Channel") << QByteArray("Channel1,B,C,D\n1,2,3,4\n") << true
                                           << Format::Text << ReadStatus::NoData;
        // Quoting hides '=', "Channel" and the comma from detection. The writer depends on this
        // when it saves such names.
        QTest::newRow("quoted names with =, Channel, comma")
            << QByteArray("\"A=1\",\"Channel 2\",\"x,y\",D\r\n1.0000,2.0000,3.0000,4.0000\r\n") << false
            << Format::Csv << ReadStatus::Ok;
        QTest::newRow("Channel outside the quotes")
            << QByteArray("\"A\",Channel2,C,D\n1,2,3,4\n") << true << Format::Text << ReadStatus::NoData;
        // Words such as nan and inf, and numbers that are too large, still count as numeric here,
        // although the reader turns them into 0.
        QTest::newRow("first row of non-finite numbers")
            << QByteArray("A,B,C,D\nnan,inf,-inf,-1e308\n") << false << Format::Csv << ReadStatus::Ok;
        QTest::newRow("three names") << QByteArray("A,B,C\n1,2,3,4\n") << true << Format::Text
                                     << ReadStatus::NoData;
        // Detection looks at the line right after the names and does not search on, so the good
        // third line does not help. The row with an empty second line shows the same.
        QTest::newRow("second line three fields") << QByteArray("A,B,C,D\n1,2,3\n1,2,3,4\n") << true
                                                  << Format::Text << ReadStatus::NoData;
        QTest::newRow("second line not numeric") << QByteArray("A,B,C,D\n1,2,x,4\n") << true
                                                 << Format::Text << ReadStatus::NoData;
        QTest::newRow("second line empty") << QByteArray("A,B,C,D\n\n1,2,3,4\n") << true
                                           << Format::Text << ReadStatus::NoData;
        QTest::newRow("names line only") << QByteArray("A,B,C,D\n") << true << Format::Text
                                         << ReadStatus::NoData;
        QTest::newRow("text file") << QByteArray("Channel1=A\nTime Channel1\n0 1 2 3 4\n") << true
                                   << Format::Text << ReadStatus::Ok;
        QTest::newRow("empty file") << QByteArray() << true << Format::Text << ReadStatus::NoData;
    }

    void detection()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, sampleModeMeansCsv);
        QFETCH(Format, format);
        QFETCH(ReadStatus, status);

        const QString path = writeFixture(QStringLiteral("in.wave"), content);
        ReadOptions options;
        options.sampleModeLineMeansCsv = sampleModeMeansCsv;
        QCOMPARE(detectFormat(path, options), format);
        WaveData data;
        // Starts as the opposite of the expected format, so the comparison passes only if read()
        // really sets it.
        Format used = format == Format::Csv ? Format::Text : Format::Csv;
        QCOMPARE(read(path, &data, &used, options), status);
        QCOMPARE(used, format);
    }

    // Detection has no error result and answers Text for a file that cannot be opened; the failure
    // shows in the status of the readers.
    void missingFile()
    {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("absent.wave"));
        WaveData data;
        QCOMPARE(detectFormat(path), Format::Text);
        QCOMPARE(readCsv(path, &data), ReadStatus::CannotOpen);
        QCOMPARE(readText(path, &data), ReadStatus::CannotOpen);
        QCOMPARE(read(path, &data), ReadStatus::CannotOpen);
        QCOMPARE(data.rows(), 0);
    }

    void numbersReadLikeQString_data()
    {
        QTest::addColumn<QString>("field");
        // The cases sit at the edges of parsing. 9007199254740993 is 2^53 + 1, which a double
        // cannot hold; 1e22 is the largest power of ten a double holds exactly, and 1e23 is not
        // exact; 4.9e-324 is the smallest denormal. Each string also serves as the name of its
        // row.
        for (const char *f : {"0.5000", "-12.0000", "0.1", "+.5", "5.", ".", "-", "+", "1e5", "1E-3",
                              "1e", "1e+", "e5", "-.5e-3", "1.e2", "0x10", "inf", "-inf", "+inf",
                              "Inf", "nan", "NaN", "-nan", "1e400", "-1e400", "1e-400", "4.9e-324",
                              "1.7976931348623157e308", "9007199254740993", "9007199254740992",
                              "123456789012345678901234", "0.000000000000000000000000001",
                              "12345678901234567890.5", " 7 ", "\t3\t", "1 2", "00012", "+-1",
                              "1e0001", "1e22", "1e23", "3e-22", "3e-23", "--1", "1e999", "-1e999",
                              "1e308", "-1e308", "1e100", "-1e100", "1.0000000000000002e100", ""}) {
            QTest::newRow(f) << QString::fromLatin1(f);
        }
        QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0661));
        QTest::newRow("full-width digit") << QString(QChar(0xFF11));
    }

    void numbersReadLikeQString()
    {
        QFETCH(QString, field);
        // In a CSV row and a text row (where white space separates fields).
        const QByteArray bytes = field.toUtf8();
        // The three zeros keep the row at four fields even when the tested field is empty, so it
        // is read as 0 and not skipped.
        const QString csv = writeFixture(QStringLiteral("n.wave"), "A,B,C,D\n" + bytes + ",0,0,0\n");
        WaveData data;
        QCOMPARE(readCsv(csv, &data), ReadStatus::Ok);
        const double expected = qtReading(field.trimmed());
        QVERIFY2(sameDouble(data.y[0].at(0), expected),
                 qPrintable(QString::number(data.y[0].at(0), 'g', 17)));
        // In a text row white space separates fields, so an empty field or one like "1 2" would
        // change the field count and move the other values. Such fields are checked as CSV only.
        if (field.trimmed().isEmpty() || field.trimmed().contains(QLatin1Char(' ')))
            return;
        const QString text = writeFixture(QStringLiteral("n.txt"), "Time Channel\n0 " + bytes.trimmed() + " 0 0 0\n");
        QCOMPARE(readText(text, &data), ReadStatus::Ok);
        QVERIFY(sameDouble(data.y[0].at(0), expected));
    }

    void generatedNumbersReadLikeQString()
    {
        // A fixed seed repeats the same fields on each run, so a failure can be reproduced.
        std::mt19937_64 random(20261221);
        QStringList fields;
        for (int i = 0; i < 40000; ++i) {
            QString text;
            if (random() % 2)
                text += QLatin1Char('-');
            const int whole = int(random() % 20);
            for (int d = 0; d < whole; ++d)
                text += QChar('0' + int(random() % 10));
            const int decimals = int(random() % 12);
            // A number without whole digits needs the point, giving forms like ".25"; with whole
            // digits and no decimals the point is left out.
            if (decimals || !whole)
                text += QLatin1Char('.');
            // The second condition covers zero whole digits and zero decimals: the text is then
            // "." or "-.", one digit is added, and the loop stops because the text no longer ends
            // in a point.
            for (int d = 0; d < decimals || text.endsWith(QLatin1Char('.')); ++d)
                text += QChar('0' + int(random() % 10));
            // About one field in four gets an exponent, from -30 to 29.
            if (random() % 4 == 0)
                text += QStringLiteral("e%1").arg(int(random() % 60) - 30);
            fields << text;
        }
        QByteArray content("A,B,C,D\n");
        for (const QString &f : fields)
            content += f.toLatin1() + ",0,0,0\r\n";
        WaveData data;
        QCOMPARE(readCsv(writeFixture(QStringLiteral("g.wave"), content), &data), ReadStatus::Ok);
        // Checked before the loop, because a skipped row would shift the later ones and pair
        // values with the wrong field.
        QCOMPARE(data.rows(), fields.size());
        for (int i = 0; i < fields.size(); ++i)
            QVERIFY2(sameDouble(data.y[0].at(i), qtReading(fields.at(i))), qPrintable(fields.at(i)));
    }

    void formatMatchesQt_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("half") << 0.5;
        QTest::newRow("negative integer") << -12.0;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("tiny negative") << -0.00001;
        // 2.40625 is exact in binary and lies halfway between 2.4062 and 2.4063, so the result
        // depends on the tie rule alone. By contrast, 0.00005 has no exact binary form and is only
        // close to a tie.
        QTest::newRow("exact tie up") << 2.40625;
        QTest::newRow("exact tie negative") << -0.03125;
        QTest::newRow("near tie") << 0.00005;
        QTest::newRow("large") << 123456789012.34567;
        QTest::newRow("huge") << 1e300;
        // formatSample follows Qt for infinity and NaN too. Turning such values into 0.0000 is
        // part of what writeCsv produces, as the writtenBytes rows show.
        QTest::newRow("infinity") << qInf();
        QTest::newRow("minus infinity") << -qInf();
        QTest::newRow("nan") << qQNaN();
        QTest::newRow("denormal") << 4.9e-324;
    }

    void formatMatchesQt()
    {
        QFETCH(double, value);
        QCOMPARE(formatSample(value), QString::number(value, 'f', 4));
    }

    void generatedFormatMatchesQt()
    {
        std::mt19937_64 random(7);
        for (int i = 0; i < 200000; ++i) {
            double v;
            // The three kinds are arbitrary values, multiples of 1/1024, and multiples of 1/10000.
            // Multiples of 1/1024 are exact in binary and include true ties at four decimals, such
            // as 32/1024 = 0.03125; the last kind needs no more than the four decimals printed.
            switch (i % 3) {
            case 0: v = std::uniform_real_distribution<double>(-1e5, 1e5)(random); break;
            case 1: v = double(std::int64_t(random() % 2000001) - 1000000) / 1024.0; break;
            default: v = double(std::int64_t(random() % 2000001) - 1000000) / 10000.0; break;
            }
            QCOMPARE(formatSample(v), QString::number(v, 'f', 4));
        }
    }

    void writtenBytes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("channels");
        QTest::addColumn<QByteArray>("expected");

        // The longest channel sets the number of rows, here three. N3 has two samples and is
        // filled with 0.0000 in the third row, as are the empty channels throughout.
        QTest::newRow("channels 1 and 3 of 3 and 2 samples")
            << "Continuous" << "N1=0.5 1 -0.12345|=|N3=-12 2.25|="
            << QByteArray("SampleMode=Continuous\r\nN1,,N3,\r\n0.5000,0.0000,-12.0000,0.0000\r\n"
                          "1.0000,0.0000,2.2500,0.0000\r\n-0.1235,0.0000,0.0000,0.0000\r\n");
        // An empty mode leaves out the whole mode line instead of writing "SampleMode=".
        QTest::newRow("no mode line")
            << "" << "a=1|b=2|c=3|d=4" << QByteArray("a,b,c,d\r\n1.0000,2.0000,3.0000,4.0000\r\n");
        QTest::newRow("enabled channels without samples")
            << "Discrete" << "A=|=|=|D=" << QByteArray("SampleMode=Discrete\r\nA,,,D\r\n");
        // CR and LF each become one blank, hence two blanks between A and B; a real line break
        // would split the names line.
        QTest::newRow("line break in a name")
            << "" << "A\r\nB=1|=|=|=" << QByteArray("A  B,,,\r\n1.0000,0.0000,0.0000,0.0000\r\n");
        // 1e308 and -1e101 are finite but too large, so they are written as zero like nan and inf.
        // 1e22 is in range and is written out in full, as 1 with 22 zeros.
        QTest::newRow("values that are not finite numbers")
            << "" << "A=nan inf -inf|B=1e308 -1e101 1e22|=|="
            << QByteArray("A,B,,\r\n0.0000,0.0000,0.0000,0.0000\r\n0.0000,0.0000,0.0000,0.0000\r\n"
                          "0.0000,1" + QByteArray(22, '0') + ".0000,0.0000,0.0000\r\n");
        // A comma, a quote, the word Channel and outer blanks each force quotes, and an inner
        // quote is doubled. Unquoted, these names would be split, trimmed or taken as a sign of a
        // text file.
        QTest::newRow("names quoted where they would not read back")
            << "Continuous" << "a,b=1|q\"x=2|Channel 3=3| pad=4"
            << QByteArray("SampleMode=Continuous\r\n\"a,b\",\"q\"\"x\",\"Channel 3\",\" pad\"\r\n"
                          "1.0000,2.0000,3.0000,4.0000\r\n");
    }

    void writtenBytes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, channels);
        QFETCH(QByteArray, expected);

        const QString path = QDir::current().absoluteFilePath(QStringLiteral("out.wave"));
        writeFixture(QStringLiteral("out.wave"), QByteArray(100000, 'x')); // replaced, not overlaid
        WriteOptions options;
        options.sampleMode = mode;
        // A successful save has to clear the message, so an old one is placed here first.
        QString error = QStringLiteral("stale");
        QVERIFY(writeCsv(path, channelsFrom(channels), options, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readAll(path), expected);
    }

    // The saved file as python3's csv module sees it after iconv from
    // GB18030, and as this module reads it back.
    void savedFileReadByPeers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Chinese, Korean, Arabic, Hindi")
            << "Continuous"
            << QStringList{QStringLiteral("电机速度"), QStringLiteral("토크 전류"),
                           QStringLiteral("عزم الدوران"), QStringLiteral("गति")};
        // With no mode line, the file can be detected as CSV only from its names and first row, so
        // reading it back relies on the quoting of these names.
        QTest::newRow("comma, quote, = and Channel in names, no mode")
            << "" << QStringList{QStringLiteral("Speed, filtered"), QStringLiteral("say \"hi\""),
                                 QStringLiteral("Channel 2 = torque"), QStringLiteral(" 电压 ")};
        QTest::newRow("GBK names, empty channel, no mode")
            << "" << QStringList{QStringLiteral("输出频率"), QString(), QStringLiteral("母线电压"), QStringLiteral("Iq")};
    }

    void savedFileReadByPeers()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, names);

        std::array<WriteChannel, ChannelCount> channels;
        std::mt19937 random(3);
        for (int c = 0; c < ChannelCount; ++c) {
            channels[size_t(c)].name = names.at(c);
            // An unnamed channel also gets no samples, so its column has to come out as zeros.
            if (names.at(c).isEmpty())
                continue;
            // Counts fall from 500 to 200, so later columns need padding. The first channel is
            // named in each table row, which is why 500 rows are expected below.
            const int count = 500 - 100 * c;
            for (int i = 0; i < count; ++i)
                channels[size_t(c)].values << std::uniform_real_distribution<double>(-3000, 3000)(random);
        }
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("peer.wave"));
        WriteOptions options;
        options.sampleMode = mode;
        QVERIFY(writeCsv(path, channels, options));

        const QByteArray raw = readAll(path);
        // Chinese names are the very bytes GBK gives.
        for (const QString &name : names) {
            // Looks at names that start with a common Chinese character. GB18030 keeps the
            // two-byte codes of GBK, so their bytes must be the same in both.
            if (!name.isEmpty() && name.at(0).unicode() >= 0x4E00 && name.at(0).unicode() <= 0x9FFF)
                QVERIFY(raw.contains(iconv("UTF-8", "GBK", name.toUtf8())));
        }
        const QByteArray utf8 = iconv("GB18030", "UTF-8", raw);
        // Neither a mode line nor the names in the table start with '<', so that character can
        // only come from the failure marker.
        QVERIFY2(!utf8.startsWith('<'), utf8.constData());
        const QString decoded = writeFixture(QStringLiteral("peer.utf8.csv"), utf8);
        // Opening with newline='' leaves line ends to the csv module. The crlf flag holds only if
        // the file ends in CR LF and each LF belongs to such a pair. The values skip two header
        // lines with a mode line and one without.
        const char *script =
            "import csv, json, sys\n"
            "raw = open(sys.argv[1], 'rb').read()\n"
            "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8', newline='')))\n"
            "crlf = raw.endswith(b'\\r\\n') and raw.count(b'\\n') == raw.count(b'\\r\\n')\n"
            "print(json.dumps({'crlf': crlf, 'rows': rows,\n"
            "  'values': [[float(f) for f in r] for r in rows[(2 if rows and rows[0][0].startswith('SampleMode=') else 1):]]}))\n";
        const QByteArray json = runPeer(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(script), decoded});
        const QJsonObject peer = QJsonDocument::fromJson(json).object();
        // A failed or missing python3 gives output that is not a JSON object, which parses to an
        // empty one; the raw output then serves as the message.
        QVERIFY2(!peer.isEmpty(), json.constData());
        QVERIFY(peer.value(QStringLiteral("crlf")).toBool());
        const QJsonArray rows = peer.value(QStringLiteral("rows")).toArray();
        int first = 0;
        if (!mode.isEmpty()) {
            QCOMPARE(rows.at(0).toArray().toVariantList(), QVariantList{QStringLiteral("SampleMode=") + mode});
            first = 1;
        }
        QStringList peerNames;
        for (const QJsonValue &v : rows.at(first).toArray())
            peerNames << v.toString();
        QCOMPARE(peerNames, names);
        // Takes off the names line and, when present, the mode line, leaving the data rows.
        QCOMPARE(rows.size() - first - 1, 500);
        const QJsonArray values = peer.value(QStringLiteral("values")).toArray();

        WaveData back;
        Format format = Format::Text;
        QCOMPARE(read(path, &back, &format), ReadStatus::Ok);
        QCOMPARE(format, Format::Csv);
        QCOMPARE(namesOf(back), names);
        QCOMPARE(back.hasSampleModeLine, !mode.isEmpty());
        QCOMPARE(back.rows(), 500);
        for (int r = 0; r < back.rows(); ++r) {
            QCOMPARE(back.x.at(r), double(r));
            const QJsonArray peerRow = values.at(r).toArray();
            const QJsonArray peerText = rows.at(first + 1 + r).toArray();
            QCOMPARE(peerRow.size(), ChannelCount);
            for (int c = 0; c < ChannelCount; ++c) {
                const QVector<double> &written = channels[size_t(c)].values;
                // Past the end of a channel's samples the file must hold the text of 0.0, so
                // padding is checked in the same way as real samples.
                const QString expectedText = formatSample(r < written.size() ? written.at(r) : 0.0);
                QCOMPARE(peerText.at(c).toString(), expectedText);
                // Compares with what python read from the file, not with the original sample,
                // because four decimals have already rounded that.
                QVERIFY(sameDouble(back.y[size_t(c)].at(r), peerRow.at(c).toDouble()));
            }
        }
    }

    void fixturesFromIconv_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("rows");

        QTest::newRow("CSV in GB18030")
            << QStringLiteral("SampleMode=Continuous\r\n电机速度,토크,عزم,गति\r\n1,2,3,4\r\n").toUtf8()
            << QByteArray("GB18030") << Format::Csv
            << QStringList{QStringLiteral("电机速度"), QStringLiteral("토크"), QStringLiteral("عزم"), QStringLiteral("गति")}
            << "0 1 2 3 4";
        QTest::newRow("CSV in GBK without mode line")
            << QStringLiteral("输出频率,,母线电压,\r\n1.5,0,-2,0\r\n").toUtf8() << QByteArray("GBK")
            << Format::Csv << QStringList{QStringLiteral("输出频率"), "", QStringLiteral("母线电压"), ""}
            << "0 1.5 0 -2 0";
        // "Time(ms)" still makes a title, as the word need not stand alone. Times 0 and 2 give x 0
        // and 1, and the channel without a line keeps an empty name.
        QTest::newRow("text in GB18030")
            << QStringLiteral("Channel1=电机速度\nChannel3=토크\nTime(ms) Channel1 Channel3\n0 1 2 3 4\n2 5 6 7 8\n").toUtf8()
            << QByteArray("GB18030") << Format::Text
            << QStringList{QStringLiteral("电机速度"), "", QStringLiteral("토크"), ""} << "0 1 2 3 4;1 5 6 7 8";
        // Rows indented with an ideographic space read only as UTF-8.
        QTest::newRow("text only UTF-8 yields rows")
            << QStringLiteral("Channel1=速度\nTime Channel1\n\u30000 1 2 3 4\n").toUtf8() << QByteArray("UTF-8")
            << Format::Text << QStringList{QStringLiteral("速度"), "", "", ""} << "0 1 2 3 4";
        // Numbers read alike in both, so GB18030 wins and the name is its
        // reading of the UTF-8 bytes.
        QTest::newRow("text in UTF-8 read as GB18030")
            << QStringLiteral("Channel2=\u00e9\u00e9\nTime Channel2\n0 1 2 3 4\n").toUtf8() << QByteArray("UTF-8")
            << Format::Text
            << QStringList{"", QString::fromUtf8(iconv("GB18030", "UTF-8", QByteArray("\xC3\xA9\xC3\xA9"))), "", ""}
            << "0 1 2 3 4";
    }

    void fixturesFromIconv()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, encoding);
        QFETCH(Format, format);
        QFETCH(QStringList, names);
        QFETCH(QString, rows);

        // Sources are kept as UTF-8 and converted only at run time; rows meant to be read as UTF-8
        // skip iconv.
        const QByteArray bytes = encoding == "UTF-8" ? utf8 : iconv("UTF-8", encoding.constData(), utf8);
        QVERIFY2(!bytes.startsWith('<'), bytes.constData());
        const QString path = writeFixture(QStringLiteral("fixture.wave"), bytes);
        WaveData data;
        Format used = format == Format::Csv ? Format::Text : Format::Csv;
        QCOMPARE(read(path, &data, &used), ReadStatus::Ok);
        QCOMPARE(used, format);
        QCOMPARE(namesOf(data), names);
        QCOMPARE(dumpRows(data), rows);
    }

    // The table holds paths only. The file "plain" and the folders "folder" and "locked" are made
    // by the test itself before it saves.
    void saveFailureReported_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("needsNonRoot");
        const QDir here = QDir::current();
        QTest::newRow("missing folder") << here.absoluteFilePath(QStringLiteral("missing/sub/x.wave")) << false;
        QTest::newRow("folder is a file") << here.absoluteFilePath(QStringLiteral("plain/x.wave")) << false;
        QTest::newRow("read-only folder") << here.absoluteFilePath(QStringLiteral("locked/x.wave")) << true;
        QTest::newRow("path is a folder") << here.absoluteFilePath(QStringLiteral("folder")) << false;
    }

    void saveFailureReported()
    {
        QFETCH(QString, path);
        QFETCH(bool, needsNonRoot);
        // Root may write to a folder without write permission, so the save would succeed and the
        // row would fail for no good reason.
        if (needsNonRoot && ::geteuid() == 0)
            QSKIP("permissions do not stop root");
        writeFixture(QStringLiteral("plain"), "x");
        QDir::current().mkpath(QStringLiteral("folder"));
        QDir::current().mkpath(QStringLiteral("locked"));
        // Read and execute without write lets the folder be entered but no file be created in it.
        QFile::setPermissions(QStringLiteral("locked"), QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        const bool saved = writeCsv(path, channelsFrom(QStringLiteral("A=1 2|B=3|=|=")), WriteOptions(), &error);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the folder locked.
        QFile::setPermissions(QStringLiteral("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo(path).isFile());
    }

    // A write that fails part-way (the process's file size limit stands in
    // for a full disk) is reported, and the previous file stays whole.
    void interruptedSaveKeepsOldFile()
    {
        const QByteArray old("SampleMode=Continuous\r\nA,,,\r\n1.0000,0.0000,0.0000,0.0000\r\n");
        const QString path = writeFixture(QStringLiteral("kept.wave"), old);
        std::array<WriteChannel, ChannelCount> channels;
        channels[0].name = QStringLiteral("A");
        // Each row takes 29 bytes, so 200000 rows come to about 5.8 MB, far beyond the 64 KiB
        // limit set below.
        channels[0].values.fill(1.25, 200000);

        struct rlimit saved;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process when the limit is exceeded. Ignoring it makes
        // the write fail with an error instead, which writeCsv can report.
        const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again afterwards.
        small.rlim_cur = 64 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        // The result is kept and checked later: a failing check here would return with the file
        // size limit and the ignored signal still in force for the following tests.
        const bool ok = writeCsv(path, channels, WriteOptions(), &error);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::signal(SIGXFSZ, previousHandler);

        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
    }

    // The slack is added to the exact file size to form the limit: -1 puts the file one byte over,
    // and 0 shows that a file of just the limit is accepted.
    void tooLargeRefused_data()
    {
        QTest::addColumn<int>("slack");
        QTest::addColumn<ReadStatus>("status");
        QTest::newRow("one byte over the limit") << -1 << ReadStatus::TooLarge;
        QTest::newRow("at the limit") << 0 << ReadStatus::Ok;
    }

    void tooLargeRefused()
    {
        QFETCH(int, slack);
        QFETCH(ReadStatus, status);
        const QByteArray csv("SampleMode=Continuous\r\nA,B,C,D\r\n1.0000,2.0000,3.0000,4.0000\r\n");
        const QByteArray text("Channel1=A\nTime Channel\n0 1 2 3 4\n");
        for (const QByteArray &content : {csv, text}) {
            const QString path = writeFixture(QStringLiteral("big.wave"), content);
            ReadOptions options;
            options.maxFileBytes = content.size() + slack;
            WaveData data;
            // Old content has to go even when the file is refused, so a caller does not mistake
            // earlier data for the new file.
            data.x << 1;
            data.names[0] = QStringLiteral("stale");
            QCOMPARE(read(path, &data, nullptr, options), status);
            QCOMPARE(data.rows(), status == ReadStatus::Ok ? 1 : 0);
            QCOMPARE(data.names[0], status == ReadStatus::Ok ? QStringLiteral("A") : QString());
            // Calls the matching reader directly too, since the limit must hold without going
            // through read().
            QCOMPARE(content == csv ? readCsv(path, &data, options) : readText(path, &data, options), status);
        }
        QVERIFY(ReadOptions().maxFileBytes >= 100ll * 1024 * 1024);
    }

    // Files just under the size limit, read in a child process whose address
    // space may grow by at most 1 GB: what a reading costs follows the rows
    // the file really holds, not its line count.
    void hostileFilesStayUnderOneGigabyte_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<ReadStatus>("status");
        QTest::addColumn<int>("rows");
        const int limit = int(DefaultMaxFileBytes);
        const QByteArray csvHead("A,B,C,D\n1,2,3,4\n");
        const QByteArray textHead("Time Channel\n0 1 2 3 4\n");
        QTest::newRow("CSV, one row, then line feeds") << csvHead << QByteArray("\n") << ReadStatus::Ok << 1;
        QTest::newRow("text, one row, then line feeds") << textHead << QByteArray("\n") << ReadStatus::Ok << 1;
        QTest::newRow("text, one row, then blank-separated words")
            << textHead << QByteArray("a b c d e\n") << ReadStatus::Ok << 1;
        // Each four-byte line is a valid row of zeros, so a file of this size holds more rows than
        // are allowed. The reading is then refused as a whole and returns no rows, not even the
        // first.
        QTest::newRow("CSV, rows of empty fields beyond the row limit")
            << csvHead << QByteArray(",,,\n") << ReadStatus::TooManyRows << 0;
        // The names line and each row take 8 bytes, so the rows number (limit - 8) / 8, the same
        // count the test works out when it fills the file.
        QTest::newRow("CSV, the most real rows that fit")
            << QByteArray("A,B,C,D\n") << QByteArray("0,0,0,0\n") << ReadStatus::Ok
            << (limit - 8) / 8;
    }

    void hostileFilesStayUnderOneGigabyte()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than the limit allows");
#endif
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, filler);
        QFETCH(ReadStatus, status);
        QFETCH(int, rows);
        const qint64 size = DefaultMaxFileBytes;
        QByteArray bytes = head;
        bytes.reserve(int(size));
        // Rounding down keeps the file within the size limit, short of it by less than one filler
        // line.
        const int copies = int((size - head.size()) / filler.size());
        for (int i = 0; i < copies; ++i)
            bytes += filler;
        const QString path = writeFixture(QStringLiteral("hostile.wave"), bytes);
        // Gives the large buffer back before the address space is measured, so it does not count
        // towards the base.
        bytes = QByteArray();
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(path).size() <= size);

        long pages = 0;
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        // The first number in statm is the total virtual size in pages, the quantity RLIMIT_AS
        // restricts; the page size turns it into bytes.
        pages = statm.readAll().split(' ').value(0).toLong();
        const rlim_t used = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE));

        // The limit applies to a child, so running out of memory there cannot harm the test
        // process or the tests after it.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = used + 1000ull * 1000 * 1000;
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(101);
            // The exit code carries the outcome: 0 for the expected status and rows, 10 plus the
            // status for a mismatch, 100 for an exception such as a failed allocation, and 101 if
            // the limit could not be set. _exit skips exit handlers and the flushing of output
            // buffers copied from the parent.
            try {
                WaveData data;
                const ReadStatus got = read(path, &data);
                ::_exit(got == status && data.rows() == rows ? 0 : 10 + int(got));
            } catch (...) {
                ::_exit(100);
            }
        }
        int result = 0;
        QCOMPARE(::waitpid(child, &result, 0), child);
        // Removed before the verdict, so a failing check does not leave the large file behind.
        QFile::remove(path);
        // A child ended by a signal has no exit code, so this has to hold before the code is read.
        QVERIFY(WIFEXITED(result));
        QCOMPARE(WEXITSTATUS(result), 0);
    }
};

// The .moc file is included below because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same translation unit.
MV_TEST_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
