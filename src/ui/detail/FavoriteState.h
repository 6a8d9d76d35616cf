// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whether one app is a favourite in one storefront, as the detail screen's star shows it, and the toggle
// behind that star. A toggle shows its outcome at once; when the save fails the star goes back to what is
// stored and `failed` says why. Favourites of the same app in other storefronts are never touched.

#include "core/TaskScope.h"
#include "store/RankingApp.h"

#include <QObject>
#include <optional>

namespace tavlin {

class FavoritesStore;

class FavoriteState : public QObject {
    Q_OBJECT
public:
    FavoriteState(FavoritesStore& store, RankingApp app, QString regionCode, QObject* parent = nullptr);

    bool isFavorite() const;
    // Nothing for an app without a numeric id.
    void toggle();

Q_SIGNALS:
    void changed();
    void failed(const QString& message);

private:
    bool stored() const;

    FavoritesStore& store_;
    RankingApp app_;
    QString regionCode_;
    std::optional<bool> pending_;
    TaskScope work_;
};

} // namespace tavlin
