// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The saved favourites, as the `favorites` table of the program's database. Reads come from memory
// (loaded at start); a change is applied in memory only after the database has taken it, so a save that
// failed leaves the store as it was and reaches the caller as an error. `changed` signals every applied
// change. GUI thread only. While the database is not open, every save fails.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "favorites/FavoriteApp.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <exception>
#include <optional>
#include <vector>

namespace tavlin {

class Database;
struct RankingApp;

// A favourite that could not be saved or removed.
class FavoritesSaveError : public std::exception {
public:
    const char* what() const noexcept override { return "the favourites could not be saved"; }
    QString description() const;
};

enum class FavoriteToggle { added, removed };

class FavoritesStore : public QObject {
    Q_OBJECT

public:
    explicit FavoritesStore(Database& database, QObject* parent = nullptr);
    ~FavoritesStore() override;

    // In the order they were saved.
    const std::vector<FavoriteApp>& favorites() const { return favorites_; }
    bool contains(const QString& identityKey) const;
    QSet<QString> identityKeys() const;

    // Saves a new record and returns it with its record id. Throws FavoritesSaveError.
    Task<FavoriteApp> insert(FavoriteApp favorite);
    // Removes the stored record; one that is not stored is no change. Throws FavoritesSaveError.
    Task<void> remove(std::int64_t recordId);

    // The star of a chart row: removes the first favourite of this app in `regionCode`, or saves the app
    // there. Nothing for an app without a numeric id. Throws FavoritesSaveError, and nothing has changed.
    Task<std::optional<FavoriteToggle>> toggle(RankingApp app, QString regionCode,
                                               std::optional<std::int64_t> savedRank);

Q_SIGNALS:
    void changed();

private:
    void load();
    Task<std::optional<std::int64_t>> writeInsert(const FavoriteApp& favorite);
    Task<bool> writeRemove(std::int64_t recordId);

    Database& database_;
    std::vector<FavoriteApp> favorites_;
    TaskScope scope_;
};

} // namespace tavlin
