// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The last Treasure reports the user produced, one per app, newest first, at most twelve after a save.
// GUI thread; kept in the user defaults under "tavlin.treasureHistory". Stored data that cannot be read
// gives an empty history and is copied aside before the first write replaces it.

#include "core/Task.h"
#include "platform/StoredHistory.h"
#include "treasure/TreasureReport.h"

#include <QObject>
#include <QUuid>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class Defaults;

// A saved report as the lists and tabs show it: the report without its reviews, and its tags without the
// reviews and regions they were matched in; only the report's own page needs those.
struct TreasureHistoryOutline {
    QUuid id;
    QDateTime savedAt;
    TreasureReport outline;

    explicit TreasureHistoryOutline(const TreasureHistoryEntry& entry);
    friend bool operator==(const TreasureHistoryOutline&, const TreasureHistoryOutline&) = default;
};

class TreasureHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t capacity = 12;
    static inline const QString defaultsKey = QStringLiteral("tavlin.treasureHistory");

    explicit TreasureHistoryStore(Defaults& defaults, QObject* parent = nullptr);

    // The saved entries' outlines, decoded the first time they are asked for unless loadInBackground()
    // has done it already.
    const std::vector<TreasureHistoryOutline>& entries() const;
    // The whole saved entry, decoded on the worker pool; nothing when it is no longer kept.
    Task<std::optional<TreasureHistoryEntry>> entry(const QUuid& id, std::stop_token token) const;
    bool isLoaded() const { return history_.isLoaded(); }
    // Decodes the stored entries on the worker pool, for a page about to show them; entriesChanged()
    // follows when it is done.
    void loadInBackground();
    // How many entries are saved, counted without decoding them: 0 until the count, made off the GUI
    // thread at creation, is in (entriesChanged() tells).
    std::int64_t count() const;

    // Replaces the app's earlier entry by a new one at the front.
    void save(const TreasureReport& report);
    // Waits for the history's last save: true when it is stored, so it lasts beyond this run.
    Task<bool> saved(std::stop_token token) const;
    void remove(const QUuid& id);
    void clearAll();

Q_SIGNALS:
    void entriesChanged();

private:
    StoredHistory<TreasureHistoryEntry, TreasureHistoryOutline> history_;
};

} // namespace tavlin
