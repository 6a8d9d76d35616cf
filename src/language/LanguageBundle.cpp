// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/LanguageBundle.h"

#include "core/InterfaceLocale.h"
#include "core/Log.h"

#include <QFile>

namespace tavlin {

namespace {

// Finds interface texts in the active language's table, then in the English one, and otherwise
// gives back what the caller passed in. setActiveCode loads both tables and publishes them as one
// immutable snapshot; each lookup takes a single snapshot and works on that, so a language change
// in the middle cannot mix two languages. A Pinned object holds its thread to a chosen snapshot
// for as long as it lives.
const QString* findIn(const LanguageBundle::Snapshot& snapshot, const QByteArray& key) {
    if (snapshot.language)
        if (const QString* text = snapshot.language->find(key))
            return text;
    if (snapshot.fallback)
        return snapshot.fallback->find(key);
    return nullptr;
}

// Per thread, so a pin leaves the lookups of other threads alone. The pointer does not own the
// bundle, which must outlive the pin.
thread_local const LanguageBundle* pinnedBundle = nullptr;
thread_local std::shared_ptr<const LanguageBundle::Snapshot> pinnedSnapshot;

} // namespace

// Puts the earlier pin aside so that pins can nest. The snapshot is copied into the thread's slot,
// not moved, because the body still reads it.
LanguageBundle::Pinned::Pinned(const LanguageBundle& bundle, std::shared_ptr<const Snapshot> snapshot)
    : previousBundle_(std::exchange(pinnedBundle, &bundle))
    , previous_(std::exchange(pinnedSnapshot, snapshot)) {
    if (&bundle == &shared() && snapshot && snapshot->code)
        numbers_.emplace(*snapshot->code);
}

// Restores what the constructor put aside, so pins must end in reverse order and on the thread
// that made them.
LanguageBundle::Pinned::~Pinned() {
    pinnedBundle = previousBundle_;
    pinnedSnapshot = std::move(previous_);
}

std::shared_ptr<const LanguageBundle::Snapshot> LanguageBundle::snapshot() const {
    // Only the innermost pin is looked at, and only for the bundle it names; a pin holding no
    // snapshot falls through to the active one.
    if (pinnedBundle == this && pinnedSnapshot)
        return pinnedSnapshot;
    return snapshot_.load(std::memory_order_acquire);
}

// Starts with an empty snapshot, not a null one, because the lookups dereference it without a
// check.
LanguageBundle::LanguageBundle(QString tableFolder)
    : tableFolder_(std::move(tableFolder))
    , snapshot_(std::make_shared<const Snapshot>()) {}

LanguageBundle& LanguageBundle::shared() {
    static LanguageBundle bundle;
    return bundle;
}

void LanguageBundle::setActiveCode(const QString& code) {
    // Both tables are loaded before anything is published. A code without a usable table leaves
    // language null, and lookups go on to English. Readers still holding the old snapshot keep its
    // tables alive.
    auto next = std::make_shared<const Snapshot>(
        Snapshot{localizedTable(code), localizedTable(QStringLiteral("en")), code});
    snapshot_.store(std::move(next), std::memory_order_release);
    // The program's own bundle also says which language numbers and dates are written in.
    if (this == &shared())
        setInterfaceLanguage(code);
}

std::shared_ptr<const StringTable> LanguageBundle::localizedTable(const QString& code) const {
    // Held while the file is read, so two threads asking for one code do not both load it.
    // Failures are not cached, so a later call tries the file again.
    std::scoped_lock lock(cacheMutex_);
    if (auto cached = cache_.value(code))
        return cached;
    QFile file(tableFolder_ + QLatin1Char('/') + code + QStringLiteral(".mo"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto table = StringTable::fromMo(file.readAll());
    if (!table) {
        qCWarning(logLanguage, "✕ the string table of %s is damaged", qPrintable(code));
        return nullptr;
    }
    auto shared = std::make_shared<const StringTable>(std::move(*table));
    cache_.insert(code, shared);
    return shared;
}

QString LanguageBundle::lookup(QUtf8StringView key, QUtf8StringView english) const {
    const auto current = snapshot();
    // Wraps the caller's bytes without copying them, so this key must not outlive the call.
    const QByteArray rawKey = QByteArray::fromRawData(key.data(), key.size());
    if (const QString* text = findIn(*current, rawKey))
        return *text;
    return english.toString();
}

QString LanguageBundle::lookupPlural(QUtf8StringView singular, QUtf8StringView plural, qint64 count) const {
    const auto current = snapshot();
    const QByteArray rawKey = QByteArray::fromRawData(singular.data(), singular.size());
    for (const auto& table : {current->language, current->fallback})
        if (table)
            if (const QString* text = table->findPlural(rawKey, count))
                return *text;
    // With no table entry the English rule applies: 1 takes the singular, and 0 or 5 the plural.
    return (count == 1 ? singular : plural).toString();
}

QString LanguageBundle::lookupKey(const QString& key) const {
    const auto current = snapshot();
    if (const QString* text = findIn(*current, key.toUtf8()))
        return *text;
    // There is no English text to fall back on here, so an unknown key comes back as itself.
    return key;
}

} // namespace tavlin
