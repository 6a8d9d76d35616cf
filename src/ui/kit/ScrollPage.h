// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A screen's scrolling page: a column on the canvas, centred with a maximum width, scrolling vertically
// only. However wide its content asks to be, the page never widens the window.
//
//   ScrollPage{{.name = "rankingsPage"}, PageHeader{...}, Card{...}, AdaptiveGrid{...}}

#include "ui/kit/Stack.h"

#include <QScrollArea>

namespace tavlin::kit {

struct PageOptions {
    int maxWidth = 1120;
    Insets padding = Insets::symmetric(24, 20);
    int spacing = 16;
    QString name = {};
};

class ScrollPageView : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollPageView(QWidget* content, QWidget* parent = nullptr);
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    // Tab brings the next control into view; a control that is hidden while it has the focus passes the
    // focus on as well, and the page stays where it is.
    bool focusNextPrevChild(bool next) override;
};

class ScrollPage {
public:
    template <class... Children>
    ScrollPage(PageOptions options, Children... children)
        : options_(std::move(options))
        , children_{View(children)...} {}
    ScrollPage(PageOptions options, std::vector<View> children)
        : options_(std::move(options))
        , children_(std::move(children)) {}
    QWidget* build() const;

private:
    PageOptions options_;
    std::vector<View> children_;
};

} // namespace tavlin::kit
