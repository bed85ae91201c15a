/*
 * A QObject subclass with no members beyond what Q_OBJECT adds.
 */
#ifndef MYLIST_H
#define MYLIST_H

#include <QObject>

class MyList : public QObject
{
    Q_OBJECT
};

#endif // MYLIST_H
