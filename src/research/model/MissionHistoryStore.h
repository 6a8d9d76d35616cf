// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The saved research missions, newest first, at most twenty after a save. GUI thread; kept in the user
// defaults under "tavlin.missionHistory" as one JSON array and read once, at creation. Stored data that
// cannot be read gives an empty history and is copied aside before the first write replaces it.

#include "platform/StoredHistory.h"
#include "research/model/MissionHistoryEntry.h"

#include <QObject>
#include <optional>
#include <vector>

namespace tavlin {

class Defaults;

class MissionHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t capacity = 20;
    static inline const QString defaultsKey = QStringLiteral("tavlin.missionHistory");

    explicit MissionHistoryStore(Defaults& defaults, QObject* parent = nullptr);

    // The saved entries, decoded the first time they are asked for unless loadInBackground() has done
    // it already.
    const std::vector<MissionHistoryEntry>& entries() const;
    bool isLoaded() const { return history_.isLoaded(); }
    // Decodes the stored entries on the worker pool, for a page about to show them; entriesChanged()
    // follows when it is done.
    void loadInBackground();
    // How many entries are saved, counted without decoding them: 0 until the count, made off the GUI
    // thread at creation, is in (entriesChanged() tells).
    std::int64_t count() const;

    // Gives the entry a new id and the present time and puts it first; returns the id.
    QUuid save(MissionHistoryEntry entry);
    // Stores the list even when no entry has that id.
    void remove(const QUuid& id);
    // Stores an empty array.
    void clearAll();

    // What the stored data weighs and holds, read from the defaults without the live list; an unreadable
    // array holds 0 entries but still weighs its bytes.
    static qint64 storedByteSize(const Defaults& defaults);
    static std::int64_t storedEntryCount(const Defaults& defaults);
    // The same for stored bytes already read, for a count made off the GUI thread.
    static std::int64_t storedEntryCount(const QByteArray& stored);
    // The stored bytes themselves, undecoded, for such a count.
    static std::optional<QByteArray> storedBytes(const Defaults& defaults);

Q_SIGNALS:
    // Only when the list really changed.
    void entriesChanged();

private:
    StoredHistory<MissionHistoryEntry> history_;
};

} // namespace tavlin
