// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The lazy column: a long list builds only what is near the view, a few rows a turn, and the rest as the
// reader scrolls.
#include "ui/kit/LazyColumn.h"

#include "tests/support/RunTask.h"
#include "ui/kit/ScrollPage.h"

#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::kit;

// Compares calls to the row factory with the column's own count at three points: just built, shown
// with events drained, and scrolled to the end. Building alone makes one turn's rows; the event
// loop must run for more.
TEST(LazyColumn, TwoHundredRowsBuildAsTheyComeIntoView) {
    int made = 0;
    QWidget* page = ScrollPage{
        {.name = QStringLiteral("page")},
        LazyColumn{{.spacing = 4, .name = QStringLiteral("rows")}, 200, [&](std::size_t) {
                       ++made;
                       auto* row = new QWidget;
                       row->setFixedHeight(40);
                       return View(row);
                   }}}.build();
    auto* rows = page->findChild<LazyView*>(QStringLiteral("rows"));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->built(), LazyView::itemsPerTurn) << "the first page is built over several turns";
    page->resize(400, 300);
    page->show();
    test::drainEvents();
    EXPECT_GE(rows->built(), LazyView::pageSize) << "the first page ends whole";
    // At 44 pixels a row with spacing, a 300-pixel view shows about seven, so 60 leaves wide room
    // for building ahead.
    EXPECT_LT(rows->built(), 60u) << "only the rows near the view";
    EXPECT_EQ(std::size_t(made), rows->built());

    auto* bar = static_cast<QScrollArea*>(page)->verticalScrollBar();
    // New rows can move the maximum, so it is read again each round; the cap of 100 ends the loop
    // if building stalls.
    for (int round = 0; round < 100 && rows->built() < 200; ++round) {
        bar->setValue(bar->maximum());
        test::drainEvents();
    }
    EXPECT_EQ(rows->built(), 200u);
    EXPECT_EQ(made, 200);
    delete page;
}
