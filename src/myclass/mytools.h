#ifndef MYTOOLS_H
#define MYTOOLS_H

#include <QObject>
#include <QString>

class MyTools : public QObject
{
    Q_OBJECT
public:
    // MD5 of the file's bytes as 32 lower-case hex digits; empty on failure.
    static QString fileMd5(const QString &path);

    // The program's high-DPI settings, made before the application exists.
    static void useHighDpiScaling();
};

#endif // MYTOOLS_H
