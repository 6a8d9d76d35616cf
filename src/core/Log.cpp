#include "core/Log.h"

namespace tavlin {
Q_LOGGING_CATEGORY(logTasks, "tavlin.tasks")
Q_LOGGING_CATEGORY(logNetwork, "tavlin.network")
Q_LOGGING_CATEGORY(logCache, "tavlin.cache")
Q_LOGGING_CATEGORY(logStorage, "tavlin.storage")
Q_LOGGING_CATEGORY(logKeychain, "tavlin.keychain")
Q_LOGGING_CATEGORY(logDesktop, "tavlin.desktop")
Q_LOGGING_CATEGORY(logLanguage, "tavlin.language")
Q_LOGGING_CATEGORY(logNLP, "tavlin.nlp")
Q_LOGGING_CATEGORY(logApp, "tavlin.app")
} // namespace tavlin
