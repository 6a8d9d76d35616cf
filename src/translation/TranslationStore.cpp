// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/TranslationStore.h"

#include "language/LanguageBundle.h"

#include <QSet>

namespace tavlin {

// Keeps translations in a hash, with a queue of the keys in the order they were first stored.
// store() holds the two in step and evicts from the front. Screens look up by a key that keyFor()
// builds from the language current at that moment, so a language change hides entries without
// removing them.
TranslationStore::TranslationStore(LanguageSource currentLanguage, QObject* parent)
    : QObject(parent)
    , currentLanguage_(std::move(currentLanguage)) {
    // Tests the member, since the parameter has been moved from.
    if (!currentLanguage_)
        currentLanguage_ = [] {
            return LanguageBundle::shared().activeCode().value_or(QStringLiteral("en"));
        };
}

QString TranslationStore::key(const QString& appId, const QString& language, const QString& text) {
    return appId + QLatin1Char('|') + language + QLatin1Char('|') + text;
}

QString TranslationStore::currentLanguage() const {
    const QString code = currentLanguage_();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString TranslationStore::keyFor(const QString& appId, const QString& text) const {
    return key(appId, currentLanguage(), text);
}

std::optional<QString> TranslationStore::translation(const QString& key) const {
    const auto found = cache_.constFind(key);
    if (found == cache_.constEnd())
        return std::nullopt;
    return *found;
}

QStringList TranslationStore::untranslated(const QStringList& texts, const QString& appId) const {
    const QString language = currentLanguage();
    QStringList missing;
    QSet<QString> taken;
    for (const QString& text : texts) {
        // With "Yo" already stored, the list "Hi", "", "Hi", "Yo" gives just "Hi".
        if (text.isEmpty() || cache_.contains(key(appId, language, text)) || taken.contains(text))
            continue;
        taken.insert(text);
        missing.append(text);
    }
    return missing;
}

void TranslationStore::store(const QString& translated, const QString& key) {
    const auto found = cache_.find(key);
    // An identical entry sends no signal, so screens are not refreshed for nothing.
    if (found != cache_.end() && *found == translated)
        return;
    // A key already stored keeps its place and its age. Queued twice, it would leave a second
    // queue entry behind once the first had evicted it.
    if (found == cache_.end())
        order_.push_back(key);
    cache_.insert(key, translated);
    while (order_.size() > std::size_t(capacity)) {
        cache_.remove(order_.front());
        order_.pop_front();
    }
    Q_EMIT changed();
}

void TranslationStore::languageChanged() {
    Q_EMIT changed();
}

} // namespace tavlin
