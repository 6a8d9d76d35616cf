// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Logging categories, one per area. Messages begin with a status mark: "✓" success, "✕" failure,
// "↻" forced refresh or retry, "−" cancelled, "·" information. No secret is ever logged. Debug lines are
// off unless QT_LOGGING_RULES turns them on (for example "tavlin.cache.debug=true").

#include <QLoggingCategory>

namespace tavlin {
Q_DECLARE_LOGGING_CATEGORY(logTasks)
Q_DECLARE_LOGGING_CATEGORY(logNetwork)
Q_DECLARE_LOGGING_CATEGORY(logCache)
Q_DECLARE_LOGGING_CATEGORY(logStorage)
Q_DECLARE_LOGGING_CATEGORY(logKeychain)
Q_DECLARE_LOGGING_CATEGORY(logDesktop)
Q_DECLARE_LOGGING_CATEGORY(logLanguage)
Q_DECLARE_LOGGING_CATEGORY(logNLP)
Q_DECLARE_LOGGING_CATEGORY(logApp)
} // namespace tavlin
