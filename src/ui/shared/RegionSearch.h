// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The region pickers' search: the typed query is applied a quarter of a second after the last keystroke,
// trimmed, to the catalogue sorted by name and to the popular storefronts. GUI thread.

#include "core/TaskScope.h"
#include "store/StoreRegion.h"

#include <QObject>
#include <QStringList>
#include <vector>

namespace tavlin {

// The storefronts of a region history, in its order, lower-cased, without `excluded` (compared as stored)
// and without codes outside the catalogue.
std::vector<StoreRegion> historyRegions(const QStringList& codes, const QString& excluded = {});

class RegionSearch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds delay{250};

    explicit RegionSearch(QObject* parent = nullptr);

    // Restarts the wait; the previous query is dropped if it was not applied yet.
    void setQuery(const QString& query);
    // Applies `query` at once, with no wait (the reader pressed Return).
    void applyNow(const QString& query);

    const QString& appliedQuery() const { return applied_; }
    const std::vector<StoreRegion>& allRegions() const { return all_; }
    const std::vector<StoreRegion>& popularRegions() const { return popular_; }

Q_SIGNALS:
    void applied();

private:
    Task<void> applyLater(QString query, std::stop_token token);
    void apply(const QString& trimmed);

    TaskScope scope_;
    QString applied_;
    std::vector<StoreRegion> all_;
    std::vector<StoreRegion> popular_;
};

} // namespace tavlin
