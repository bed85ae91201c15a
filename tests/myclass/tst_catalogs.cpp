// Checks the catalog sources: every message of every interface language is
// translated, and a translation keeps the placeholders, rich-text tags and
// accelerator of its source, so no text loses a value or a shortcut.

#include "testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// One message entry of a catalog. An empty type means the translation element carried no type
// attribute, which complete() takes as a finished translation.
struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
    qint64 line = 0;
};

// Streams through the XML and appends an entry only when its translation element is reached.
// *error is written only on failure, so the caller must pass an empty string; after a parse error
// the messages read so far are still returned.
QList<Message> readCatalog(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Start from a blank entry, or a message without a source would inherit the text of
            // the one before it.
            current = Message();
            current.context = context;
            current.line = xml.lineNumber();
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attributes must be taken first, because readElementText() moves the reader on to
            // the end tag.
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QRegularExpression &re, const QString &text)
{
    QStringList out;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        out << it.next().captured(0);
    return out;
}

// Sorted, so word order is free but counts matter: "%1 of %2" and "%2 中的 %1" both give %1, %2,
// while "%1 %1" differs from "%1 rows".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(?:n|L?\\d{1,2})"));
    return sorted(matches(re, text));
}

// Only the start of a tag up to its name is compared: "<b>Fault</b>" yields "<b" and "</b", so
// attributes may differ between source and translation.
QStringList tags(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("</?[A-Za-z][A-Za-z0-9]*"));
    return sorted(matches(re, text));
}

int accelerators(const QString &text)
{
    // "&&" is a literal ampersand; "&x" marks a shortcut; entities are not shortcuts.
    static const QRegularExpression re(QStringLiteral("&(?!&|[a-zA-Z]+;|#\\d+;)(?=\\S)"));
    QString t = text;
    // Pairs go first, since the second ampersand of "&&x" would otherwise count as a shortcut.
    t.remove(QStringLiteral("&&"));
    return matches(re, t).size();
}

} // namespace

// complete() judges the real catalogs with the helpers above; checksCatchFaults() proves on small
// pairs that these helpers do tell a good translation from a faulty one.
class TestCatalogs : public QObject
{
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
    void checksCatchFaults_data();
    void checksCatchFaults();
};

// Makes one row per catalog. The fixed count makes the test fail when a catalog is added or lost,
// so it has to change together with the set of languages.
void TestCatalogs::complete_data()
{
    QTest::addColumn<QString>("path");
    const QString dir = TestEnv::sourceDir() + QStringLiteral("/src/resources/translations");
    QDirIterator it(dir, {QStringLiteral("MorvuConverter_*.ts")});
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    QCOMPARE(paths.size(), 13);
    for (const QString &p : paths)
        QTest::newRow(qPrintable(QFileInfo(p).baseName())) << p;
}

// Gathers the problems of the whole catalog before failing, so one run shows up to ten of them
// along with the total.
void TestCatalogs::complete()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readCatalog(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            continue;
        // Context and source go in with a single arg() call, so a placeholder inside the context
        // is not replaced by the source text.
        const QString where = QStringLiteral("line %1 %2 \"%3\"").arg(m.line).arg(m.context, m.source.left(40));
        // The first check that fails names the problem, so an empty translation is reported as
        // untranslated and not as having lost its placeholders.
        if (m.type == QLatin1String("unfinished") || m.translation.trimmed().isEmpty())
            problems << where + QStringLiteral(": untranslated");
        else if (placeholders(m.source) != placeholders(m.translation))
            problems << where + QStringLiteral(": placeholders differ");
        else if (tags(m.source) != tags(m.translation))
            problems << where + QStringLiteral(": tags differ");
        else if ((accelerators(m.source) > 0) != (accelerators(m.translation) > 0))
            problems << where + QStringLiteral(": accelerator differs");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problem(s): ").arg(problems.size())
                                            + problems.mid(0, 10).join(QStringLiteral("; "))));
}

void TestCatalogs::checksCatchFaults_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("placeholdersAgree");
    QTest::addColumn<bool>("tagsAgree");
    QTest::addColumn<bool>("acceleratorsAgree");
    QTest::newRow("same") << "Exported %1 of %2" << "%2 中的 %1" << true << true << true;
    QTest::newRow("lost placeholder") << "Cannot open file: %1" << "Datei nicht lesbar" << false << true << true;
    QTest::newRow("doubled placeholder") << "%1 rows" << "%1 %1" << false << true << true;
    QTest::newRow("lost tag") << "<b>Fault</b>" << "Störung" << true << false << true;
    QTest::newRow("accelerator kept") << "&Open" << "Ö&ffnen" << true << true << true;
    QTest::newRow("accelerator lost") << "&Open" << "Öffnen" << true << true << false;
    QTest::newRow("literal ampersand") << "R && D" << "F && E" << true << true << true;
    QTest::newRow("entity is no accelerator") << "a &amp; b" << "a b" << true << true << true;
}

// Repeats the comparisons of complete(). Accelerators are compared only as present or absent,
// because the letter may change, as from "&Open" to "Ö&ffnen".
void TestCatalogs::checksCatchFaults()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, placeholdersAgree);
    QFETCH(bool, tagsAgree);
    QFETCH(bool, acceleratorsAgree);
    QCOMPARE(placeholders(source) == placeholders(translation), placeholdersAgree);
    QCOMPARE(tags(source) == tags(translation), tagsAgree);
    QCOMPARE((accelerators(source) > 0) == (accelerators(translation) > 0), acceleratorsAgree);
}

MV_TEST_MAIN(TestCatalogs)
#include "tst_catalogs.moc"
