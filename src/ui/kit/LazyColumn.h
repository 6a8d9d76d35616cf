#pragma once
// A column of many rows that builds them only as they come near the visible part of the scroll area it
// sits in: the first page at once, the next whenever the reader scrolls close to the end of what is built.
// For rows that hold live controls (a translatable review); plain painted rows belong in a list view.
//
//   LazyColumn{{.spacing = 8}, reviews.size(), [=](std::size_t i) { return reviewCard(reviews[i]); }}

#include "ui/kit/Stack.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace tavlin::kit {

class LazyColumnView : public QWidget {
    Q_OBJECT
public:
    using MakeRow = std::function<View(std::size_t index)>;
    static constexpr std::size_t pageSize = 12;
    // How close to the end of the built rows, in pixels, the next page is built.
    static constexpr int lookahead = 600;

    LazyColumnView(int spacing, std::size_t count, MakeRow makeRow, QWidget* parent = nullptr);
    std::size_t count() const { return count_; }
    std::size_t built() const { return built_; }
    // Builds rows up to `index` (for a jump to a row), or all of them.
    void buildThrough(std::size_t index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPage();
    void followScrollArea();
    void buildIfNearEnd();

    std::size_t count_;
    MakeRow makeRow_;
    QVBoxLayout* layout_;
    std::size_t built_ = 0;
    QPointer<QScrollArea> scrollArea_;
};

struct LazyColumnOptions {
    int spacing = 8;
    QString name = {};
};

class LazyColumn {
public:
    LazyColumn(LazyColumnOptions options, std::size_t count, LazyColumnView::MakeRow makeRow)
        : options_(std::move(options))
        , count_(count)
        , makeRow_(std::move(makeRow)) {}
    QWidget* build() const;

private:
    LazyColumnOptions options_;
    std::size_t count_;
    LazyColumnView::MakeRow makeRow_;
};

} // namespace tavlin::kit
