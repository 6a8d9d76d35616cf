#include "core/TaskScope.h"

#include "core/Log.h"

namespace tavlin::detail {

void reportDetachedFailure(const char* what) {
    qCWarning(logTasks, "✕ background work failed: %s", what);
}

} // namespace tavlin::detail
