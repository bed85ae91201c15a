#include "dat.h"

#include "dataconvert.h"
#include "formulaevaluator.h"
#include "mylinguist.h"
#include "mysubject.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <utility>

namespace {

const QString kDatConnection = QStringLiteral("dat_connection");
const QString kInstructionConnection = QStringLiteral("instruction_dat_connection");
// The dictionaries are only ever read; a missing file must not be created.
const QString kReadOnly = QStringLiteral("QSQLITE_OPEN_READONLY");

struct TextColumn
{
    const char *column;
    QString DatRecord::*field;
};

struct ListColumn
{
    const char *column;
    QStringList DatRecord::*field;
};

// "Index", "Max" and "Min" are handled on their own.
const TextColumn kTextColumns[] = {
    {"SubIndex", &DatRecord::SubIndex},
    {"ObjectName", &DatRecord::ObjectName},
    {"ObjectNameCh", &DatRecord::ObjectNameCh},
    {"ObjectNameFr", &DatRecord::ObjectNameFr},
    {"ObjectNameDe", &DatRecord::ObjectNameDe},
    {"ObjectNameRu", &DatRecord::ObjectNameRu},
    {"ObjectNameEs", &DatRecord::ObjectNameEs},
    {"ObjectNamePt", &DatRecord::ObjectNamePt},
    {"ObjectNameTr", &DatRecord::ObjectNameTr},
    {"ObjectNameHi", &DatRecord::ObjectNameHi},
    {"ObjectNameKo", &DatRecord::ObjectNameKo},
    {"ObjectNameJa", &DatRecord::ObjectNameJa},
    {"ObjectNameAr", &DatRecord::ObjectNameAr},
    {"ObjectNameCh", &DatRecord::ObjectNameTw},
    {"DataType", &DatRecord::DataType},
    {"Attribute", &DatRecord::Attribute},
    {"CommentCh", &DatRecord::CommentCh},
    {"Comment", &DatRecord::Comment},
    {"CommentDE", &DatRecord::CommentDE},
    {"CommentES", &DatRecord::CommentES},
    {"CommentPT", &DatRecord::CommentPT},
    {"CommentTR", &DatRecord::CommentTR},
    {"CommentFR", &DatRecord::CommentFR},
    {"CommentRU", &DatRecord::CommentRU},
    {"CommentHI", &DatRecord::CommentHI},
    {"CommentKO", &DatRecord::CommentKO},
    {"CommentJA", &DatRecord::CommentJA},
    {"CommentAR", &DatRecord::CommentAR},
    {"Modbus", &DatRecord::Modbus},
    {"Size", &DatRecord::Size},
    {"Unit", &DatRecord::Unit},
    {"Default", &DatRecord::Default},
    {"Adjustable properties", &DatRecord::AdjustableProperties},
    {"Display base", &DatRecord::DisplayBase},
    {"Formula1", &DatRecord::Formula1},
    {"Formula2", &DatRecord::Formula2},
    {"FuncCode", &DatRecord::FuncCode},
};

const ListColumn kListColumns[] = {
    {"ComboboxCh", &DatRecord::ComboboxCh},
    {"Combobox", &DatRecord::Combobox},
    {"ComboboxDE", &DatRecord::ComboboxDE},
    {"ComboboxES", &DatRecord::ComboboxES},
    {"ComboboxPT", &DatRecord::ComboboxPT},
    {"ComboboxTR", &DatRecord::ComboboxTR},
    {"ComboboxFR", &DatRecord::ComboboxFR},
    {"ComboboxRU", &DatRecord::ComboboxRU},
    {"ComboboxHI", &DatRecord::ComboboxHI},
    {"ComboboxKO", &DatRecord::ComboboxKO},
    {"ComboboxJA", &DatRecord::ComboboxJA},
    {"ComboboxAR", &DatRecord::ComboboxAR},
};

struct InstructionColumn
{
    const char *column;
    QString InstructionRecord::*field;
};

const InstructionColumn kInstructionColumns[] = {
    {"TextCH", &InstructionRecord::TextCH},   {"Text", &InstructionRecord::Text},
    {"TextFR", &InstructionRecord::TextFR},   {"TextDE", &InstructionRecord::TextDE},
    {"TextRU", &InstructionRecord::TextRU},   {"TextES", &InstructionRecord::TextES},
    {"TextPT", &InstructionRecord::TextPT},   {"TextTR", &InstructionRecord::TextTR},
    {"TextHI", &InstructionRecord::TextHI},   {"TextKO", &InstructionRecord::TextKO},
    {"TextJA", &InstructionRecord::TextJA},   {"TextAR", &InstructionRecord::TextAR},
    {"TextCH1", &InstructionRecord::TextCH1}, {"Text1", &InstructionRecord::Text1},
    {"TextFR1", &InstructionRecord::TextFR1}, {"TextDE1", &InstructionRecord::TextDE1},
    {"TextRU1", &InstructionRecord::TextRU1}, {"TextES1", &InstructionRecord::TextES1},
    {"TextPT1", &InstructionRecord::TextPT1}, {"TextTR1", &InstructionRecord::TextTR1},
    {"TextHI1", &InstructionRecord::TextHI1}, {"TextKO1", &InstructionRecord::TextKO1},
    {"TextJA1", &InstructionRecord::TextJA1}, {"TextAR1", &InstructionRecord::TextAR1},
};

// A NULL cell and a column that the table lacks both read as empty text.
QString cell(const QSqlQuery &query, int column)
{
    return column < 0 ? QString() : query.value(column).toString();
}

QStringList optionList(const QString &text)
{
    if (text.isEmpty())
        return QStringList();
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString currentLanguage()
{
    return MyLinguist::instance()->currentLanguage();
}

std::atomic<Dat *> s_instance{nullptr};

} // namespace

Dat *Dat::instance()
{
    Dat *existing = s_instance.load(std::memory_order_acquire);
    if (existing)
        return existing;
    Dat *created = new Dat;
    Dat *expected = nullptr;
    if (s_instance.compare_exchange_strong(expected, created, std::memory_order_acq_rel))
        return created;
    delete created;
    return expected;
}

Dat::Dat(QObject *parent)
    : QObject(parent),
      datPath(QStringLiteral("./MVDriver.dat")),
      instructionPath(QStringLiteral("./instruction.dat"))
{
    connect(MySubject::instance(), &MySubject::sigUpdateData, this, &Dat::processRecvData,
            Qt::UniqueConnection);
}

Dat::~Dat()
{
    if (QSqlDatabase::contains(kDatConnection))
        QSqlDatabase::removeDatabase(kDatConnection);
    if (QSqlDatabase::contains(kInstructionConnection)) {
        QSqlDatabase::database(kInstructionConnection, false).close();
        QSqlDatabase::removeDatabase(kInstructionConnection);
    }
}

void Dat::init()
{
    loadDat(datPath);
    loadInstructions();
}

void Dat::loadDat(QString path)
{
    int count = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kDatConnection);
        db.setDatabaseName(path);
        db.setConnectOptions(kReadOnly);
        qDebug().noquote() << QStringLiteral("正在加载数据文件：") + path;

