#include "myinifile.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QVariant>

namespace {

const QByteArray kBom("\xEF\xBB\xBF", 3);

// Texts that only show up when GB18030 bytes were taken for UTF-8 and saved
// again; searched in this order.
const char16_t kMarkers[] = {0x9359, 0x9428, 0x752F, 0x73EE, 0x6769,
                             0x9214, 0x9352, 0x6924, 0x6D93, 0x6FB6};

bool readWhole(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    file.close();
    return true;
}

bool validUtf8(const QByteArray &content)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    if (!utf8)
        return true;
    QTextCodec::ConverterState state;
    utf8->toUnicode(content.constData(), content.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Qt's GB18030 decoder does not count invalid input in its converter state,
// so a clean decoding is one without replacement characters that encodes
// back to exactly the same bytes.
bool cleanGb18030(const QByteArray &content)
{
    QTextCodec *gb = QTextCodec::codecForName("GB18030");
    if (!gb)
        return false;
    QTextCodec::ConverterState state;
    const QString text = gb->toUnicode(content.constData(), content.size(), &state);
    if (state.invalidChars != 0 || state.remainingChars != 0)
        return false;
    if (text.contains(QChar::ReplacementCharacter))
        return false;
    return gb->fromUnicode(text) == content;
}

// The bytes to hand to QSettings as UTF-8 text: the content itself, or its
// GB18030 decoding re-encoded; without byte-order mark, which Qt 5's
// QSettings reads but then reports as a format error when it writes the
// file. False when the GB18030 codec is missing.
bool utf8Content(const QByteArray &content, QByteArray *out)
{
    if (!detectTextCodec(content)) {
        *out = content.startsWith(kBom) ? content.mid(kBom.size()) : content;
        return true;
    }
    QTextCodec *gb = QTextCodec::codecForName("GB18030");
    if (!gb)
        return false;
    *out = gb->toUnicode(content).toUtf8();
    return true;
}

// QSettings keeps parsed files in a process-wide cache and trusts it while
// the file's size and millisecond time stamp look unchanged, which misses a
// quick rewrite of the same length. Every settings object here is therefore
// opened on a private copy whose name is never used twice in the process.
// The copy goes to the temporary folder, or, when that cannot be written,
// beside the file itself or into the working folder: settings must stay
// readable on a machine whose temporary folder is broken.
class Snapshot
{
public:
    bool create(const QByteArray &utf8, const QString &nearPath = QString())
    {
        static QAtomicInt counter;
        const QString name = QStringLiteral("mvini-%1-%2-XXXXXX.tmp")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(counter.fetchAndAddRelaxed(1));
        QStringList folders;
        if (!QDir::tempPath().isEmpty())
            folders << QDir::tempPath();
        if (!nearPath.isEmpty())
            folders << QFileInfo(nearPath).absolutePath();
        folders << QDir::currentPath();
        for (const QString &folder : folders) {
            m_file.setFileTemplate(QDir(folder).filePath(name));
            if (m_file.open())
                break;
        }
        if (!m_file.isOpen())
            return false;
        if (m_file.write(utf8) != utf8.size() || !m_file.flush())
            return false;
        m_file.close();
        return true;
    }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
};

bool openSnapshot(const QString &path, Snapshot *snapshot, QByteArray *utf8Out = nullptr)
{
    QByteArray content;
    if (!readWhole(path, &content))
        return false;
    QByteArray utf8;
    if (!utf8Content(content, &utf8))
        return false;
    if (utf8Out)
        *utf8Out = utf8;
    return snapshot->create(utf8, path);
}

// The text of a key as the file holds it. QSettings reads an unquoted value
// with a comma as a list and drops the blanks around its parts; such a value
// is taken from the file's line instead, as it was written. Of several lines
// for one key the last counts, as it does for QSettings.
QString rawIniText(const QByteArray &utf8, QString key)
{
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QStringLiteral("General") : key.left(slash);
    const QString name = slash < 0 ? key : key.mid(slash + 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString current = QStringLiteral("General");
    QString found;
    const QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            current = t.mid(1, t.size() - 2).trimmed();
            continue;
        }
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq > 0 && current == section && t.left(eq).trimmed() == name)
            found = t.mid(eq + 1).trimmed();
    }
    return found;
}

QString valueText(const QSettings &settings, const QString &key, const QByteArray &utf8)
{
    const QVariant value = settings.value(key);
    if (value.type() != QVariant::StringList)
        return value.toString();
    const QString raw = rawIniText(utf8, key);
    return raw.isEmpty() ? value.toStringList().join(QStringLiteral(", ")) : raw;
}

// Puts the bytes in place of the file by a rename, so the file is never left
// missing or half written. Unbuffered, because a buffered QSaveFile takes a
// short write on a full disk for success and commits the cut file.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (target.write(bytes) != bytes.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

