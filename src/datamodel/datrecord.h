/*
 * Holds dictionary rows as text, for parameters and for instructions, with a separate member for
 * each translation. Dat keeps both kinds in hashes and returns parameter records by value, so
 * editing a copy from Dat::record() leaves the dictionary unchanged.
 */
#ifndef DATRECORD_H
#define DATRECORD_H

#include <QString>
#include <QStringList>

// One row of the parameter dictionary. Plain value type.
struct DatRecord
{
    QString Index;
    QString SubIndex;
    QString ObjectName;
    QString ObjectNameCh;
    QString ObjectNameFr;
    QString ObjectNameDe;
    QString ObjectNameRu;
    QString ObjectNameEs;
    QString ObjectNamePt;
    QString ObjectNameTr;
    QString ObjectNameHi;
    QString ObjectNameKo;
    QString ObjectNameJa;
    QString ObjectNameAr;
    QString ObjectNameTw;
    QString DataType;
    QString Attribute;
    // The language order differs from that of the names above, so fill members by name, not by
    // position.
    QStringList ComboboxCh;
    QStringList Combobox;
    QStringList ComboboxDE;
    QStringList ComboboxES;
    QStringList ComboboxPT;
    QStringList ComboboxTR;
    QStringList ComboboxFR;
    QStringList ComboboxRU;
    QStringList ComboboxHI;
    QStringList ComboboxKO;
    QStringList ComboboxJA;
    QStringList ComboboxAR;
    QString CommentCh;
    QString Comment;
    QString CommentDE;
    QString CommentES;
    QString CommentPT;
    QString CommentTR;
    QString CommentFR;
    QString CommentRU;
    QString CommentHI;
    QString CommentKO;
    QString CommentJA;
    QString CommentAR;
    QString Modbus;
    QString Max;
    QString Min;
    // Limit expressions can name other keys, so the resulting limit moves with those keys' current
    // values.
    QString MaxExpression;
    QString MinExpression;
    QString Size;
    QString Unit;
    QString Default;
    QString AdjustableProperties;
    QString DisplayBase;
    QString Formula1;
    QString Formula2;
    // Display text; empty means unread, and clearing it makes the request engine ask the drive
    // again.
    QString CurrentValue;
    bool ReadError = false;
    QString FuncCode;
};

// One row of the instruction dictionary. Plain value type.
struct InstructionRecord
{
    QString Key;
    QString TextCH;
    QString Text;
    QString TextFR;
    QString TextDE;
    QString TextRU;
    QString TextES;
    QString TextPT;
    QString TextTR;
    QString TextHI;
    QString TextKO;
    QString TextJA;
    QString TextAR;
    // Second text per language, sharing the row's Key.
    QString TextCH1;
    QString Text1;
    QString TextFR1;
    QString TextDE1;
    QString TextRU1;
    QString TextES1;
    QString TextPT1;
    QString TextTR1;
    QString TextHI1;
    QString TextKO1;
    QString TextJA1;
    QString TextAR1;
};

#endif // DATRECORD_H