        // A missing file reads as a database without the table: nothing is
        // created on disk and the dictionary ends up empty.
        if (!QFileInfo(path).isFile()) {
            records.clear();
            modbusToKey.clear();
            qDebug().noquote() << QStringLiteral("准备查询失败");
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(kDatConnection);
            return;
        }

        if (!db.open()) {
            qDebug().noquote() << QStringLiteral("打开dat文件失败");
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(kDatConnection);
            return;
        }

        records.clear();
        modbusToKey.clear();

        bool ok = true;
        {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (!query.prepare(QStringLiteral("select * from Sheet1"))) {
                qDebug().noquote() << QStringLiteral("准备查询失败");
                ok = false;
            } else if (!query.exec()) {
                qDebug().noquote() << QStringLiteral("执行查询失败");
                ok = false;
            } else {
                const QSqlRecord columns = query.record();
                const int indexColumn = columns.indexOf(QStringLiteral("Index"));
                const int maxColumn = columns.indexOf(QStringLiteral("Max"));
                const int minColumn = columns.indexOf(QStringLiteral("Min"));
                int textColumns[sizeof kTextColumns / sizeof kTextColumns[0]];
                int listColumns[sizeof kListColumns / sizeof kListColumns[0]];
                for (size_t i = 0; i < sizeof kTextColumns / sizeof kTextColumns[0]; ++i)
                    textColumns[i] = columns.indexOf(QLatin1String(kTextColumns[i].column));
                for (size_t i = 0; i < sizeof kListColumns / sizeof kListColumns[0]; ++i)
                    listColumns[i] = columns.indexOf(QLatin1String(kListColumns[i].column));
                static const QRegularExpression expression(QStringLiteral("\\[.*\\]"));

                while (query.next()) {
                    DatRecord record;
                    record.Index = cell(query, indexColumn);
                    if (record.Index.isEmpty())
                        break;
                    for (size_t i = 0; i < sizeof kTextColumns / sizeof kTextColumns[0]; ++i)
                        record.*(kTextColumns[i].field) = cell(query, textColumns[i]);
                    for (size_t i = 0; i < sizeof kListColumns / sizeof kListColumns[0]; ++i)
                        record.*(kListColumns[i].field) = optionList(cell(query, listColumns[i]));

                    const QString max = cell(query, maxColumn);
                    if (expression.match(max).hasMatch())
                        record.MaxExpression = max;
                    else
                        record.Max = max;
                    const QString min = cell(query, minColumn);
                    if (expression.match(min).hasMatch())
                        record.MinExpression = min;
                    else
                        record.Min = min;

                    const uint key = DataConvert::hexToUInt(record.Index + record.SubIndex);
                    const ushort modbus = ushort(DataConvert::hexToUInt(record.Modbus) & 0xFFFF);
                    records[key] = std::move(record);
                    modbusToKey.insert(modbus, key);
                    ++count;
                }
            }
        }
        if (ok)
            qDebug().noquote() << QStringLiteral("加载完成，共读取") << count
                               << QStringLiteral("条地址记录");
        db.close();
    }
    QSqlDatabase::removeDatabase(kDatConnection);
}

