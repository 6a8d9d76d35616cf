// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Completion.h"

#include <QMetaObject>

namespace tavlin::detail {

void resumeOnMainThread(std::coroutine_handle<> handle) {
    runOnMainThread([handle] { handle.resume(); });
}

void runOnMainThread(std::function<void()> work) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace tavlin::detail
