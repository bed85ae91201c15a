#include "wavefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace WaveFile {

namespace {

const QString SampleModePrefix = QStringLiteral("SampleMode=");
const QString ContinuousMode = QStringLiteral("Continuous");
constexpr qint64 DetectBytes = 64 * 1024;

QString translate(const char *text)
{
    return QCoreApplication::translate("WaveFile", text);
}

// GB18030 encodes every Unicode character and equals GBK on GBK's range, so
// names in any language survive while older GBK readers still see theirs.
QTextCodec *gb18030()
{
    static QTextCodec *codec = QTextCodec::codecForName("GB18030");
    return codec;
}

QTextCodec *utf8()
{
    static QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

inline bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The content of a file: its bytes, and the codec a Unicode byte-order mark
// fixed (then the bytes are re-encoded as UTF-8), or null.
struct Content
{
    QByteArray bytes;
    QTextCodec *bomCodec = nullptr;
};

void applyByteOrderMark(Content *content)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(content->bytes, nullptr);
    if (!codec)
        return;
    QString text = codec->toUnicode(content->bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    content->bytes = text.toUtf8();
    content->bomCodec = utf8();
}

// Reads the whole file, refusing one larger than the limit before reading.
ReadStatus load(const QString &path, qint64 limit, Content *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::CannotOpen;
    // A QByteArray holds a little under 2 GB.
    limit = std::min<qint64>(limit, std::numeric_limits<int>::max() - 64);
    if (!file.isSequential()) {
        if (file.size() > limit)
            return ReadStatus::TooLarge;
        content->bytes = file.readAll();
    } else {
        QByteArray chunk;
        while (!(chunk = file.read(1 << 20)).isEmpty()) {
            if (content->bytes.size() + qint64(chunk.size()) > limit) {
                content->bytes.clear();
                return ReadStatus::TooLarge;
            }
            content->bytes += chunk;
        }
    }
    applyByteOrderMark(content);
    return ReadStatus::Ok;
}

// Walks the lines of a byte buffer; a line ends at LF (a CR before it is
// trimmed away with the other white space by the callers).
class LineCursor
{
public:
    LineCursor(const char *begin, const char *end) : m_p(begin), m_end(end) {}
    bool next(const char **begin, const char **end)
    {
        if (m_p >= m_end)
            return false;
        const char *nl = static_cast<const char *>(std::memchr(m_p, '\n', size_t(m_end - m_p)));
        *begin = m_p;
        *end = nl ? nl : m_end;
        m_p = nl ? nl + 1 : m_end;
        return true;
    }

private:
    const char *m_p;
    const char *m_end;
};

inline bool isAscii(const char *b, const char *e)
{
    unsigned char all = 0;
    for (const char *p = b; p < e; ++p)
        all |= static_cast<unsigned char>(*p);
    return all < 0x80;
}

inline void trimAscii(const char **b, const char **e)
{
    while (*b < *e && isAsciiSpace(**b))
        ++*b;
    while (*e > *b && isAsciiSpace(*(*e - 1)))
        --*e;
}

QString decodeTrimmed(QTextCodec *codec, const char *b, const char *e)
{
    return codec->toUnicode(b, int(e - b)).trimmed();
}

// QString::toDouble's reading of ASCII text, without building a QString for
// the plain decimal forms: up to 19 digits whose value and power of ten are
// both exact doubles give the correctly rounded result with one operation.
// Everything else (inf, nan, long mantissas, far exponents, garbage) goes
// to QString::toDouble itself.
bool parseAscii(const char *b, const char *e, double *value)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char *p = b;
    const char *end = e;
    trimAscii(&p, &end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Leading zeros count as digits here; such rare long forms take the
    // slow path, which is exact too.
    std::uint64_t mantissa = 0;
    const char *digitsStart = p;
    for (; p < end && unsigned(*p - '0') < 10u; ++p)
        mantissa = mantissa * 10 + unsigned(*p - '0');
    int digits = int(p - digitsStart);
    int exponent = 0;
    if (p < end && *p == '.') {
        const char *fractionStart = ++p;
        for (; p < end && unsigned(*p - '0') < 10u; ++p)
            mantissa = mantissa * 10 + unsigned(*p - '0');
        exponent = -int(p - fractionStart);
        digits -= exponent;
    }
    const bool any = digits > 0;
    bool fast = digits <= 19;
    if (fast && any && p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool expNegative = false;
        if (p < end && (*p == '+' || *p == '-')) {
            expNegative = *p == '-';
            ++p;
        }
        int expValue = 0;
        const char *expStart = p;
        for (; p < end && *p >= '0' && *p <= '9' && expValue < 10000; ++p)
            expValue = expValue * 10 + (*p - '0');
        if (p == expStart)
            fast = false;
        exponent += expNegative ? -expValue : expValue;
    }
    if (fast && any && p == end && mantissa <= (std::uint64_t(1) << 53)
        && exponent >= -22 && exponent <= 22) {
        double v = double(mantissa);
        v = exponent < 0 ? v / powers[-exponent] : v * powers[exponent];
        *value = negative ? -v : v;
        return true;
    }
    bool ok = false;
    const double v = QString::fromLatin1(b, int(e - b)).toDouble(&ok);
    *value = ok ? v : 0.0;
    return ok;
}

bool parseText(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    *value = ok ? v : 0.0;
    return ok;
}

void clear(WaveData *data)
{
    *data = WaveData();
    data->sampleMode = ContinuousMode;
}

// Line ends in [begin, end), eight bytes at a time: a byte of the word XOR
// "\n\n..." is zero exactly where a line end is, and the carry-free test
// below marks each zero byte with its top bit.
qint64 countLineEnds(const char *begin, const char *end)
{
    constexpr std::uint64_t Newlines = 0x0A0A0A0A0A0A0A0Aull;
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Full;
    qint64 count = 0;
    const char *p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t x = word ^ Newlines;
        const std::uint64_t zeros = ~(((x & Low7) + Low7) | x | Low7);
        // Each marked byte becomes 1; the product sums them into the top byte.
        count += qint64((((zeros >> 7) & 0x0101010101010101ull) * 0x0101010101010101ull) >> 56);
    }
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

// Rows go straight into the vectors, sized once for every remaining line.
class RowSink
{
public:
    RowSink(WaveData *data, const char *from, const char *end) : m_data(data)
    {
        // reserve() first: resize() alone would round the capacity up.
        const int lines = int(countLineEnds(from, end)) + 1;
        data->x.reserve(lines);
        data->x.resize(lines);
        m_x = data->x.data();
        for (int c = 0; c < ChannelCount; ++c) {
            data->y[size_t(c)].reserve(lines);
            data->y[size_t(c)].resize(lines);
            m_y[c] = data->y[size_t(c)].data();
        }
    }
    void append(double x, const double row[ChannelCount])
    {
        m_x[m_rows] = x;
        for (int c = 0; c < ChannelCount; ++c)
            m_y[c][m_rows] = row[c];
        ++m_rows;
    }
    int rows() const { return m_rows; }
    // Trims the vectors to the rows found, giving back what skipped lines
    // left unused.
    void finish()
    {
        const bool spare = m_data->x.size() - m_rows > m_rows / 4 + 1024;
        m_data->x.resize(m_rows);
        for (auto &y : m_data->y)
            y.resize(m_rows);
        if (spare) {
            m_data->x.squeeze();
            for (auto &y : m_data->y)
                y.squeeze();
        }
    }

private:
    WaveData *m_data;
    double *m_x = nullptr;
    double *m_y[ChannelCount] = {};
    int m_rows = 0;
};

bool isCsvHeader(const QString &line)
{
    return line.contains(QLatin1Char(',')) && !line.contains(QLatin1String("Channel"))
        && !line.contains(QLatin1Char('=')) && line.split(QLatin1Char(',')).size() == ChannelCount;
}

bool isCsvNumberRow(const QString &line)
{
    if (line.isEmpty())
        return false;
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != ChannelCount)
        return false;
    double v;
    for (const QString &field : fields) {
        if (!parseText(field, &v))
            return false;
    }
    return true;
}

// A CSV data line: exactly four fields, each a number or 0.
bool csvRow(const char *b, const char *e, QTextCodec *codec, double row[ChannelCount])
{
    // One pass finds the commas and whether the line is plain ASCII; the
    // numbers ignore the white space a trimmed line would lose.
    const char *commas[ChannelCount - 1];
    int commaCount = 0;
    unsigned char all = 0;
    for (const char *p = b; p < e; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        all |= c;
        if (c == ',') {
            if (commaCount < ChannelCount - 1)
                commas[commaCount] = p;
            ++commaCount;
        }
    }
    if (all < 0x80) {
        if (commaCount != ChannelCount - 1)
            return false;
        const char *start = b;
        for (int i = 0; i < ChannelCount; ++i) {
            const char *stop = i < ChannelCount - 1 ? commas[i] : e;
            parseAscii(start, stop, &row[i]);
            start = stop + 1;
        }
        return true;
    }
    const QString line = decodeTrimmed(codec, b, e);
    if (line.isEmpty())
        return false;
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != ChannelCount)
        return false;
    for (int i = 0; i < ChannelCount; ++i)
        parseText(fields.at(i), &row[i]);
    return true;
}

