#ifndef DAT_H
#define DAT_H

#include "datrecord.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The process-wide parameter dictionary.
class Dat : public QObject
{
    Q_OBJECT
public:
    static Dat *instance();
    ~Dat() override;

    void init();
    void loadDat(QString path);
    void loadInstructions();
    void clearAllCurrentValues();

    // Reading a key without a record yields an empty record and adds nothing.
    DatRecord record(uint canopenAddr) const { return records.value(canopenAddr); }

    QString localizedName(uint canopenAddr) const;
    QStringList localizedOptions(uint canopenAddr) const;
    QString localizedComment(uint canopenAddr) const;
    QString localizedAdjustability(uint canopenAddr) const;
    QString instructionText(QString key) const;
    QString instructionText1(QString key) const;
    uint findAddrByName(QString name) const;
    // The first of the offered keys whose record carries the name in any
    // language; 0 when none does.
    uint findOfferedAddrByName(const QString &name, const QList<uint> &offered) const;
    uint findAddrByFuncCode(QString funcCode) const;

    // Each bracketed hex key of a formula replaced by that key's current value
    // ("2" when it is empty, failed to read, is not a finite number or has no
    // record; a negative value in parentheses), or by its display text in
    // `written` when that holds the key (what a bulk write sends there).
    // *allResolved (optional) tells whether every reference had a real value.
    QString resolveFormula(QString formula, bool *allResolved = nullptr,
                           const QHash<uint, QString> *written = nullptr) const;

    // The keys that the record's limit expressions name, each once, in the
    // order they appear (Max first).
    QList<uint> limitReferences(uint canopenAddr) const;
    // The keys that the record's Formula2 names, each once.
    QList<uint> conversionReferences(uint canopenAddr) const;
    // The limit the record's expression (its MaxExpression or MinExpression)
    // gives now: every key it names at its current value, or at its display
    // text in `written` when that holds the key (what a bulk write sends
    // there). The result has the record's decimals, as its values and fixed
    // limits are shown. False while a named key has no value, or when the
    // expression has no result.
    bool evaluateLimitOf(uint canopenAddr, const QString &expression, QString *result,
                         const QHash<uint, QString> *written = nullptr) const;

    // A value the dispatcher formed while a key its Formula1 names had no
    // value is scaled by a stand-in, not by the drive's setting. The
    // dispatcher says so for the value it is about to emit (key 0: none);
    // the record keeps the text, and as soon as every key of its Formula1
    // has a value, its CurrentValue is emptied so that the request engine,
    // which reads empty values first, asks the drive for it again.
    void noteDispatchedScale(uint canopenAddr, bool scaleKnown);
    // The key's current value was scaled by a stand-in and waits to be read again.
    bool isScaledByStandIn(uint canopenAddr) const { return m_standInScaled.contains(canopenAddr); }

    QString datPath;
    QString instructionPath;
    QHash<uint, DatRecord> records;
    QHash<ushort, uint> modbusToKey;
    QHash<QString, InstructionRecord> instructions;

public slots:
    void processRecvData(uint canopenAddr, QString strData, bool isSuccess);

private:
    explicit Dat(QObject *parent = nullptr);
    // Empties the current value of every waiting key whose scale is now known.
    void releaseRescaled();

    QSet<uint> m_standInScaled;
    uint m_dispatchedKey = 0;
    bool m_dispatchedScaleKnown = true;
    // The limit text, or false while a referenced value is not a number yet
    // (unread or failed to read).
    bool evaluateLimit(const QString &expression, QString *result,
                       const QHash<uint, QString> *values = nullptr) const;
    // The value as an operand: empty when unread or when the last read failed.
    QString currentValueOf(uint canopenAddr) const;
    QString instructionTextOf(const QString &key, bool second) const;
};

#endif // DAT_H