void Dat::loadInstructions()
{
    if (!QFileInfo(instructionPath).isFile()) {
        qDebug().noquote() << QStringLiteral("instruction.dat文件不存在:") + instructionPath;
        return;
    }
    QSqlDatabase db = QSqlDatabase::contains(kInstructionConnection)
                          ? QSqlDatabase::database(kInstructionConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                      kInstructionConnection);
    if (db.isOpen())
        db.close();
    db.setDatabaseName(instructionPath);
    db.setConnectOptions(kReadOnly);
    if (!db.open()) {
        qDebug().noquote() << QStringLiteral("打开instruction.dat文件失败:") + db.lastError().text();
        return;
    }

    instructions.clear();

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("select * from Sheet1"))) {
        qDebug().noquote() << QStringLiteral("准备查询instruction Sheet1失败:")
                                  + query.lastError().text();
        return;
    }
    if (!query.exec()) {
        qDebug().noquote() << QStringLiteral("执行查询instruction Sheet1失败:")
                                  + query.lastError().text();
        return;
    }
    const QSqlRecord columns = query.record();
    const int keyColumn = columns.indexOf(QStringLiteral("Key"));
    constexpr size_t n = sizeof kInstructionColumns / sizeof kInstructionColumns[0];
    int textColumns[n];
    for (size_t i = 0; i < n; ++i)
        textColumns[i] = columns.indexOf(QLatin1String(kInstructionColumns[i].column));

    int count = 0;
    while (query.next()) {
        InstructionRecord record;
        record.Key = cell(query, keyColumn);
        if (record.Key.isEmpty())
            continue;
        for (size_t i = 0; i < n; ++i)
            record.*(kInstructionColumns[i].field) = cell(query, textColumns[i]);
        instructions.insert(record.Key, record);
        ++count;
    }
    qDebug().noquote() << QStringLiteral("instruction加载完成，共读取") << count
                       << QStringLiteral("条文本记录");
}

