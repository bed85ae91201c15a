#include "myinifile.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
// is taken from the file's line instead, as it was written.
QString rawIniText(const QByteArray &utf8, QString key)
{
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    const int slash = key.indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QStringLiteral("General") : key.left(slash);
    const QString name = slash < 0 ? key : key.mid(slash + 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString current = QStringLiteral("General");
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
            return t.mid(eq + 1).trimmed();
    }
    return QString();
}

QString valueText(const QSettings &settings, const QString &key, const QByteArray &utf8)
{
    const QVariant value = settings.value(key);
    if (value.type() != QVariant::StringList)
        return value.toString();
    const QString raw = rawIniText(utf8, key);
    return raw.isEmpty() ? value.toStringList().join(QStringLiteral(", ")) : raw;
}

// Writes the settings file: the byte-order mark, then the text QSettings
// produced from the current UTF-8 text (no mark) after applying the values.
// QSettings drops the mark when it rewrites a file, and without it a UTF-8
// file holding one of the marker characters would later be taken for
// GB18030, so the mark is always put first here. The file is replaced by a
// rename, never left missing or half written.
bool rewriteSettings(const QString &path, const QByteArray &utf8Text,
                     const QMap<QString, QVariant> &values)
{
    Snapshot work;
    if (!work.create(utf8Text, path))
        return false;
    {
        QSettings settings(work.path(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QByteArray written;
    if (!readWhole(work.path(), &written))
        return false;
    if (!written.startsWith(kBom))
        written.prepend(kBom);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(written) != written.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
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

    QByteArray utf8;
    if (!utf8Content(content, &utf8))
        return QString();
    Snapshot source;
    if (!source.create(utf8, path))
        return QString();

    // Every key at any depth, so nested groups survive the rewrite.
    QMap<QString, QVariant> values;
    {
        QSettings settings(source.path(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        if (settings.status() != QSettings::NoError)
            return QString();
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys)
            values.insert(key, settings.value(key));
    }

    if (!rewriteSettings(path, QByteArray(), values))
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
    QByteArray text;
    if (!utf8Content(content, &text))
        return;

    QMap<QString, QVariant> values;
    values.insert(key, value);
    rewriteSettings(path, text, values);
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
