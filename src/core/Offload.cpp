#include "core/Offload.h"

namespace tavlin {

QThreadPool& workerPool() {
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setObjectName(QStringLiteral("tavlin-workers"));
        return created;
    }();
    return *pool;
}

} // namespace tavlin