void Dat::clearAllCurrentValues()
{
    for (auto it = records.begin(); it != records.end(); ++it) {
        it->CurrentValue.clear();
        it->ReadError = false;
    }
    qDebug().noquote() << QStringLiteral("clearAllCurrentValues");
}

QString Dat::localizedName(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();

    auto firstOf = [](std::initializer_list<const QString *> fields) {
        for (const QString *field : fields) {
            if (!field->isEmpty())
                return *field;
        }
        return QString();
    };
    if (language == LanguageKey::Chinese)
        return firstOf({&r.ObjectNameCh, &r.ObjectName});
    if (language == LanguageKey::TraditionalChinese)
        return firstOf({&r.ObjectNameTw, &r.ObjectNameCh, &r.ObjectName});

    const QString *own = nullptr;
    if (language == LanguageKey::French)
        own = &r.ObjectNameFr;
    else if (language == LanguageKey::German)
        own = &r.ObjectNameDe;
    else if (language == LanguageKey::Russian)
        own = &r.ObjectNameRu;
    else if (language == LanguageKey::Spanish)
        own = &r.ObjectNameEs;
    else if (language == LanguageKey::Portuguese)
        own = &r.ObjectNamePt;
    else if (language == LanguageKey::Turkish)
        own = &r.ObjectNameTr;
    else if (language == LanguageKey::Hindi)
        own = &r.ObjectNameHi;
    else if (language == LanguageKey::Korean)
        own = &r.ObjectNameKo;
    else if (language == LanguageKey::Japanese)
        own = &r.ObjectNameJa;
    else if (language == LanguageKey::Arabic)
        own = &r.ObjectNameAr;
    if (own)
        return firstOf({own, &r.ObjectName, &r.ObjectNameCh});
    return firstOf({&r.ObjectName, &r.ObjectNameCh});
}

QStringList Dat::localizedOptions(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QStringList();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();
    if (language == LanguageKey::Chinese || language == LanguageKey::TraditionalChinese)
        return r.ComboboxCh;
    if (language == LanguageKey::German)
        return r.ComboboxDE;
    if (language == LanguageKey::Spanish)
        return r.ComboboxES;
    if (language == LanguageKey::Portuguese)
        return r.ComboboxPT;
    if (language == LanguageKey::Turkish)
        return r.ComboboxTR;
    if (language == LanguageKey::French)
        return r.ComboboxFR;
    if (language == LanguageKey::Russian)
        return r.ComboboxRU;
    if (language == LanguageKey::Hindi)
        return r.ComboboxHI;
    if (language == LanguageKey::Korean)
        return r.ComboboxKO;
    if (language == LanguageKey::Japanese)
        return r.ComboboxJA;
    if (language == LanguageKey::Arabic)
        return r.ComboboxAR;
    return r.Combobox;
}

QString Dat::localizedComment(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const DatRecord &r = it.value();
    const QString language = currentLanguage();
    if (language == LanguageKey::Chinese || language == LanguageKey::TraditionalChinese)
        return r.CommentCh;
    if (language == LanguageKey::German)
        return r.CommentDE;
    if (language == LanguageKey::Spanish)
        return r.CommentES;
    if (language == LanguageKey::Portuguese)
        return r.CommentPT;
    if (language == LanguageKey::Turkish)
        return r.CommentTR;
    if (language == LanguageKey::French)
        return r.CommentFR;
    if (language == LanguageKey::Russian)
        return r.CommentRU;
    if (language == LanguageKey::Hindi)
        return r.CommentHI;
    if (language == LanguageKey::Korean)
        return r.CommentKO;
    if (language == LanguageKey::Japanese)
        return r.CommentJA;
    if (language == LanguageKey::Arabic)
        return r.CommentAR;
    return r.Comment;
}

