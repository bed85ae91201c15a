// Parameter CSV reading on hostile input: 100,000 lines of each malformed
// shape, timed through the parser the import uses.
#include "parametercsv.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

namespace {

constexpr int kLines = 100000;

QByteArray repeated(const QByteArray &line)
{
    QByteArray content = "FuncCode,CANOpen,Value,Correct\n";
    // Reserving the full size avoids repeated growth. For the first shape that is 31 bytes of
    // header plus 100000 lines of 5 bytes, 500031 in all.
    content.reserve(content.size() + line.size() * kLines);
    for (int i = 0; i < kLines; ++i)
        content += line;
    return content;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // The second and third shapes hold an odd number of quotes per line, so a reader that lets
    // quoted fields span lines starts every other line inside quotes.
    const struct
    {
        const char *name;
        QByteArray line;
    } shapes[] = {
        {"a\",\" lines", "a\",\"\n"},
        {"unterminated quote per line", "F01.01,0x208101,\"50\n"},
        {"quote after quote", "\"\"\",\"\"\n"},
        {"quoted with CR LF inside", "F01.01,0x208101,\"5\r\n0\",true\r\n"},
        {"well-formed", "F01.01,0x208101,50.00,true\n"},
    };
    for (const auto &shape : shapes) {
        // The input is built before the timer starts, so the figure covers parsing alone.
        const QByteArray content = repeated(shape.line);
        QElapsedTimer timer;
        timer.start();
        const ParameterCsv::Result result = ParameterCsv::parse(content);
        const double ms = timer.nsecsElapsed() / 1e6;
        out << QStringLiteral("ParameterCsv::parse, %1 lines of %2: %3 ms (%4 usable, %5 unreadable)\n")
                   .arg(kLines)
                   .arg(QLatin1String(shape.name))
                   .arg(ms, 0, 'f', 1)
                   .arg(result.lines.size())
                   .arg(result.unreadableLines);
        // Flushed after each shape, so finished results are visible even if a later shape takes
        // very long.
        out.flush();
    }
    return 0;
}
