// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A screen's scrolling page: a column on the canvas, centred with a maximum width, scrolling vertically
// only. However wide its content asks to be, the page never widens the window.
//
//   ScrollPage{{.name = "rankingsPage"}, PageHeader{...}, Card{...}, AdaptiveGrid{...}}

#include "ui/kit/Stack.h"

#include <QScrollArea>
#include <optional>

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
    // Scrolls to `position` and keeps the page there while a part of it goes and what follows fills in:
    // the part below moves up into the gap instead of the page moving up to its new end. The page stays
    // tall enough for the place shown until its content is that tall by itself; scrolling up gives back
    // what is left.
    void holdAt(int position);

protected:
    // Tab brings the next control into view; a control that is hidden while it has the focus passes the
    // focus on as well, and the page stays where it is.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshHold();
    void releaseHold();

    std::optional<int> heldHeight_; // the content's height that keeps the place shown
    int ownMinimum_ = 0;            // the content's own minimum height, given back with the hold
    QMetaObject::Connection scrolled_;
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
