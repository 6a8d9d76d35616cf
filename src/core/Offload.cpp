#include "core/Offload.h"

#include <malloc.h>

namespace tavlin {

QThreadPool& workerPool() {
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setObjectName(QStringLiteral("tavlin-workers"));
        return created;
    }();
    return *pool;
}

void releaseFreedMemory() {
    workerPool().start([] { malloc_trim(0); });
}

} // namespace tavlin
