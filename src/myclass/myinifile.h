#ifndef MYINIFILE_H
#define MYINIFILE_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

// Names the source unit of the INI helpers; never instantiated.
class MyIniFile : public QObject
{
    Q_OBJECT
};

// True when the content is to be decoded as GB18030 rather than UTF-8.
bool detectTextCodec(const QByteArray &content);

QString readIniValue(const QString &path, const QString &key);
int countIniGroupKeys(const QString &path, const QString &group);
// Every key of one group with its value as readIniValue gives it, from one
// reading of the file; empty when the file or the group is missing.
QHash<QString, QString> readIniGroup(const QString &path, const QString &group);
// Returns the path when the file needs no (further) conversion, empty text on failure.
QString convertIniToUtf8(const QString &path);
void writeIniValue(const QString &path, const QString &key, const QString &value);
int countFileLines(const QString &path);

#endif // MYINIFILE_H
