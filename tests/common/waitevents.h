#ifndef WAITEVENTS_H
#define WAITEVENTS_H

#include <QEventLoop>
#include <QTimer>

// Runs the event loop for a while, sleeping in it: QTest::qWait adds sleeps
// of its own between the engine's events, which a paced link test notices.
inline void waitEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

#endif // WAITEVENTS_H
