// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Sheet.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tavlin::kit {

namespace {

constexpr int windowMargin = 24;

} // namespace

Sheet* Sheet::present(QWidget* anchor, SheetOptions options, View content) {
    if (!anchor)
        return nullptr;
    return new Sheet(anchor->window(), std::move(options), content.build());
}

Sheet::Sheet(QWidget* window, SheetOptions options, QWidget* content)
    : QWidget(window)
    , options_(std::move(options))
    , previousFocus_(QApplication::focusWidget()) {
    setObjectName(options_.name.isEmpty() ? QStringLiteral("sheet") : options_.name);
    panel_ = Panel{{.cornerRadius = 14, .padding = Insets::all(20)}, View(content)}.build();
    panel_->setParent(this);
    window->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    place();
    show();
    raise();
    if (QWidget* first = panel_->nextInFocusChain(); first && panel_->isAncestorOf(first))
        first->setFocus(Qt::TabFocusReason);
    else
        setFocus();
}

void Sheet::close() {
    parentWidget()->removeEventFilter(this);
    hide();
    if (previousFocus_)
        previousFocus_->setFocus();
    Q_EMIT closed();
    deleteLater();
}

void Sheet::place() {
    const QWidget* window = parentWidget();
    setGeometry(window->rect());
    const int width = std::min(options_.width, std::max(0, window->width() - 2 * windowMargin));
    const int height =
        std::min(panel_->hasHeightForWidth() ? panel_->heightForWidth(width) : panel_->sizeHint().height(),
                 std::max(0, window->height() - 2 * windowMargin));
    panel_->setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width, height);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, appearanceOf(this) == Appearance::dark ? 130 : 70));
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Sheet::focusNextPrevChild(bool next) {
    // Tab cycles through the sheet's own controls.
    QWidget* current = QApplication::focusWidget();
    QWidget* candidate = current ? current : panel_;
    for (int guard = 0; guard < 1000; ++guard) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == current)
            break;
        if (panel_->isAncestorOf(candidate) && candidate->isVisibleTo(panel_) && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Sheet::mousePressEvent(QMouseEvent* event) {
    // The dimmed window does not take clicks while the sheet is up.
    event->accept();
}

Sheet* Alert::present(QWidget* anchor, QString title, QString message, std::vector<AlertAction> actions) {
    std::vector<View> buttons{Stretch{}};
    auto sheet = std::make_shared<QPointer<Sheet>>();
    for (AlertAction& choice : actions) {
        const ButtonKind kind = choice.role == AlertRole::cancel        ? ButtonKind::secondary
                                : choice.role == AlertRole::destructive ? ButtonKind::destructive
                                                                        : ButtonKind::prominent;
        buttons.emplace_back(Button{choice.title,
                                    [sheet, act = std::move(choice.action)] {
                                        if (*sheet)
                                            (*sheet)->close();
                                        if (act)
                                            act();
                                    },
                                    kind});
    }
    *sheet = Sheet::present(anchor, {.width = 420, .name = QStringLiteral("alert")},
                            Column{{.spacing = 8},
                                   Text{std::move(title), Font::headline},
                                   Text{std::move(message), Font::callout, Color::textSecondary},
                                   Spacer{8},
                                   Row{{.spacing = 8, .align = Align::center}, std::move(buttons)}});
    return *sheet;
}

QWidget* SheetTitleBar::build() const {
    return Row{{.spacing = 8, .align = Align::center, .padding = padding},
               Text{title, Font::detailTitle, Color::textPrimary}.lines(1),
               Stretch{},
               Button{localized("Done"), onDone, ButtonKind::plain}.name(doneName)}
        .build();
}

void setSheetPage(QWidget& page, QWidget* titleBar, QWidget* content) {
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addWidget(content, 1);
}

} // namespace tavlin::kit