// A text data line: at least five white-space separated fields, the first a
// number (the time), the next four the channels' values or 0.
bool textRow(const char *b, const char *e, QTextCodec *codec, double *time, double row[ChannelCount])
{
    constexpr int Needed = ChannelCount + 1;
    if (isAscii(b, e)) {
        const char *starts[Needed];
        const char *stops[Needed];
        int count = 0;
        const char *p = b;
        while (count < Needed) {
            while (p < e && isAsciiSpace(*p))
                ++p;
            if (p == e)
                break;
            starts[count] = p;
            while (p < e && !isAsciiSpace(*p))
                ++p;
            stops[count++] = p;
        }
        if (count < Needed || !parseAscii(starts[0], stops[0], time))
            return false;
        for (int i = 0; i < ChannelCount; ++i)
            parseAscii(starts[i + 1], stops[i + 1], &row[i]);
        return true;
    }
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList fields = decodeTrimmed(codec, b, e).split(whiteSpace, Qt::SkipEmptyParts);
    if (fields.size() < Needed || !parseText(fields.at(0), time))
        return false;
    for (int i = 0; i < ChannelCount; ++i)
        parseText(fields.at(i + 1), &row[i]);
    return true;
}

// Fixed notation with four decimals as QString::number(v, 'f', 4) gives it.
// std::to_chars is exact but breaks exact ties to even where Qt rounds away
// from zero, and writes a sign on negative zero; those cases and the
// unusual magnitudes go to Qt.
int formatFixed4(double value, char *buffer, int size)
{
    if (value == 0.0) {
        std::memcpy(buffer, "0.0000", 6);
        return 6;
    }
    if (std::isfinite(value) && std::fabs(value) < 1e15) {
        const double scaled = value * 10000.0;
        const bool tie = std::fabs(scaled - std::trunc(scaled)) == 0.5
            && std::fma(value, 10000.0, -scaled) == 0.0;
        if (!tie) {
            const auto result = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, 4);
            if (result.ec == std::errc())
                return int(result.ptr - buffer);
        }
    }
    const QByteArray text = QByteArray::number(value, 'f', 4);
    const int length = std::min(size, text.size());
    std::memcpy(buffer, text.constData(), size_t(length));
    return length;
}

} // namespace

