// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// TableRepaint: one full repaint of the rankings table (200 painted rows with icon tiles, badges, chips
// and sparklines) after scrolling by a row. Floor: a stock text-only table view of the same size and rows.
#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "ui/rankings/RankingsWorkspace.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times how long a table takes to paint into an image as its scroll bar moves, once for the
// workspace's own table and once for a plain QTableView. Both get their rows from chart() and run
// the same loop in repaintWhileScrolling(), so the timed difference comes from the tables
// themselves. Building the models, showing the tables and allocating the image happen before the
// loop and are not timed.
constexpr int rows = 200;
const QSize tableSize(1180, 640);

// Each value follows from the row index alone, so both benchmarks and repeated runs see the same
// 200 rows.
tavlin::RankingsTableInput chart() {
    tavlin::RankingsTableInput input;
    for (int i = 1; i <= rows; ++i) {
        tavlin::RankingApp app;
        app.appId = QString::number(100000 + i);
        app.rank = i;
        app.name = QStringLiteral("Invented App %1 - Notes & Lists").arg(i);
        app.developer = QStringLiteral("Studio %1").arg(i);
        app.category = QStringLiteral("Productivity");
        // i % 15 gives 0 to 14, so ratings run from 3.5 to 4.9: row 14 gets 4.9 and row 15 starts
        // again at 3.5.
        app.averageRating = 3.5 + (i % 15) / 10.0;
        app.ratingCount = i * 137;
        app.version = QStringLiteral("2.%1.0").arg(i % 9);
        tavlin::RankChange change;
        change.app = app;
        // Spreads the changes over -3 to 3: row 6 gets 3, row 7 gets -3, row 10 gets 0.
        change.delta = (i % 7) - 3;
        change.isNewEntry = i % 11 == 0;
        input.changes.insert(app.appId, change);
        input.history.insert(app.appId, {i + 3, i + 1, i + 4, i - 1, i + 2, i, std::int64_t(i)});
        // Favourites are keyed by number, the changes and history by the same number as text.
        // Every fifth row gives 40 favourites.
        if (i % 5 == 0)
            input.favoriteIds.insert(100000 + i);
        // Moved last, because the lines above still read app.appId.
        input.apps.push_back(std::move(app));
    }
    return input;
}

void repaintWhileScrolling(QAbstractScrollArea& area, QImage& frame, benchmark::State& state) {
    QScrollBar* bar = area.verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // The max() keeps the remainder from dividing by zero when everything fits and the maximum
        // is 0. With a maximum of 1000, step 20 gives 960 and step 21 wraps to 8.
        bar->setValue((++step * 48) % std::max(1, bar->maximum()));
        // render() paints at once instead of waiting for the event loop, so the whole cost falls
        // inside the timed pass.
        area.viewport()->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void tableRepaint(benchmark::State& state) {
    // Declared first and so destroyed last: the folder outlasts the writer and the icon cache that
    // use it.
    QTemporaryDir dir;
    tavlin::StorageStatus storage;
    tavlin::FileWriter writer(storage);
    tavlin::AppIconCache icons(dir.filePath(QStringLiteral("AppIcons")), writer);
    tavlin::HttpClient http;
    tavlin::ImageMemoryCache images(http, icons);
    tavlin::RankingsWorkspace workspace(images);
    workspace.setInput(chart());
    QTableView& table = workspace.table();
    // Without a parent the table is a window of its own, free of any layout that would override
    // the fixed size. setParent() also hides a widget, hence the show() below.
    table.setParent(nullptr);
    table.resize(tableSize);
    table.show();
    QImage frame(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    repaintWhileScrolling(table, frame, state);
    table.hide();
    table.setParent(&workspace);
}

void stockTableFloor(benchmark::State& state) {
    const tavlin::RankingsTableInput input = chart();
    QStandardItemModel model(rows, tavlin::RankingsColumns::count);
    for (int row = 0; row < rows; ++row) {
        const tavlin::RankingApp& app = input.apps[std::size_t(row)];
        // The loop below indexes this array by column, so RankingsColumns::count must not exceed
        // its seven entries. The two dereferences rely on chart() setting a version and a rating
        // in each row.
        const QString cells[] = {QStringLiteral("#%1").arg(app.rank),
                                 app.name,
                                 app.category,
                                 QStringLiteral("–"),
                                 *app.version,
                                 QString::number(*app.averageRating, 'f', 1),
                                 QStringLiteral("★")};
        for (int column = 0; column < tavlin::RankingsColumns::count; ++column)
            model.setItem(row, column, new QStandardItem(cells[column]));
    }
    // Declared after the model, which it does not own, so the view goes first.
    QTableView table;
    table.setModel(&model);
    table.verticalHeader()->setDefaultSectionSize(48);
    table.resize(tableSize);
    table.show();
    QImage frame(table.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    repaintWhileScrolling(table, frame, state);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("TableRepaint", tableRepaint)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("TableRepaint/floor", stockTableFloor)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
