#pragma once
// The saved research missions, newest first, at most twenty after a save. GUI thread; kept in the user
// defaults under "tavlin.missionHistory" as one JSON array and read once, at creation. Stored data that
// cannot be read gives an empty history and is copied aside before the first write replaces it.

#include "research/model/MissionHistoryEntry.h"

#include <QObject>
#include <vector>

namespace tavlin {

class Defaults;

class MissionHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t capacity = 20;
    static inline const QString defaultsKey = QStringLiteral("tavlin.missionHistory");

    explicit MissionHistoryStore(Defaults& defaults, QObject* parent = nullptr);
    static MissionHistoryStore& shared();

    const std::vector<MissionHistoryEntry>& entries() const { return entries_; }

    // Gives the entry a new id and the present time and puts it first.
    void save(MissionHistoryEntry entry);
    // Stores the list even when no entry has that id.
    void remove(const QUuid& id);
    // Stores an empty array.
    void clearAll();

    // What the stored data weighs and holds, read from the defaults without the live list; an unreadable
    // array holds 0 entries but still weighs its bytes.
    static qint64 storedByteSize(const Defaults& defaults);
    static std::int64_t storedEntryCount(const Defaults& defaults);

Q_SIGNALS:
    // Only when the list really changed.
    void entriesChanged();

private:
    std::vector<MissionHistoryEntry> load();
    void setEntries(std::vector<MissionHistoryEntry> entries);
    void persist(const std::vector<MissionHistoryEntry>& entries);

    Defaults& defaults_;
    bool storedIsUndecodable_ = false;
    std::vector<MissionHistoryEntry> entries_;
};

} // namespace tavlin