Format detectFormat(const QString &path, const ReadOptions &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Format::Text;
    Content content;
    content.bytes = file.read(DetectBytes);
    file.close();
    applyByteOrderMark(&content);
    QTextCodec *codec = content.bomCodec ? content.bomCodec : gb18030();
    LineCursor lines(content.bytes.constData(), content.bytes.constData() + content.bytes.size());
    const char *b;
    const char *e;
    if (!lines.next(&b, &e))
        return Format::Text;
    const QString first = decodeTrimmed(codec, b, e);
    if (options.sampleModeLineMeansCsv && first.startsWith(SampleModePrefix))
        return Format::Csv;
    if (!isCsvHeader(first) || !lines.next(&b, &e))
        return Format::Text;
    return isCsvNumberRow(decodeTrimmed(codec, b, e)) ? Format::Csv : Format::Text;
}

ReadStatus readCsv(const QString &path, WaveData *data, const ReadOptions &options)
{
    clear(data);
    Content content;
    const ReadStatus loaded = load(path, options.maxFileBytes, &content);
    if (loaded != ReadStatus::Ok)
        return loaded;
    QTextCodec *codec = content.bomCodec ? content.bomCodec : gb18030();
    const char *begin = content.bytes.constData();
    LineCursor lines(begin, begin + content.bytes.size());
    const char *b;
    const char *e;
    if (!lines.next(&b, &e))
        return ReadStatus::NoData;
    QString namesLine = decodeTrimmed(codec, b, e);
    if (namesLine.startsWith(SampleModePrefix)) {
        data->hasSampleModeLine = true;
        const QString mode = namesLine.mid(SampleModePrefix.size()).trimmed();
        data->sampleMode = mode.isEmpty() ? ContinuousMode : mode;
        namesLine = lines.next(&b, &e) ? decodeTrimmed(codec, b, e) : QString();
    }
    const QStringList names = namesLine.split(QLatin1Char(','));
    for (int i = 0; i < ChannelCount && i < names.size(); ++i)
        data->names[size_t(i)] = names.at(i);

    RowSink sink(data, e, begin + content.bytes.size());
    double row[ChannelCount];
    while (lines.next(&b, &e)) {
        if (csvRow(b, e, codec, row))
            sink.append(sink.rows(), row);
    }
    sink.finish();
    return data->rows() > 0 ? ReadStatus::Ok : ReadStatus::NoData;
}