// The section header and the key line QSettings writes for the key and value,
// made in a scratch file, so that the value is quoted and escaped exactly as
// QSettings reads it back.
bool settingsEntry(const QString &key, const QString &value, const QString &nearPath, QByteArray *header,
                   QByteArray *entry)
{
    Snapshot scratch;
    if (!scratch.create(QByteArray(), nearPath))
        return false;
    {
        QSettings settings(scratch.path(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QByteArray written;
    if (!readWhole(scratch.path(), &written))
        return false;
    QList<QByteArray> lines;
    for (const QByteArray &line : written.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    if (lines.size() != 2 || !lines.at(0).startsWith('[') || !lines.at(0).endsWith(']')
        || lines.at(1).indexOf('=') <= 0)
        return false;
    *header = lines.at(0);
    *entry = lines.at(1);
    return true;
}

// A line ending in an odd number of backslashes continues on the next one.
bool continues(const QByteArray &line)
{
    int n = 0;
    for (int i = line.size() - 1; i >= 0 && line.at(i) == '\\'; --i)
        ++n;
    return n % 2 == 1;
}

// The text's lines, without the empty one after a final line end.
QList<QByteArray> textLines(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (text.isEmpty() || text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

// The lines, each ended by a line feed.
QByteArray joinedLines(const QList<QByteArray> &lines)
{
    QByteArray result;
    for (const QByteArray &line : lines)
        result += line + '\n';
    return result;
}

// The text with the key set: every line that holds the key is replaced by the
// entry; without one, the entry goes after the last key of its section, or
// into a new section. Every other byte stays as it was, so values QSettings
// would reformat (an unquoted a=1,2 becomes a list) are never touched.
QByteArray withEntry(const QByteArray &text, const QByteArray &header, const QByteArray &entry)
{
    const bool crlf = text.contains("\r\n");
    const QByteArray cr = crlf ? QByteArray("\r") : QByteArray();
    QList<QByteArray> lines = textLines(text);

    const QByteArray section = header.mid(1, header.size() - 2);
    const auto isGeneral = [](const QByteArray &name) { return name.toLower() == "general"; };
    const bool general = isGeneral(section);
    const QByteArray name = entry.left(entry.indexOf('='));

    QList<QByteArray> out;
    bool inSection = general; // keys before the first header are general ones
    bool found = false;
    int insertAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i);
        const QByteArray t = line.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) {
            const QByteArray current = t.mid(1, t.size() - 2).trimmed();
            inSection = general ? isGeneral(current) : current == section;
            out << line;
            if (inSection)
                insertAt = out.size();
            continue;
        }
        int last = i;
        while (continues(lines.at(last).endsWith('\r') ? lines.at(last).chopped(1) : lines.at(last))
               && last + 1 < lines.size())
            ++last;
        const int eq = t.indexOf('=');
        if (inSection && eq > 0 && !t.startsWith(';') && t.left(eq).trimmed() == name) {
            out << entry + (line.endsWith('\r') ? QByteArray("\r") : QByteArray());
            found = true;
            insertAt = out.size();
            i = last;
            continue;
        }
        for (int k = i; k <= last; ++k)
            out << lines.at(k);
        if (inSection && eq > 0)
            insertAt = out.size();
        i = last;
    }
    if (!found) {
        if (insertAt >= 0) {
            out.insert(insertAt, entry + cr);
        } else if (general) {
            // QSettings puts the general section first.
            out.insert(0, QByteArray());
            out.insert(0, entry + cr);
            out.insert(0, header + cr);
            if (out.size() == 3)
                out.removeLast();
        } else {
            if (!out.isEmpty() && !out.last().trimmed().isEmpty())
                out << cr;
            out << header + cr << entry + cr;
        }
    }
    return joinedLines(out);
}

// Every key of the UTF-8 text with the value QSettings reads for it.
bool readAllSettings(const QByteArray &utf8, const QString &nearPath, QVariantMap *values)
{
    Snapshot snapshot;
    if (!snapshot.create(utf8, nearPath))
        return false;
    QSettings settings(snapshot.path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    values->clear();
    // A line QSettings cannot parse is skipped by its reading too; what
    // counts is what it reads.
    for (const QString &key : settings.allKeys())
        values->insert(key, settings.value(key));
    return true;
}

// The key as QSettings names it in allKeys().
QString settingsKey(QString key)
{
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    if (key.startsWith(QLatin1String("General/"), Qt::CaseInsensitive))
        key.remove(0, 8);
    return key;
}

// True when QSettings reads the key in `after` as the value and every other
// key as it reads it in `before`.
bool readsAsWritten(const QVariantMap &before, const QByteArray &after, const QString &key,
                    const QString &value, const QString &nearPath)
{
    QVariantMap now;
    if (!readAllSettings(after, nearPath, &now))
        return false;
    const QString name = settingsKey(key);
    if (now.value(name).toString() != value)
        return false;
    now.remove(name);
    QVariantMap others = before;
    others.remove(name);
    return now == others;
}

// A hand-edited neighbour can swallow the entry where it would normally go
// (a value ending in a backslash continues on the next line). The
// neighbour's text stays as it is; the entry, and its header when needed, is
// moved to the nearest place before it where everything reads back as
// written. Empty when there is none.
QByteArray placedWhereItReadsBack(const QByteArray &composed, const QByteArray &header,
                                  const QByteArray &entry, const QVariantMap &before,
                                  const QString &key, const QString &value,
                                  const QString &nearPath)
{
    const QByteArray cr = composed.contains("\r\n") ? QByteArray("\r") : QByteArray();
    QList<QByteArray> lines;
    for (const QByteArray &line : textLines(composed)) {
        if (line != entry && line != entry + "\r")
            lines << line;
    }
    for (const QList<QByteArray> &insert :
         {QList<QByteArray>{entry + cr}, QList<QByteArray>{header + cr, entry + cr}}) {
        for (int at = lines.size(); at >= 0; --at) {
            QList<QByteArray> candidate = lines;
            for (int i = insert.size() - 1; i >= 0; --i)
                candidate.insert(at, insert.at(i));
            const QByteArray text = joinedLines(candidate);
            if (readsAsWritten(before, text, key, value, nearPath))
                return text;
        }
    }
    return QByteArray();
}

} // namespace

bool detectTextCodec(const QByteArray &content)
{
    if (content.isEmpty())
        return false;
    if (content.startsWith(kBom))
        return false;

    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    const QString text = utf8 ? utf8->toUnicode(content) : QString::fromUtf8(content);
    for (char16_t marker : kMarkers) {
        if (text.contains(QChar(marker)))
            return true;
    }
    // A genuine GB18030 file with Chinese text is almost never valid UTF-8.
    return !validUtf8(content) && cleanGb18030(content);
}

QString readIniValue(const QString &path, const QString &key)
{
    Snapshot snapshot;
    QByteArray utf8;
    if (!openSnapshot(path, &snapshot, &utf8))
        return QString();
    QSettings settings(snapshot.path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return valueText(settings, key, utf8);
}

int countIniGroupKeys(const QString &path, const QString &group)
{
    Snapshot snapshot;
    if (!openSnapshot(path, &snapshot))
        return 0;
    QSettings settings(snapshot.path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(group);
    const int count = settings.childKeys().size();
    settings.endGroup();
    return count;
}

QHash<QString, QString> readIniGroup(const QString &path, const QString &group)
{
    QHash<QString, QString> values;
    Snapshot snapshot;
    QByteArray utf8;
    if (!openSnapshot(path, &snapshot, &utf8))
        return values;
    QSettings settings(snapshot.path(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    for (const QString &key : keys)
        values.insert(key, valueText(settings, group + QLatin1Char('/') + key, utf8));
    return values;
}

QString convertIniToUtf8(const QString &path)
{
    QByteArray content;
    if (!QFileInfo::exists(path) || !readWhole(path, &content))
        return QString();
    if (content.isEmpty() || content.startsWith(kBom))
        return path;

    // The decoded text as it stands, every line kept: rewriting it through
    // QSettings would reorder it and reformat list-like values.
    QByteArray utf8;
    if (!utf8Content(content, &utf8))
        return QString();
    // QSettings reads the mark as part of a key on the first line (a header
    // there it reads right), so general keys at the top get their header.
    const QByteArray first = utf8.left(utf8.indexOf('\n')).trimmed();
    if (first.indexOf('=') > 0 && !first.startsWith('[') && !first.startsWith(';') && !first.startsWith('#'))
        utf8.prepend(utf8.contains("\r\n") ? "[General]\r\n" : "[General]\n");
    if (!replaceFile(path, kBom + utf8))
        return QString();
    return path;
}

void writeIniValue(const QString &path, const QString &key, const QString &value)
{
    const QFileInfo info(path);
    if (info.exists() && info.size() > 0 && convertIniToUtf8(path).isEmpty())
        return; // left untouched rather than rewritten from a bad reading

    // Now empty, missing or UTF-8 with the mark.
    QByteArray content;
    if (QFileInfo::exists(path) && !readWhole(path, &content))
        return;
    if (content.startsWith(kBom))
        content.remove(0, kBom.size());

    QByteArray header;
    QByteArray entry;
    if (!settingsEntry(key, value, path, &header, &entry))
        return;
    QByteArray text = withEntry(content, header, entry);
    QVariantMap before;
    if (!readAllSettings(content, path, &before))
        return;
    if (!readsAsWritten(before, text, key, value, path)) {
        text = placedWhereItReadsBack(text, header, entry, before, key, value, path);
        if (text.isEmpty()) {
            qWarning().noquote() << "Setting" << key << "not written: no place in" << path
                                 << "reads it back as written";
            return;
        }
    }
    // The mark always comes first: without it a UTF-8 value holding a marker
    // character would later make the file look GB18030.
    replaceFile(path, kBom + text);
}

int countFileLines(const QString &path)
{
    QByteArray content;
    if (!readWhole(path, &content))
        return 0;
    if (detectTextCodec(content)) {
        QTextCodec *gb = QTextCodec::codecForName("GB18030");
        if (gb)
            content = gb->toUnicode(content).toUtf8();
    } else if (content.startsWith(kBom)) {
        content.remove(0, kBom.size());
    }
    const int nul = content.indexOf('\0');
    if (nul >= 0)
        content.truncate(nul);
    return content.count('\n') + 1;
}
