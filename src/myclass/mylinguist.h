#ifndef MYLINGUIST_H
#define MYLINGUIST_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

// The language texts used wherever a language is chosen, stored or compared.
namespace LanguageKey {
inline const QString Chinese = QStringLiteral("Chinese");
inline const QString English = QStringLiteral("English");
inline const QString French = QStringLiteral("French");
inline const QString German = QStringLiteral("German");
inline const QString Russian = QStringLiteral("Russian");
inline const QString Spanish = QStringLiteral("Spanish");
inline const QString Portuguese = QStringLiteral("Portuguese");
inline const QString Turkish = QStringLiteral("Turkish");
inline const QString Hindi = QStringLiteral("Hindi");
inline const QString Korean = QStringLiteral("Korean");
inline const QString Japanese = QStringLiteral("Japanese");
inline const QString Arabic = QStringLiteral("Arabic");
inline const QString TraditionalChinese = QStringLiteral("Traditional_Chinese");
// Slot order of the translation files of one translator set.
QStringList slotOrder();
} // namespace LanguageKey

struct LanguageEntry
{
    QStringList paths; // 13 paths in slot order; empty = no file for that slot
    QTranslator *translator = nullptr;
};

class MyLinguist : public QObject
{
    Q_OBJECT
public:
    static MyLinguist *instance();

public slots:
    void addTranslator(QString chineseQmPath, QString englishQmPath,
                       QString frenchQmPath = QString(), QString germanQmPath = QString(),
                       QString russianQmPath = QString(), QString spanishQmPath = QString(),
                       QString portugueseQmPath = QString(), QString turkishQmPath = QString(),
                       QString hindiQmPath = QString(), QString koreanQmPath = QString(),
                       QString japaneseQmPath = QString(), QString arabicQmPath = QString(),
                       QString traditionalChineseQmPath = QString());
    void initLanguage();
    void setCurrentLanguage(QString language);
    // The language stored under "/sys/language" in "./sys/sys.ini".
    QString currentLanguage();

signals:
    void sigLanguageChanged();

private:
    explicit MyLinguist(QObject *parent = nullptr);
    void loadFor(LanguageEntry &entry, const QString &language);

    QString m_language;
    QList<LanguageEntry> m_sets;

    // The stored language, kept while the settings file is seen unchanged:
    // identity and times of the file, plus its bytes for files written too
    // recently for their time stamps to tell a rewrite apart.
    struct FileStamp
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeNs = 0;
        qint64 ctimeNs = 0;
        bool operator==(const FileStamp &o) const
        {
            return device == o.device && inode == o.inode && size == o.size
                && mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs;
        }
    };
    struct StoredCache
    {
        bool valid = false;
        bool settled = false;
        QString path;
        FileStamp stamp;
        QByteArray content;
        QString value;
    };
    StoredCache m_stored;
};

// Adds the program's own catalogs and Qt's, both from the resources.
void addProgramCatalogs(MyLinguist *linguist);

#endif // MYLINGUIST_H
