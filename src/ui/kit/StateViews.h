// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How a screen shows that it is loading, has nothing to show, or failed, the same everywhere.
//
//   LoadingStateView{localized("Loading charts…")}
//   EmptyStateView{localized("No favorites yet"), localized("Star an app to keep it here."), "star"}
//   ErrorStateView{state.message(), [=] { model.reload(); }}
//
// Titles and messages arrive already in the interface language; the error's own title and button are
// looked up here.

#include "graphics/Symbol.h"
#include "ui/kit/LoadState.h"
#include "ui/kit/View.h"

#include <QWidget>

namespace tavlin::kit {

// An indeterminate progress ring. It animates only while shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    explicit Spinner(int edge = 28, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {edge_, edge_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int edge_;
    int angle_ = 0;
    class QTimer* timer_;
};

struct LoadingStateView {
    QString title;
    QWidget* build() const;
};

struct EmptyStateView {
    QString title;
    QString message;
    Symbol systemImage;
    QWidget* build() const;
};

struct ErrorStateView {
    QString message;
    std::function<void()> retry;
    QWidget* build() const;
};

} // namespace tavlin::kit
