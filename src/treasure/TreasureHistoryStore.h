#pragma once
// The last Treasure reports the user produced, one per app, newest first, at most twelve after a save.
// GUI thread; kept in the user defaults under "tavlin.treasureHistory". Stored data that cannot be read
// gives an empty history and is copied aside before the first write replaces it.

#include "core/Task.h"
#include "treasure/TreasureReport.h"

#include <QObject>
#include <QUuid>
#include <stop_token>
#include <vector>

namespace tavlin {

class Defaults;

class TreasureHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t capacity = 12;
    static inline const QString defaultsKey = QStringLiteral("tavlin.treasureHistory");

    explicit TreasureHistoryStore(Defaults& defaults, QObject* parent = nullptr);
    static TreasureHistoryStore& shared();

    const std::vector<TreasureHistoryEntry>& entries() const { return entries_; }

    // Replaces the app's earlier entry by a new one at the front.
    void save(const TreasureReport& report);
    // Waits for the history's last save: true when it is stored, so it lasts beyond this run.
    Task<bool> saved(std::stop_token token) const;
    void remove(const QUuid& id);
    void clearAll();

Q_SIGNALS:
    void entriesChanged();

private:
    std::vector<TreasureHistoryEntry> load();
    void setEntries(std::vector<TreasureHistoryEntry> entries);
    void persist(const std::vector<TreasureHistoryEntry>& entries);

    Defaults& defaults_;
    bool storedIsUndecodable_ = false;
    std::vector<TreasureHistoryEntry> entries_;
};

} // namespace tavlin