ReadStatus readText(const QString &path, WaveData *data, const ReadOptions &options)
{
    clear(data);
    Content content;
    const ReadStatus loaded = load(path, options.maxFileBytes, &content);
    if (loaded != ReadStatus::Ok)
        return loaded;
    QVector<QTextCodec *> codecs;
    if (content.bomCodec)
        codecs << content.bomCodec;
    else
        codecs << gb18030() << utf8();
    const char *begin = content.bytes.constData();
    const char *bytesEnd = begin + content.bytes.size();
    const QString channelPrefix = QStringLiteral("Channel");
    for (QTextCodec *codec : codecs) {
        clear(data);
        LineCursor lines(begin, bytesEnd);
        const char *b;
        const char *e;
        bool titleFound = false;
        while (!titleFound && lines.next(&b, &e)) {
            const QString line = decodeTrimmed(codec, b, e);
            if (line.startsWith(channelPrefix)) {
                const QStringList parts = line.split(QLatin1Char('='));
                if (parts.size() < 2)
                    continue;
                bool ok = false;
                const int n = parts.at(0).mid(channelPrefix.size()).toInt(&ok, 10);
                if (ok && n >= 1 && n <= ChannelCount)
                    data->names[size_t(n - 1)] = parts.at(1).trimmed();
            } else if (line.contains(QLatin1String("Time")) && line.contains(channelPrefix)) {
                titleFound = true;
            }
        }
        if (!titleFound)
            continue;
        RowSink sink(data, e, bytesEnd);
        double time;
        double row[ChannelCount];
        while (lines.next(&b, &e)) {
            if (textRow(b, e, codec, &time, row))
                sink.append(time * 0.5, row);
        }
        sink.finish();
        if (data->rows() == 0)
            continue;
        const double start = data->x.first();
        for (double &x : data->x)
            x -= start;
        return ReadStatus::Ok;
    }
    clear(data);
    return ReadStatus::NoData;
}

ReadStatus read(const QString &path, WaveData *data, Format *format, const ReadOptions &options)
{
    const Format detected = detectFormat(path, options);
    if (format)
        *format = detected;
    return detected == Format::Csv ? readCsv(path, data, options) : readText(path, data, options);
}

bool writeCsv(const QString &path, const std::array<WriteChannel, ChannelCount> &channels,
              const WriteOptions &options, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    QByteArray buffer;
    constexpr int FlushAt = 1 << 20;
    buffer.reserve(FlushAt + 512);
    auto flush = [&file, &buffer]() {
        const bool written = file.write(buffer) == buffer.size();
        buffer.clear();
        return written;
    };
    if (!options.sampleMode.isEmpty())
        buffer += gb18030()->fromUnicode(SampleModePrefix + options.sampleMode) + "\r\n";
    QStringList names;
    int rows = 0;
    for (const WriteChannel &channel : channels) {
        // A line break inside a name would split the header line.
        QString name = channel.name;
        name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        names << name;
        rows = std::max(rows, channel.values.size());
    }
    buffer += gb18030()->fromUnicode(names.join(QLatin1Char(','))) + "\r\n";

    char field[400];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ChannelCount; ++c) {
            const QVector<double> &values = channels[size_t(c)].values;
            const double value = r < values.size() ? values.at(r) : 0.0;
            buffer.append(field, formatFixed4(value, field, int(sizeof field)));
            buffer.append(c < ChannelCount - 1 ? ',' : '\r');
        }
        buffer.append('\n');
        if (buffer.size() >= FlushAt && !flush())
            return fail(file.errorString());
    }
    if (!flush())
        return fail(file.errorString());
    if (!file.commit())
        return fail(file.errorString().isEmpty() ? translate("The file could not be completed.")
                                                 : file.errorString());
    if (error)
        error->clear();
    return true;
}

QString formatSample(double value)
{
    char buffer[400];
    return QString::fromLatin1(buffer, formatFixed4(value, buffer, int(sizeof buffer)));
}

QString formatSampleText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace WaveFile
