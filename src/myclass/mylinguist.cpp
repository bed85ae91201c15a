/*
 * Switches the program's texts between languages at run time and keeps the choice in an ini file.
 * A translator set pairs one QTranslator with a list of catalog paths, and the language's position
 * in the slot order picks the path to load. A switch reloads every set, stores the language and
 * then signals the change. A set added later loads for the current language at once. On Unix the
 * stored language is read back through a cache that is checked against the file.
 */
#include "mylinguist.h"

#include "myinifile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <atomic>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <time.h>
#endif

namespace {

// Relative, so the file it names depends on the working directory of the process.
const QString kSettingsPath = QStringLiteral("./sys/sys.ini");
const QString kLanguageKey = QStringLiteral("/sys/language");

std::atomic<MyLinguist *> s_instance{nullptr};

#ifdef Q_OS_UNIX
// Time stamps come from a clock that advances in steps of a few
// milliseconds (seconds on some file systems), so a file whose times are
// closer than this to the moment it was read may be rewritten without any
// visible change of its stamp.
constexpr qint64 kSettleNs = 2LL * 1000 * 1000 * 1000;

qint64 nowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}
#endif

bool readBytes(const QString &path, QByteArray *content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}

} // namespace

// A language's index here is the index of its path in LanguageEntry::paths, so this order must
// match the parameter order of addTranslator. French is 2 in both.
QStringList LanguageKey::slotOrder()
{
    return {Chinese, English,  French, German,   Russian, Spanish,           Portuguese,
            Turkish, Hindi,    Korean, Japanese, Arabic,  TraditionalChinese};
}

MyLinguist::MyLinguist(QObject *parent) : QObject(parent) {}

