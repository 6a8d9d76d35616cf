// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Many rows or cards that are built only as they come near the visible part of the scroll area they sit
// in: the first page at once, the next whenever the reader scrolls close to the end of what is built.
// A page is built a few items a turn (see FramePaced.h), so that a page of heavy cards shows line by line
// instead of holding the window for all of them.
// For items that hold live controls (a translatable review); plain painted rows belong in a list view.
//
//   LazyColumn{{.spacing = 8}, reviews.size(), [=](std::size_t i) { return reviewCard(reviews[i]); }}
//   new LazyView(new AdaptiveGridLayout(280, 12), cards.size(), makeCard)

#include "ui/kit/Stack.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLayout;
class QScrollArea;

namespace tavlin::kit {

class LazyView : public QWidget {
    Q_OBJECT
public:
    using MakeItem = std::function<View(std::size_t index)>;
    static constexpr std::size_t pageSize = 12; // whole lines at one to four columns
    // How close to the end of the built items, in pixels, the next page is built.
    static constexpr int lookahead = 600;
    // Items built in one turn: a line at up to four columns, whose laying out takes a few milliseconds.
    static constexpr std::size_t itemsPerTurn = 4;
    // ...or fewer, when heavy cards take this long before the line is full.
    static constexpr qint64 turnBudgetMs = 8;

    // The view takes `layout` over and adds the items to it in order.
    LazyView(QLayout* layout, std::size_t count, MakeItem makeItem, QWidget* parent = nullptr);
    std::size_t count() const { return count_; }
    std::size_t built() const { return built_; }
    // Builds items up to `index` (for a jump to an item), or all of them.
    void buildThrough(std::size_t index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildItem();
    void buildPage();
    void buildPartOfPage();
    void followScrollArea();
    void buildIfNearEnd();

    std::size_t count_;
    MakeItem makeItem_;
    std::size_t built_ = 0;
    std::size_t pageEnd_ = 0; // the page under way is built while `built_` is below this
    bool partQueued_ = false;
    QPointer<QScrollArea> scrollArea_;
};

struct LazyColumnOptions {
    int spacing = 8;
    QString name = {};
};

class LazyColumn {
public:
    LazyColumn(LazyColumnOptions options, std::size_t count, LazyView::MakeItem makeRow)
        : options_(std::move(options))
        , count_(count)
        , makeRow_(std::move(makeRow)) {}
    QWidget* build() const;

private:
    LazyColumnOptions options_;
    std::size_t count_;
    LazyView::MakeItem makeRow_;
};

} // namespace tavlin::kit
