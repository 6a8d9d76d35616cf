// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Offload.h"

#include <QCoreApplication>
#include <malloc.h>

namespace tavlin {

// Keeps one process-wide worker pool, created on first use and never deleted, so no pool
// destructor runs at exit.
QThreadPool& workerPool() {
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setObjectName(QStringLiteral("tavlin-workers"));
        return created;
    }();
    return *pool;
}

void finishStoppedWork() {
    for (int round = 0; round < 8; ++round) {
        workerPool().waitForDone();
        QCoreApplication::sendPostedEvents();
        // Deferred deletions get a call of their own because a plain sendPostedEvents can leave
        // them queued outside an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void releaseFreedMemory() {
    workerPool().start([] { malloc_trim(0); });
}

} // namespace tavlin
