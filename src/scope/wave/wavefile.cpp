#include "wavefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>
#include <cctype>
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

constexpr std::uint64_t HighBits = 0x8080808080808080ull;
constexpr std::uint64_t OneBytes = 0x0101010101010101ull;
constexpr std::uint64_t Low7Bits = 0x7F7F7F7F7F7F7F7Full;

// The top bit of each byte of a word that is below n (n <= 128), without
// carries between bytes.
inline std::uint64_t bytesBelow(std::uint64_t x, unsigned n)
{
    return ~(((x & Low7Bits) + (0x80 - n) * OneBytes) | x) & HighBits;
}

// The top bit of each byte of a word that is blank (a space or TAB to CR),
// without carries between bytes.
inline std::uint64_t blankBytes(std::uint64_t x)
{
    const auto zero = [](std::uint64_t v) { return ~(((v & Low7Bits) + Low7Bits) | v) & HighBits; };
    return zero(x ^ (' ' * OneBytes)) | (bytesBelow(x, '\r' + 1) & ~bytesBelow(x, '\t'));
}

// Walks the lines of a byte buffer; a line ends at LF (a CR before it is
// trimmed away with the other white space by the callers).
class LineCursor
{
public:
    LineCursor(const char *begin, const char *end) : m_p(begin), m_end(end) {}
    // Passes over white space and blank lines up to the next line that
    // holds anything, eight bytes at a time: the lines a reader would
    // skip one by one.
    void skipBlank()
    {
        while (m_end - m_p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, m_p, 8);
            if (blankBytes(x) != HighBits)
                break;
            m_p += 8;
        }
        while (m_p < m_end && isAsciiSpace(*m_p))
            ++m_p;
    }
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
    std::uint64_t words = 0;
    const char *p = b;
    for (; e - p >= 8; p += 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        words |= x;
    }
    unsigned char all = 0;
    for (; p < e; ++p)
        all |= static_cast<unsigned char>(*p);
    return all < 0x80 && (words & HighBits) == 0;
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

inline bool usable(double v)
{
    return std::isfinite(v) && std::fabs(v) <= MaxMagnitude;
}

// QString::toDouble's reading of ASCII text, without building a QString for
// the plain decimal forms: up to 19 digits whose value and power of ten are
// both exact doubles give the correctly rounded result with one operation.
// Everything else (inf, nan, long mantissas, far exponents, garbage) goes
// to QString::toDouble itself. Values that are not usable read as 0 and do
// not count as numbers.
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
    // Nothing, or a letter that starts neither "inf" nor "nan": no number,
    // without the detour through QString.
    if (p == end || (std::isalpha(static_cast<unsigned char>(*p)) && !std::strchr("iInN", *p))) {
        *value = 0.0;
        return false;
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
    ok = ok && usable(v);
    *value = ok ? v : 0.0;
    return ok;
}

bool parseText(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    ok = ok && usable(v);
    *value = ok ? v : 0.0;
    return ok;
}

// Whether a field looks like a number at all ("nan" and "1e999" do); the
// format check goes by this, the readers by parseText.
bool looksNumeric(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

void clear(WaveData *data)
{
    *data = WaveData();
    data->sampleMode = ContinuousMode;
}

// How often each of two bytes occurs in [begin, end), eight bytes at a
// time: a byte of the word XOR the byte repeated is zero exactly where the
// byte is, and the carry-free test below marks each zero byte with its top
// bit.
struct ByteCounts
{
    qint64 first = 0;
    qint64 second = 0;
};

inline qint64 zeroBytes(std::uint64_t x)
{
    const std::uint64_t zeros = ~(((x & Low7Bits) + Low7Bits) | x | Low7Bits);
    // Each marked byte becomes 1; the product sums them into the top byte.
    return qint64((((zeros >> 7) & OneBytes) * OneBytes) >> 56);
}

ByteCounts countBytes(const char *begin, const char *end, char first, char second)
{
    const std::uint64_t a = OneBytes * static_cast<unsigned char>(first);
    const std::uint64_t b = OneBytes * static_cast<unsigned char>(second);
    ByteCounts counts;
    const char *p = begin;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        counts.first += zeroBytes(word ^ a);
        counts.second += zeroBytes(word ^ b);
    }
    for (; p < end; ++p) {
        counts.first += *p == first;
        counts.second += *p == second;
    }
    return counts;
}

