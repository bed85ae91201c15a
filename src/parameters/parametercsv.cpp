#include "parametercsv.h"

#include <QStringList>

namespace {

const QChar kQuote(QLatin1Char('"'));
const QChar kByteOrderMark(0xFEFF);

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A quoted field keeps its text exactly; a plain one is trimmed.
QString finishField(const QString &field, bool quoted)
{
    return quoted ? field : field.trimmed();
}

} // namespace

QString ParameterCsv::header()
{
    return QStringLiteral("FuncCode,CANOpen,Value,Correct");
}

QString ParameterCsv::quoteField(const QString &field)
{
    // Plain fields are read back trimmed, so blanks at either end need quotes too.
    const bool blankEnds = !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
    if (!blankEnds && !field.contains(QLatin1Char(',')) && !field.contains(kQuote)
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString escaped = field;
    escaped.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + escaped + kQuote;
}

QString ParameterCsv::formatLine(const QString &funcCode, uint key, const QString &value,
                                 bool readError)
{
    // One pass of arg(): a "%1" inside a value must stay as it is.
    return QStringLiteral("%1,0x%2,%3,%4")
        .arg(quoteField(funcCode), QString::number(key, 16), quoteField(value),
             readError ? QStringLiteral("false") : QStringLiteral("true"));
}

bool ParameterCsv::parseKey(const QString &field, uint *key)
{
    QString digits = field.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    if (digits.isEmpty())
        return false;
    // QString's own conversion would also take a second "0x", a sign or blanks.
    for (const QChar c : digits) {
        if (!isHexDigit(c))
            return false;
    }
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || value == 0 || value > 0xFFFFFFFFull)
        return false;
    if (key)
        *key = uint(value);
    return true;
}

bool ParameterCsv::parseCorrect(const QString &field)
{
    return field.trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

ParameterCsv::Result ParameterCsv::parse(const QByteArray &content)
{
    Result result;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    if (text.isEmpty()) {
        result.status = Empty;
        return result;
    }

    const int headerEnd = text.indexOf(QLatin1Char('\n'));
    const QString headerLine = (headerEnd < 0 ? text : text.left(headerEnd)).trimmed();
    for (const char *name : {"FuncCode", "CANOpen", "Value", "Correct"}) {
        if (!headerLine.contains(QLatin1String(name))) {
            result.status = InvalidHeader;
            return result;
        }
    }
    result.status = Ok;

    const int n = text.size();
    int pos = headerEnd < 0 ? n : headerEnd + 1;
    int lineNumber = 2;
    // Once a quote has run unclosed to the end of the file, quoted values may
    // no longer span lines: each later line would otherwise be read to the
    // end again, and a hostile file would take quadratic time.
    bool singleLine = false;
    auto unreadable = [&](int line) {
        ++result.unreadableLines;
        result.unreadableLineNumbers << line;
    };
    while (pos < n) {
        const int recordStart = pos;
        const int recordLine = lineNumber;
        QStringList fields;
        QString field;
        bool quoted = false;   // the current field began with a quote
        bool inQuotes = false; // inside that quote
        bool closed = false;   // after its closing quote
        bool broken = false;   // text after a closing quote
        while (pos < n) {
            const QChar c = text.at(pos);
            if (inQuotes) {
                if (c == kQuote) {
                    if (pos + 1 < n && text.at(pos + 1) == kQuote) {
                        field += kQuote;
                        pos += 2;
                    } else {
                        inQuotes = false;
                        closed = true;
                        ++pos;
                    }
                    continue;
                }
                // A line end inside a value is kept as it is, CR LF included.
                if (c == QLatin1Char('\n')) {
                    if (singleLine)
                        break;
                    ++lineNumber;
                }
                field += c;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('\n')) {
                ++pos;
                ++lineNumber;
                break;
            }
            if (c == QLatin1Char(',')) {
                fields << finishField(field, quoted);
                field.clear();
                quoted = closed = false;
                ++pos;
                continue;
            }
            if (closed) {
                if (!c.isSpace())
                    broken = true;
                ++pos;
                continue;
            }
            if (c == kQuote && !quoted && field.trimmed().isEmpty()) {
                inQuotes = quoted = true;
                field.clear();
                ++pos;
                continue;
            }
            // A quote inside a plain field is an ordinary character.
            field += c;
            ++pos;
        }

        if (inQuotes) {
            // An unterminated quote must not swallow the rest of the file:
            // its line is unreadable and reading goes on with the next one.
            unreadable(recordLine);
            if (pos >= n)
                singleLine = true;
            const int next = text.indexOf(QLatin1Char('\n'), recordStart);
            pos = next < 0 ? n : next + 1;
            lineNumber = recordLine + 1;
            continue;
        }
        fields << finishField(field, quoted);
        if (fields.size() == 1 && !quoted && fields.first().isEmpty())
            continue; // an empty line
        Line line;
        line.lineNumber = recordLine;
        if (broken || fields.size() != 4 || !parseKey(fields.at(1), &line.key)) {
            unreadable(recordLine);
            continue;
        }
        line.funcCode = fields.at(0);
        line.value = fields.at(2);
        line.correct = parseCorrect(fields.at(3));
        result.lines << line;
    }
    return result;
}
