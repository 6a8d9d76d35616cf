// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Pages pushed over a root page, with a way back (Alt+Left or Escape, or the back button a page shows). A
// page that is popped is destroyed by deferred deletion.

#include <QPointer>
#include <QWidget>
#include <vector>

class QAction;
class QStackedLayout;

namespace tavlin::kit {

class NavigationStack : public QWidget {
    Q_OBJECT
public:
    explicit NavigationStack(QWidget* root, QWidget* parent = nullptr);
    void push(QWidget* page);
    // Back by one page, the focus back on the control that had it when the page was pushed; the root
    // stays.
    void pop();
    int depth() const;
    QWidget* top() const;

Q_SIGNALS:
    void depthChanged(int depth);

private:
    QStackedLayout* pages_;
    QAction* back_;
    std::vector<QPointer<QWidget>> openers_; // the focus before each pushed page, in order
};

} // namespace tavlin::kit
