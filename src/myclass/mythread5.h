/*
 * A plain QObject that declares just a constructor, not a QThread.
 */
#ifndef MYTHREAD5_H
#define MYTHREAD5_H

#include <QObject>

class MyThread5 : public QObject
{
    Q_OBJECT
public:
    explicit MyThread5(QObject *parent = nullptr);
};

#endif // MYTHREAD5_H