// How many fields the text rows in [begin, end) may hold: runs of bytes
// above the space, counted eight bytes at a time. Control bytes count as
// blank here too; the count only bounds the rows a file may hold, and one
// comparison per byte keeps this pass as cheap as the CSV reader's.
qint64 countFields(const char *begin, const char *end)
{
    qint64 count = 0;
    bool blankBefore = true;
    const char *p = begin;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    std::uint64_t previous = HighBits; // top byte: whether the byte before the word is blank
    for (; end - p >= 8; p += 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        // The bytes at or below the space.
        const std::uint64_t blank = bytesBelow(x, 0x21);
        // In a little-endian word the byte before each is the next lower one.
        const std::uint64_t before = (blank << 8) | (previous >> 56);
        // At most one bit per byte: the product sums them into the top byte.
        count += qint64((((~blank & before & HighBits) >> 7) * OneBytes) >> 56);
        previous = blank;
    }
    blankBefore = (previous >> 63) != 0;
#endif
    for (; p < end; ++p) {
        const bool blank = static_cast<unsigned char>(*p) <= ' ';
        count += !blank && blankBefore;
        blankBefore = blank;
    }
    return count;
}

// Rows go straight into the vectors. Their capacity is reserved once for the
// most rows the rest of the file can hold (bound), so a long record is never
// copied while it grows and a file of empty lines costs nothing; the sizes
// follow the accepted rows a block at a time.
class RowSink
{
public:
    RowSink(WaveData *data, qint64 bound) : m_data(data)
    {
        m_bound = int(std::min<qint64>(std::max<qint64>(bound, 0), MaxRows));
        data->x.reserve(m_bound);
        for (auto &y : data->y)
            y.reserve(m_bound);
    }
    // False once the file holds more rows than a record may have.
    bool append(double x, const double row[ChannelCount])
    {
        if (m_rows == m_size && !grow())
            return false;
        m_x[m_rows] = x;
        for (int c = 0; c < ChannelCount; ++c)
            m_y[c][m_rows] = row[c];
        ++m_rows;
        return true;
    }
    int rows() const { return m_rows; }
    bool overflowed() const { return m_overflow; }
    // Trims the vectors to the rows found, giving back what skipped lines
    // left unused.
    void finish()
    {
        m_data->x.resize(m_rows);
        for (auto &y : m_data->y)
            y.resize(m_rows);
        if (m_data->x.capacity() - m_rows > m_rows / 4 + 1024) {
            m_data->x.squeeze();
            for (auto &y : m_data->y)
                y.squeeze();
        }
    }

private:
    bool grow()
    {
        constexpr int Block = 1 << 16;
        if (m_size >= MaxRows) {
            m_overflow = true;
            return false;
        }
        if (m_size >= m_bound) {
            // Not reached while the bound holds; growing stays correct.
            m_bound = int(std::min<qint64>(std::max<qint64>(2 * qint64(m_bound), Block), MaxRows));
            m_data->x.reserve(m_bound);
            for (auto &y : m_data->y)
                y.reserve(m_bound);
        }
        m_size = int(std::min<qint64>(qint64(m_size) + Block, m_bound));
        m_data->x.resize(m_size);
        m_x = m_data->x.data();
        for (int c = 0; c < ChannelCount; ++c) {
            m_data->y[size_t(c)].resize(m_size);
            m_y[c] = m_data->y[size_t(c)].data();
        }
        return true;
    }

    WaveData *m_data;
    double *m_x = nullptr;
    double *m_y[ChannelCount] = {};
    int m_rows = 0;
    int m_size = 0;
    int m_bound = 0;
    bool m_overflow = false;
};

