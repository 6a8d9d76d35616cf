#pragma once
// An adaptive grid that builds its cards as they come near the visible part of the scroll area it sits
// in: the first page at once, the next whenever the reader scrolls close to the end of what is built.

#include "ui/kit/View.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QScrollArea;

namespace tavlin {

class DailyRadarLazyGrid : public QWidget {
    Q_OBJECT
public:
    using MakeCell = std::function<QWidget*(std::size_t index)>;
    static constexpr std::size_t pageSize = 12; // whole lines at one to four columns
    // How close to the end of the built cells, in pixels, the next page is built.
    static constexpr int lookahead = 600;

    DailyRadarLazyGrid(int minimumColumn, int spacing, std::size_t count, MakeCell makeCell,
                       QWidget* parent = nullptr);
    std::size_t count() const { return count_; }
    std::size_t built() const { return built_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPage();
    void followScrollArea();
    void buildIfNearEnd();

    std::size_t count_;
    MakeCell makeCell_;
    std::size_t built_ = 0;
    QPointer<QScrollArea> scrollArea_;
};

} // namespace tavlin