QString Dat::localizedAdjustability(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    if (it == records.constEnd())
        return QString();
    const QString value = it->AdjustableProperties;
    int which = -1;
    if (value == QLatin1String("Changeable at any time"))
        which = 0;
    else if (value == QLatin1String("Changeable only at stop"))
        which = 1;
    else if (value == QLatin1String("Unchangeable"))
        which = 2;
    if (which < 0)
        return value;

    struct Texts
    {
        const QString &language;
        const char *texts[3];
    };
    static const Texts table[] = {
        {LanguageKey::Chinese, {"实时更改", "停机更改", "不可更改"}},
        {LanguageKey::TraditionalChinese, {"实时更改", "停机更改", "不可更改"}},
        {LanguageKey::German, {"Online-Änderung", "Änderung im Stillstand", "Gesperrt"}},
        {LanguageKey::Spanish, {"Cambio en tiempo real", "Cambio en modo parada", "Bloqueado"}},
        {LanguageKey::Portuguese, {"Alteração em tempo real", "Alteração em parada", "Bloqueado"}},
        {LanguageKey::Turkish,
         {"Gerçek zamanlı değişiklik", "Makine durdurma değişikliği", "Kilitli"}},
        {LanguageKey::French,
         {"Modification en temps réel", "Modification à l'arrêt machine", "Verrouillé"}},
        {LanguageKey::Russian,
         {"Изменение в реальном времени", "Изменение при остановке оборудования",
          "Заблокировано"}},
        {LanguageKey::Hindi, {"रियल-टाइम परिवर्तन", "स्टॉप मोड परिवर्तन", "लॉक"}},
        {LanguageKey::Korean, {"실시간 변경", "정지 상태 변경", "잠김"}},
        {LanguageKey::Japanese, {"リアルタイム変更", "停止時変更", "ロック"}},
        {LanguageKey::Arabic, {"تغيير فوري ", "تغيير عند إيقاف الآلة ", "مغلق "}},
    };
    const QString language = currentLanguage();
    for (const Texts &t : table) {
        if (t.language == language)
            return QString::fromUtf8(t.texts[which]);
    }
    return value;
}

namespace {

// The two texts of an instruction row in each language that has columns of its
// own; any other language, "Traditional_Chinese" included, reads English.
struct InstructionLanguageTexts
{
    const QString *language;
    QString InstructionRecord::*first;
    QString InstructionRecord::*second;
};

const InstructionLanguageTexts kInstructionLanguages[] = {
    {&LanguageKey::Chinese, &InstructionRecord::TextCH, &InstructionRecord::TextCH1},
    {&LanguageKey::French, &InstructionRecord::TextFR, &InstructionRecord::TextFR1},
    {&LanguageKey::German, &InstructionRecord::TextDE, &InstructionRecord::TextDE1},
    {&LanguageKey::Russian, &InstructionRecord::TextRU, &InstructionRecord::TextRU1},
    {&LanguageKey::Spanish, &InstructionRecord::TextES, &InstructionRecord::TextES1},
    {&LanguageKey::Portuguese, &InstructionRecord::TextPT, &InstructionRecord::TextPT1},
    {&LanguageKey::Turkish, &InstructionRecord::TextTR, &InstructionRecord::TextTR1},
    {&LanguageKey::Hindi, &InstructionRecord::TextHI, &InstructionRecord::TextHI1},
    {&LanguageKey::Korean, &InstructionRecord::TextKO, &InstructionRecord::TextKO1},
    {&LanguageKey::Japanese, &InstructionRecord::TextJA, &InstructionRecord::TextJA1},
    {&LanguageKey::Arabic, &InstructionRecord::TextAR, &InstructionRecord::TextAR1},
};

} // namespace

