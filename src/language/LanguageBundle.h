// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The text lookup that every part of the program uses for what people read. The chosen language's table
// answers; a key it lacks comes from the English table; a key missing there too gives the English text
// written in the code, so no raw key is ever shown. Lookups may run on any thread: each reads the
// published snapshot of the two tables once, so a switch of language mid-lookup gives the old or the
// new language, never a mix.

#include "core/InterfaceLocale.h"
#include "language/StringTable.h"

#include <QHash>
#include <QString>
#include <QUtf8StringView>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace tavlin {

class LanguageBundle {
public:
    // The two tables in use; never changed once published.
    struct Snapshot {
        std::shared_ptr<const StringTable> language; // the active code's table
        std::shared_ptr<const StringTable> fallback; // English
        std::optional<QString> code;                 // the active code
    };

    // For the time it lives, this thread's lookups of the bundle `snapshot` was taken from answer from
    // it, and for the shared bundle numbers and dates follow its language too: a long job off the GUI
    // thread (a PDF) writes in the language it started in, whatever the user switches to meanwhile.
    class Pinned {
    public:
        Pinned(const LanguageBundle& bundle, std::shared_ptr<const Snapshot> snapshot);
        ~Pinned();
        Pinned(const Pinned&) = delete;
        Pinned& operator=(const Pinned&) = delete;

    private:
        const LanguageBundle* previousBundle_;
        std::shared_ptr<const Snapshot> previous_;
        std::optional<PinnedInterfaceLanguage> numbers_;
    };

    // `tableFolder` holds one compiled table per language code, "<code>.mo".
    explicit LanguageBundle(QString tableFolder = QStringLiteral(":/translations"));
    LanguageBundle(const LanguageBundle&) = delete;
    LanguageBundle& operator=(const LanguageBundle&) = delete;

    static LanguageBundle& shared();

    // GUI thread. Sets the language whose table is in use and publishes a new snapshot; for the shared
    // bundle, also the interface language of numbers and dates (core/InterfaceLocale.h).
    void setActiveCode(const QString& code);
    // Any thread.
    std::optional<QString> activeCode() const { return snapshot()->code; }
    // Any thread: the tables published last, or those pinned on this thread.
    std::shared_ptr<const Snapshot> snapshot() const;

    // A language's table, loaded once and kept; nothing when it has none. A missing table is looked for
    // again next time.
    std::shared_ptr<const StringTable> localizedTable(const QString& code) const;

    // `key` is the English text itself.
    QString lookup(QUtf8StringView key) const { return lookup(key, key); }
    // A symbolic key ("office.task.drafting") with the English text written beside it in the code.
    QString lookup(QUtf8StringView key, QUtf8StringView english) const;
    // A key only known at run time; it is its own last resort.
    QString lookupKey(const QString& key) const;
    // The form of a text with a count that the language uses for `count`, keyed by the English singular;
    // the English forms written in the code are the last resort.
    QString lookupPlural(QUtf8StringView singular, QUtf8StringView plural, qint64 count) const;

private:
    QString tableFolder_;
    std::atomic<std::shared_ptr<const Snapshot>> snapshot_;
    mutable std::mutex cacheMutex_; // guards cache_ only; lookups never take it
    mutable QHash<QString, std::shared_ptr<const StringTable>> cache_;
};

} // namespace tavlin
