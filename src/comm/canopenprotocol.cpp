/*
 * Hands out one shared engine without a lock: threads that race each build an object, one wins the
 * atomic swap, and a loser deletes its own and returns the winner's.
 */
#include "canopenprotocol.h"

#include <QAtomicPointer>

namespace {
QAtomicPointer<CanOpenProtocol> s_instance;
}

CanOpenProtocol::CanOpenProtocol(QObject *parent) : QObject(parent) {}

CanOpenProtocol::~CanOpenProtocol() = default;

CanOpenProtocol *CanOpenProtocol::instance()
{
    CanOpenProtocol *engine = s_instance.loadAcquire();
    if (engine)
        return engine;
    CanOpenProtocol *created = new CanOpenProtocol();
    if (s_instance.testAndSetOrdered(nullptr, created))
        return created;
    delete created;
    return s_instance.loadAcquire();
}
