// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankingsTableModel.h"

#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RankingCells.h"
#include "ui/shared/RemoteImageLoader.h"

namespace tavlin {
namespace {

// Serves one chart's apps to the table from a single input value that is replaced as a whole.
// `setInput` compares the new value with the old one and announces the smallest change that covers
// the difference: nothing, changed data or a full reset. The accessors index straight into that
// input, so rows must come from the current model state, and the references and pointers they
// return last only until the next input. Icons are kept apart from it, in loaders keyed by artwork
// address, so they outlive a change of chart.
constexpr qreal wideTable = 880;
constexpr qreal ratedTable = 520;
// Lets `history` return a reference for an app without a history; a local empty vector would be
// gone by the time the caller read it.
const std::vector<std::int64_t> noHistory;

} // namespace

// Both limits are inclusive. At 700 the rating is shown with the rank, application and favourite
// columns, while category, trend and version are left out.
bool RankingsColumns::shown(RankingsColumn column, qreal tableWidth) {
    switch (column) {
    case RankingsColumn::category:
    case RankingsColumn::trend:
    case RankingsColumn::version:
        return tableWidth >= wideTable;
    case RankingsColumn::rating:
        return tableWidth >= ratedTable;
    case RankingsColumn::rank:
    case RankingsColumn::application:
    case RankingsColumn::favorite:
        return true;
    case RankingsColumn::count:
        break;
    }
    return false;
}

RankingsTableModel::RankingsTableModel(ImageMemoryCache& images, QObject* parent)
    : QAbstractTableModel(parent)
    , images_(images) {}

RankingsTableModel::~RankingsTableModel() = default;

void RankingsTableModel::setInput(RankingsTableInput input) {
    if (input == input_)
        return;
    // The same ids in the same order count as the same rows, even when ranks, names or favourites
    // differ. A view can then keep its selection and scroll position, which a reset would lose.
    const bool sameRows =
        input.apps.size() == input_.apps.size() &&
        std::equal(input.apps.begin(), input.apps.end(), input_.apps.begin(),
                   [](const RankingApp& a, const RankingApp& b) { return a.appId == b.appId; });
    // Taken, like the names below, before `input` is moved from and `input_` is overwritten.
    const bool sameHeader = input.showsReleaseDate == input_.showsReleaseDate;
    std::vector<QString> names;
    names.reserve(input.apps.size());
    for (const RankingApp& app : input.apps)
        names.push_back(AppNameFormatter::displayName(app.name));
    if (sameRows) {
        input_ = std::move(input);
        // Must always be replaced together with `input_`: `displayName` uses the row number of
        // `apps` as its index here.
        displayNames_ = std::move(names);
        // Without rows there is no valid last index to report.
        if (!input_.apps.empty())
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    } else {
        // Both members change between the two calls, so a view never sees new rows with old names.
        beginResetModel();
        input_ = std::move(input);
        displayNames_ = std::move(names);
        endResetModel();
    }
    // Section 0 alone, since the rank column's title is the only one that depends on the input.
    if (!sameHeader)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

// A linear search that returns the first match, or no value when the app isn't in the chart.
std::optional<int> RankingsTableModel::rowOf(const QString& appId) const {
    for (std::size_t row = 0; row < input_.apps.size(); ++row)
        if (input_.apps[row].appId == appId)
            return int(row);
    return std::nullopt;
}

// Null when no movement is known for the app, which is not the same as a change with a delta of
// zero.
const RankChange* RankingsTableModel::change(int row) const {
    const auto found = input_.changes.constFind(app(row).appId);
    return found == input_.changes.cend() ? nullptr : &*found;
}

const std::vector<std::int64_t>& RankingsTableModel::history(int row) const {
    const auto found = input_.history.constFind(app(row).appId);
    return found == input_.history.cend() ? noHistory : *found;
}

bool RankingsTableModel::isFavorite(int row) const {
    return tavlin::isFavorite(app(row), input_.favoriteIds);
}

// The first request for an address creates its loader, and later ones return what that loader
// holds. `pixels` therefore counts only on the first request; a later one with another size
// doesn't load again.
QImage RankingsTableModel::icon(int row, qreal pixels) {
    const QString address = app(row).artworkURLString;
    auto found = icons_.find(address);
    if (found == icons_.end()) {
        auto* loader = new RemoteImageLoader(images_, this);
        // Captures the address, not the row, because the chart may change while the image loads.
        // If the app moved from row 4 to row 2 meanwhile, row 2 is repainted; if it left the
        // chart, nothing is announced.
        connect(loader, &RemoteImageLoader::changed, this, [this, address] {
            if (const auto row =
                    std::find_if(input_.apps.begin(), input_.apps.end(),
                                 [&](const RankingApp& a) { return a.artworkURLString == address; });
                row != input_.apps.end()) {
                const QModelIndex cell =
                    index(int(row - input_.apps.begin()), int(RankingsColumn::application));
                Q_EMIT dataChanged(cell, cell, {Qt::DecorationRole});
            }
        });
        // Connected and stored before loading starts, so even a signal sent from within `load` is
        // heard and finds the loader in place.
        found = icons_.insert(address, loader);
        loader->load(artworkUrl(address), {}, pixels);
    }
    return (*found)->image();
}

// Also false when the icon hasn't been asked for yet, since no loader exists then.
bool RankingsTableModel::iconFailed(int row) const {
    const auto found = icons_.constFind(app(row).artworkURLString);
    return found != icons_.cend() && (*found)->failed();
}

// Zero below a valid parent, as Qt expects of a table, whose cells have no children.
int RankingsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(input_.apps.size());
}

int RankingsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RankingsColumns::count;
}

QString RankingsTableModel::cellText(int row, RankingsColumn column) const {
    const RankingApp& shown = app(row);
    switch (column) {
    case RankingsColumn::rank:
        return input_.showsReleaseDate ? releaseDateText(shown.releaseDate) : rankText(shown.rank);
    case RankingsColumn::application:
        return displayName(row);
    case RankingsColumn::category:
        return categoryText(shown);
    // The trend is only painted, so it has no text to offer.
    case RankingsColumn::trend:
        return {};
    case RankingsColumn::version:
        return shown.version.value_or(QStringLiteral("–"));
    case RankingsColumn::rating:
        return ratingCell(shown).value;
    case RankingsColumn::favorite:
        // Names what a click would do, not the present state: a favourite reads "Remove".
        return isFavorite(row) ? localized("Remove") : localized("Favorite");
    case RankingsColumn::count:
        break;
    }
    return {};
}

QVariant RankingsTableModel::data(const QModelIndex& index, int role) const {
    // The accessors behind `cellText` don't check their row, so a stale index has to be stopped
    // here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = RankingsColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), column);
    case Qt::ToolTipRole:
        // The star is the one cell with text that is painted purely as a symbol, so its text is
        // offered as a tooltip.
        if (column == RankingsColumn::favorite)
            return cellText(index.row(), column);
        return {};
    default:
        return {};
    }
}

QVariant RankingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (RankingsColumn(section)) {
    case RankingsColumn::rank:
        return QString(input_.showsReleaseDate ? localized("Release") : localized("Rank"));
    case RankingsColumn::application:
        return QString(localized("Application"));
    case RankingsColumn::category:
        return QString(localized("Category"));
    case RankingsColumn::trend:
        return QString(localized("7-Day Trend"));
    case RankingsColumn::version:
        return QString(localized("Version"));
    case RankingsColumn::rating:
        return QString(localized("Rating"));
    case RankingsColumn::favorite:
        return QString();
    case RankingsColumn::count:
        break;
    }
    return {};
}

} // namespace tavlin