// The names line of a wave CSV file: fields at ",", where a field that
// starts with a quote runs to its closing quote and "" stands for one quote
// (the quoting the writer uses for names that need it). A line whose
// quotes do not close that way is split plainly, as older files were.
QStringList splitNames(const QString &line, QVector<bool> *quoted = nullptr)
{
    QStringList fields;
    QVector<bool> wasQuoted;
    const QChar quote(QLatin1Char('"'));
    const QChar comma(QLatin1Char(','));
    int i = 0;
    const int n = line.size();
    bool wellFormed = true;
    while (wellFormed) {
        QString field;
        bool isQuoted = false;
        if (i < n && line.at(i) == quote) {
            isQuoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line.at(i) == quote) {
                    if (i + 1 < n && line.at(i + 1) == quote) {
                        field += quote;
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            if (!closed || (i < n && line.at(i) != comma))
                wellFormed = false;
        } else {
            const int next = line.indexOf(comma, i);
            const int stop = next < 0 ? n : next;
            field = line.mid(i, stop - i);
            i = stop;
        }
        fields << field;
        wasQuoted << isQuoted;
        if (i >= n)
            break;
        ++i; // the comma
        if (i == n) {
            fields << QString();
            wasQuoted << false;
            break;
        }
    }
    if (!wellFormed) {
        fields = line.split(comma);
        wasQuoted = QVector<bool>(fields.size(), false);
    }
    if (quoted)
        *quoted = wasQuoted;
    return fields;
}

// A name that would not read back as it stands becomes a quoted field.
QString quoteName(const QString &name)
{
    const bool needsQuotes = name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"'))
        || name.contains(QLatin1Char('=')) || name.contains(QLatin1String("Channel"))
        || (!name.isEmpty() && (name.at(0).isSpace() || name.at(name.size() - 1).isSpace()));
    if (!needsQuotes)
        return name;
    QString quotedName = name;
    quotedName.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quotedName + QLatin1Char('"');
}

// Four names; "Channel" and "=" (the marks of the text format's header)
// only inside quoted names.
bool isCsvHeader(const QString &line)
{
    if (!line.contains(QLatin1Char(',')))
        return false;
    QVector<bool> quoted;
    const QStringList fields = splitNames(line, &quoted);
    if (fields.size() != ChannelCount)
        return false;
    for (int i = 0; i < fields.size(); ++i) {
        if (!quoted.at(i)
            && (fields.at(i).contains(QLatin1String("Channel")) || fields.at(i).contains(QLatin1Char('='))))
            return false;
    }
    return true;
}

bool isCsvNumberRow(const QString &line)
{
    if (line.isEmpty())
        return false;
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != ChannelCount)
        return false;
    for (const QString &field : fields) {
        if (!looksNumeric(field))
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
    // The fields a row needs, and whether their bytes are ASCII: then they
    // read the same whatever follows them on the line, and no decoding is
    // needed.
    const char *starts[Needed];
    const char *stops[Needed];
    int count = 0;
    unsigned char all = 0;
    const char *p = b;
    while (count < Needed) {
        while (p < e && isAsciiSpace(*p))
            ++p;
        if (p == e)
            break;
        starts[count] = p;
        while (p < e && !isAsciiSpace(*p))
            all |= static_cast<unsigned char>(*p++);
        stops[count++] = p;
    }
    if (all < 0x80) {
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
    const QStringList names = splitNames(namesLine);
    for (int i = 0; i < ChannelCount && i < names.size(); ++i)
        data->names[size_t(i)] = names.at(i);

    // Every row holds three commas and ends a line (or the file).
    const char *bytesEnd = begin + content.bytes.size();
    const ByteCounts counts = countBytes(e, bytesEnd, '\n', ',');
    RowSink sink(data, std::min(counts.first + 1, counts.second / (ChannelCount - 1)));
    double row[ChannelCount];
    for (lines.skipBlank(); lines.next(&b, &e); lines.skipBlank()) {
        if (csvRow(b, e, codec, row) && !sink.append(sink.rows(), row))
            break;
    }
    if (sink.overflowed()) {
        clear(data);
        return ReadStatus::TooManyRows;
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
    static const QByteArray channelBytes("Channel");
    static const QByteArray timeBytes("Time");
    const auto holds = [](const char *b, const char *e, const QByteArray &what) {
        return std::search(b, e, what.cbegin(), what.cend()) != e;
    };
    for (QTextCodec *codec : codecs) {
        // Both codecs read ASCII alike: a second pass could find nothing new.
        if (codec != codecs.first() && isAscii(begin, bytesEnd))
            break;
        clear(data);
        LineCursor lines(begin, bytesEnd);
        const char *b;
        const char *e;
        bool titleFound = false;
        for (lines.skipBlank(); !titleFound && lines.next(&b, &e); lines.skipBlank()) {
            // Blank lines and ASCII lines that are neither a name nor the
            // title are passed over without decoding: a file of many
            // such lines costs a scan, not a string per line.
            const char *tb = b;
            const char *te = e;
            trimAscii(&tb, &te);
            if (tb == te)
                continue;
            const bool ascii = isAscii(tb, te);
            if (ascii && !(te - tb >= channelBytes.size() && std::equal(channelBytes.cbegin(), channelBytes.cend(), tb))
                && !(holds(tb, te, timeBytes) && holds(tb, te, channelBytes)))
                continue;
            const QString line = ascii ? QString::fromLatin1(tb, int(te - tb)) : decodeTrimmed(codec, b, e);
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
        // Every row holds five fields.
        RowSink sink(data, countFields(e, bytesEnd) / (ChannelCount + 1));
        double time;
        double row[ChannelCount];
        for (lines.skipBlank(); lines.next(&b, &e); lines.skipBlank()) {
            if (textRow(b, e, codec, &time, row) && !sink.append(time * 0.5, row))
                break;
        }
        if (sink.overflowed()) {
            clear(data);
            return ReadStatus::TooManyRows;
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
        names << quoteName(name);
        rows = std::max(rows, channel.values.size());
    }
    buffer += gb18030()->fromUnicode(names.join(QLatin1Char(','))) + "\r\n";

    char field[400];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < ChannelCount; ++c) {
            const QVector<double> &values = channels[size_t(c)].values;
            const double value = r < values.size() && usable(values.at(r)) ? values.at(r) : 0.0;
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
