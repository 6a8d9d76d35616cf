// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A sheet over the window and an alert, both inside the window: the rest is dimmed, Tab stays inside,
// Escape closes. A content taller than the room scrolls inside the panel, each row at its own height.
// Nothing waits for them; their buttons act.
//
//   Sheet::present(this, {.width = 560}, Column{...});
//   Alert::present(this, localized("Delete report?"), detail,
//                  {{localized("Cancel"), AlertRole::cancel}, {localized("Delete"), AlertRole::destructive,
//                  remove}});

#include "ui/kit/Stack.h"
#include "ui/kit/View.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollArea;

namespace tavlin::kit {

struct SheetOptions {
    int width = 520;
    QString name = {};
};

class Sheet : public QWidget {
    Q_OBJECT
public:
    // Shows `content` over the window of `anchor`.
    static Sheet* present(QWidget* anchor, SheetOptions options, View content);
    void close();
    QWidget* panel() const { return panel_; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Sheet(QWidget* window, SheetOptions options, QWidget* content);
    void place();
    QWidget* firstControl() const;
    bool takesTab(const QWidget* candidate) const;

    SheetOptions options_;
    QScrollArea* scroll_;
    QWidget* panel_;
    QPointer<QWidget> previousFocus_;
};

// The top of a sheet's page: its title and a Done button.
struct SheetTitleBar {
    QString title;
    std::function<void()> onDone;
    QString doneName = {};
    Insets padding = {16, 16, 8, 16};
    QWidget* build() const;
};

// Lays a sheet's page out as a title bar above its scrolling content.
void setSheetPage(QWidget& page, QWidget* titleBar, QWidget* content);

enum class AlertRole { normal, cancel, destructive };

struct AlertAction {
    QString title;
    AlertRole role = AlertRole::normal;
    std::function<void()> action = {};
};

class Alert {
public:
    static Sheet* present(QWidget* anchor, QString title, QString message, std::vector<AlertAction> actions);
};

} // namespace tavlin::kit
