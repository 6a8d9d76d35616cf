// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesListModel.h"

#include "tests/ui/DesktopFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace tavlin;

namespace {

FavoritesRow row(std::int64_t recordId, std::optional<RankSnapshot> snapshot = std::nullopt,
                 bool refreshing = false) {
    FavoriteApp favorite;
    favorite.recordId = recordId;
    favorite.appId = 1000 + recordId;
    favorite.name = QStringLiteral("App %1").arg(recordId);
    favorite.regionCode = QStringLiteral("us");
    return {favorite, *StoreRegion::of(QStringLiteral("us")), snapshot, refreshing};
}

std::vector<int> changedRows(const QSignalSpy& spy) {
    std::vector<int> rows;
    for (const QList<QVariant>& signal : spy)
        rows.push_back(signal.at(0).toModelIndex().row());
    return rows;
}

} // namespace

// A list of hundreds of favourites must not be built again when a refresh starts or a reading comes in.
TEST(FavoritesListModel, ReadingsAndTheRefreshFlagRepaintOnlyTheRowsTheyChange) {
    test::TestDesktop desktop;
    FavoritesListModel model(desktop.images);
    // Every change the test makes is checked against the rules of an item model.
    QAbstractItemModelTester modelRules(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    RankSnapshot ranked;
    ranked.overallRank = 4;
    model.setRows({row(1), row(2, ranked), row(3)});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // The refresh starts: only the rows without a reading start waiting.
    model.setRows({row(1, {}, true), row(2, ranked, true), row(3, {}, true)});
    EXPECT_EQ(changedRows(changes), (std::vector<int>{0, 2}));
    EXPECT_TRUE(model.hasWaitingRows());

    // One reading arrives, then the same state again.
    changes.clear();
    model.setRows({row(1, ranked, true), row(2, ranked, true), row(3, {}, true)});
    model.setRows({row(1, ranked, true), row(2, ranked, true), row(3, {}, true)});
    EXPECT_EQ(changedRows(changes), (std::vector<int>{0}));
    EXPECT_EQ(model.data(model.index(0), Qt::AccessibleTextRole).toString(),
              QStringLiteral("App 1, 🇺🇸 US, Overall #4"));
    EXPECT_EQ(resets.size(), 0);

    // Another favourite is a new list.
    model.setRows({row(4), row(1, ranked), row(2, ranked), row(3)});
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(0), FavoritesListModel::identityKeyRole).toString(),
              QStringLiteral("1004-us"));
}
