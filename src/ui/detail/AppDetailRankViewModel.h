// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where one app stands in the top charts across storefronts: first its own storefront and the popular
// ones, one after the other at the scanner's pace, then, on request, the whole catalogue. It collects the
// storefronts where the app is ranked (best rank first), those where it is sold without a rank, and how
// many were scanned. The host runs `performLoad` whenever `loadToken` rises; a newer load makes an older
// one stale, and a stopped load keeps what it found. GUI thread only; signals only on real changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/AppGenre.h"
#include "store/AppRankScanner.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class AppDetailRankViewModel : public QObject {
    Q_OBJECT
public:
    enum class Board { overall = 0, grossing = 1, category = 2 };

    struct Option {
        Board board;
        QString title;
        ChartFeed feed;
        AppGenre genre;
        friend bool operator==(const Option&, const Option&) = default;
    };

    struct Row {
        StoreRegion region;
        int rank = 0;
        friend bool operator==(const Row&, const Row&) = default;
    };

    AppDetailRankViewModel(AppRankScanner& scanner, const RankingApp& app, const StoreRegion& region,
                           QObject* parent = nullptr);

    const std::vector<Option>& options() const { return options_; }
    Board selected() const { return selected_; }
    const QStringList& initialCodes() const { return initialCodes_; }

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<StoreRegion>& listedRegions() const { return listedRegions_; }
    int scannedCount() const { return scannedCount_; }
    bool isExpanded() const { return isExpanded_; }
    bool isLoading() const { return isLoading_; }
    bool isLoadingMore() const { return isLoadingMore_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    int loadToken() const { return loadToken_; }

    // Runs the queued load, if any, to its end or until `token` stops it.
    Task<void> performLoad(std::stop_token token);
    // Widens the selected board to the whole catalogue, once its first scan has ended.
    void expand();

Q_SIGNALS:
    // Any of rows, listed regions, scanned count, expanded or load error.
    void boardChanged();
    void loadingChanged();
    void loadTokenChanged();

private:
    struct BoardState {
        std::vector<Row> rows;
        std::vector<StoreRegion> listedRegions;
        QSet<QString> scanned;
        bool isLoaded = false;
        bool isExpanded = false;
        std::optional<QString> error;
    };
    struct PendingLoad {
        Board board;
        bool expand = false;
        bool ignoringCache = false;
    };

    void enqueue(bool expand, bool ignoringCache);
    void syncFromState();
    void store(Board board, BoardState state);
    void setLoadingFlags(bool loading, bool loadingMore);
    static void apply(const RegionRankResult& result, BoardState& state);

    AppRankScanner& scanner_;
    QString appId_;
    std::vector<Option> options_;
    QStringList initialCodes_;
    Board selected_ = Board::overall;

    std::vector<Row> rows_;
    std::vector<StoreRegion> listedRegions_;
    int scannedCount_ = 0;
    bool isExpanded_ = false;
    bool isLoading_ = false;
    bool isLoadingMore_ = false;
    std::optional<QString> loadError_;
    int loadToken_ = 0;

    std::map<Board, BoardState> states_;
    std::optional<PendingLoad> pending_;
    int generation_ = 0;
    // Stopped when the model goes: a load resuming after that touches nothing.
    TaskScope lifetime_;
};

} // namespace tavlin
