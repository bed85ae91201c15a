#ifndef VALUESETTLE_H
#define VALUESETTLE_H

// Dispatched values reach the views through coalescers that hand them on in
// batches; a test that dispatches a value waits here until every coalescer
// under the given objects has handed on what it held, and then looks.

#include "valuecoalescer.h"

#include <QObject>
#include <QtTest>

#include <initializer_list>

namespace ValueSettle {

inline bool settle(std::initializer_list<const QObject *> roots, int timeoutMs = 5000)
{
    auto idle = [roots] {
        for (const QObject *root : roots) {
            if (!root)
                continue;
            for (const ValueCoalescer *coalescer : root->findChildren<ValueCoalescer *>()) {
                if (coalescer->pendingCount() > 0)
                    return false;
            }
        }
        return true;
    };
    return QTest::qWaitFor(idle, timeoutMs);
}

inline bool settle(const QObject *root, int timeoutMs = 5000)
{
    return settle({root}, timeoutMs);
}

} // namespace ValueSettle

#endif // VALUESETTLE_H
