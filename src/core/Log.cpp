// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Log.h"

namespace tavlin {
// Gives the categories their single definitions, with the runtime names that logging rules match;
// QtInfoMsg is the lowest level on by default, so information, warnings and critical messages pass
// without any rule.
Q_LOGGING_CATEGORY(logTasks, "tavlin.tasks", QtInfoMsg)
Q_LOGGING_CATEGORY(logNetwork, "tavlin.network", QtInfoMsg)
Q_LOGGING_CATEGORY(logCache, "tavlin.cache", QtInfoMsg)
Q_LOGGING_CATEGORY(logStorage, "tavlin.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(logKeychain, "tavlin.keychain", QtInfoMsg)
Q_LOGGING_CATEGORY(logDesktop, "tavlin.desktop", QtInfoMsg)
Q_LOGGING_CATEGORY(logLanguage, "tavlin.language", QtInfoMsg)
Q_LOGGING_CATEGORY(logNLP, "tavlin.nlp", QtInfoMsg)
Q_LOGGING_CATEGORY(logApp, "tavlin.app", QtInfoMsg)
} // namespace tavlin