MyLinguist *MyLinguist::instance()
{
    MyLinguist *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    auto *created = new MyLinguist;
    // Two threads may both get here with no instance; the exchange lets one win. On failure it
    // writes the winner into existing, so the loser deletes its own object and returns the shared
    // one.
    if (s_instance.compare_exchange_strong(existing, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return existing;
}

void MyLinguist::addTranslator(QString chineseQmPath, QString englishQmPath,
                               QString frenchQmPath, QString germanQmPath,
                               QString russianQmPath, QString spanishQmPath,
                               QString portugueseQmPath, QString turkishQmPath,
                               QString hindiQmPath, QString koreanQmPath,
                               QString japaneseQmPath, QString arabicQmPath,
                               QString traditionalChineseQmPath)
{
    LanguageEntry entry;
    entry.paths = QStringList{chineseQmPath, englishQmPath,  frenchQmPath,    germanQmPath,
                              russianQmPath, spanishQmPath,  portugueseQmPath, turkishQmPath,
                              hindiQmPath,   koreanQmPath,   japaneseQmPath,  arabicQmPath,
                              traditionalChineseQmPath};
    entry.translator = new QTranslator(this);
    m_sets.append(entry);
    QCoreApplication::installTranslator(entry.translator);
    // Before a language is set m_language is empty and matches no slot, so the set starts with its
    // English file.
    loadFor(m_sets.last(), m_language);
}

// Loads the language's file into the set's translator, or the English one if the language is
// unknown or has no path. Traditional_Chinese is slot 12; with an empty path there, slot 1 is
// loaded.
void MyLinguist::loadFor(LanguageEntry &entry, const QString &language)
{
    const QStringList order = LanguageKey::slotOrder();
    const int englishSlot = order.indexOf(LanguageKey::English);
    const int slot = language == LanguageKey::English ? -1 : order.indexOf(language);

    QString file;
    if (slot >= 0 && !entry.paths.value(slot).isEmpty())
        file = entry.paths.value(slot);
    else if (!entry.paths.value(englishSlot).isEmpty())
        file = entry.paths.value(englishSlot);
    else
        return;
    entry.translator->load(file);
}

void MyLinguist::initLanguage()
{
    // The default locale is the system's unless the program chose another.
    if (QLocale().name() == QLatin1String("zh_CN"))
        setCurrentLanguage(currentLanguage());
    else
        setCurrentLanguage(LanguageKey::English);
}

void MyLinguist::setCurrentLanguage(QString language)
{
    if (language == m_language) {
        qDebug() << "Language is the same, no need to change.";
        return;
    }
    m_language = language;
    qDebug() << "Language:" << language;
    for (LanguageEntry &entry : m_sets)
        loadFor(entry, m_language);
    writeIniValue(kSettingsPath, kLanguageKey, language);
    // Emitted after the reload, so receivers that fetch their texts again get the new language.
    emit sigLanguageChanged();
}

QString MyLinguist::currentLanguage()
{
#ifdef Q_OS_UNIX
    // Pickers ask once per table row, so the parsed value is kept; the file
    // is still looked at on every call, and anything that may have changed
    // it is read again.
    struct stat st;
    if (::stat(QFile::encodeName(kSettingsPath).constData(), &st) != 0) {
        m_stored.valid = false;
        return readIniValue(kSettingsPath, kLanguageKey);
    }
    FileStamp stamp;
    stamp.device = quint64(st.st_dev);
    stamp.inode = quint64(st.st_ino);
    stamp.size = qint64(st.st_size);
    stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    const QString path = QFileInfo(kSettingsPath).absoluteFilePath();

    if (m_stored.valid && m_stored.settled && m_stored.path == path && m_stored.stamp == stamp)
        return m_stored.value;

    // The stamp and this time are both taken before the read: a rewrite after them shows up as a
    // newer stamp or leaves the entry unsettled.
    const qint64 readAt = nowNs();
    QByteArray content;
    if (!readBytes(kSettingsPath, &content)) {
        m_stored.valid = false;
        return QString();
    }
    QString value;
    if (m_stored.valid && m_stored.path == path && m_stored.content == content) {
        value = m_stored.value;
    } else {
        value = readIniValue(kSettingsPath, kLanguageKey);
        // The parser gets the path, not the bytes read above, so only identical bytes before and
        // after it tie the value to the content.
        QByteArray again;
        if (!readBytes(kSettingsPath, &again) || again != content) {
            m_stored.valid = false; // changed while being read: keep nothing
            return value;
        }
    }
    m_stored.valid = true;
    // A file stamped at 10 s and read at 11 s is unsettled, as 10 + 2 is not below 11, and the
    // next call compares bytes again. Read at 13 s it is settled, and a matching path and stamp
    // are enough.
    m_stored.settled = qMax(stamp.mtimeNs, stamp.ctimeNs) + kSettleNs < readAt;
    m_stored.path = path;
    m_stored.stamp = stamp;
    m_stored.content = content;
    m_stored.value = value;
    return value;
#else
    return readIniValue(kSettingsPath, kLanguageKey);
#endif
}

void addProgramCatalogs(MyLinguist *linguist)
{
    linguist->addTranslator(
        QStringLiteral(":/MorvuConverter_ZH.qm"), QStringLiteral(":/MorvuConverter_EN.qm"),
        QStringLiteral(":/MorvuConverter_FR.qm"), QStringLiteral(":/MorvuConverter_DE.qm"),
        QStringLiteral(":/MorvuConverter_RU.qm"), QStringLiteral(":/MorvuConverter_ES.qm"),
        QStringLiteral(":/MorvuConverter_PT.qm"), QStringLiteral(":/MorvuConverter_TR.qm"),
        QStringLiteral(":/MorvuConverter_HI.qm"), QStringLiteral(":/MorvuConverter_KO.qm"),
        QStringLiteral(":/MorvuConverter_JA.qm"), QStringLiteral(":/MorvuConverter_AR.qm"),
        QStringLiteral(":/MorvuConverter_ZH_HK.qm"));
    // The last path is empty, so Traditional Chinese falls back to the English file in this set.
    linguist->addTranslator(
        QStringLiteral(":/qt_zh_CN.qm"), QStringLiteral(":/qt_zh_EN.qm"),
        QStringLiteral(":/qt_fr.qm"), QStringLiteral(":/qt_de.qm"), QStringLiteral(":/qt_ru.qm"),
        QStringLiteral(":/qt_es.qm"), QStringLiteral(":/qt_pt.qm"), QStringLiteral(":/qt_tr.qm"),
        QStringLiteral(":/qt_hi.qm"), QStringLiteral(":/qt_ko.qm"), QStringLiteral(":/qt_ja.qm"),
        QStringLiteral(":/qt_ar.qm"), QString());
}