QString Dat::instructionTextOf(const QString &key, bool second) const
{
    if (key.isEmpty())
        return QString();
    const auto it = instructions.constFind(key);
    if (it == instructions.constEnd())
        return QString();
    const InstructionRecord &r = it.value();
    const QString language = currentLanguage();
    for (const InstructionLanguageTexts &c : kInstructionLanguages) {
        if (*c.language != language)
            continue;
        const QString &own = r.*(second ? c.second : c.first);
        if (!own.isEmpty())
            return own;
        break;
    }
    return second ? r.Text1 : r.Text;
}

QString Dat::instructionText(QString key) const
{
    return instructionTextOf(key, false);
}

QString Dat::instructionText1(QString key) const
{
    return instructionTextOf(key, true);
}

uint Dat::findAddrByName(QString name) const
{
    // An empty text would match any record with a missing translation.
    if (name.isEmpty())
        return 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const DatRecord &r = it.value();
        if (r.ObjectName == name || r.ObjectNameCh == name || r.ObjectNameFr == name
            || r.ObjectNameDe == name || r.ObjectNameRu == name || r.ObjectNameEs == name
            || r.ObjectNamePt == name || r.ObjectNameTr == name || r.ObjectNameHi == name
            || r.ObjectNameKo == name || r.ObjectNameJa == name || r.ObjectNameAr == name
            || r.ObjectNameTw == name)
            return it.key();
    }
    return 0;
}

uint Dat::findAddrByFuncCode(QString funcCode) const
{
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (it->FuncCode == funcCode)
            return it.key();
    }
    return 0;
}

QString Dat::resolveFormula(QString formula, bool *allResolved) const
{
    if (allResolved)
        *allResolved = true;
    if (formula.isEmpty())
        return formula;
    static const QRegularExpression reference(QStringLiteral("\\[([0-9A-Fa-f]+)\\]"));
    QString result = formula;
    QRegularExpressionMatchIterator it = reference.globalMatch(formula);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const uint key = match.captured(1).toUInt(&ok, 16);
        if (!ok)
            continue; // more than 32 bits: leave the reference alone
        QString value = FormulaEvaluator::scriptNumber(currentValueOf(key));
        if (value.isEmpty()) {
            value = QStringLiteral("2");
            if (allResolved)
                *allResolved = false;
        }
        result.replace(match.captured(0), value);
    }
    return result;
}

QString Dat::currentValueOf(uint canopenAddr) const
{
    const auto it = records.constFind(canopenAddr);
    return it == records.constEnd() ? QString() : it->CurrentValue;
}

void Dat::processRecvData(uint canopenAddr, QString strData, bool isSuccess)
{
    if (canopenAddr == 0)
        return;
    auto it = records.find(canopenAddr);
    if (it == records.end())
        return;
    it->CurrentValue = strData;
    it->ReadError = !isSuccess;
    if (!isSuccess)
        return;
    QString result;
    if (!it->MaxExpression.isEmpty() && evaluateLimit(it->MaxExpression, &result))
        it->Max = result;
    if (!it->MinExpression.isEmpty() && evaluateLimit(it->MinExpression, &result))
        it->Min = result;
}

bool Dat::evaluateLimit(const QString &expression, QString *result) const
{
    static const QRegularExpression reference(QStringLiteral("\\[(.*?)\\]"));
    QRegularExpressionMatchIterator it = reference.globalMatch(expression);
    if (!it.hasNext())
        return false;
    QString text = expression;
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const uint key = DataConvert::hexToUInt(match.captured(1));
        // Only a finite number is pasted into the script; anything else
        // counts as not read yet.
        const QString value = FormulaEvaluator::scriptNumber(currentValueOf(key));
        if (value.isEmpty())
            return false;
        text.replace(match.captured(0), value);
    }
    return FormulaEvaluator::evaluateExpression(text, result);
}
