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
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <optional>

namespace tavlin::kit {

namespace {

constexpr int windowMargin = 24;

// The height `content` needs at `width` before a row of it is squeezed below its text.
int leastHeight(const QWidget* content, int width) {
    const QLayout* layout = content->layout();
    int least = content->minimumSizeHint().height();
    if (layout)
        least = layout->hasHeightForWidth() ? layout->totalMinimumHeightForWidth(width)
                                            : layout->totalMinimumSize().height();
    else if (content->hasHeightForWidth())
        least = content->heightForWidth(width);
    return std::max(least, content->minimumHeight());
}

// The height `content` asks for at `width`: what it wraps to there, or what it says it would like.
int naturalHeight(const QWidget* content, int width) {
    const int wrapped = content->hasHeightForWidth() ? content->heightForWidth(width) : 0;
    return std::max({wrapped, content->sizeHint().height(), leastHeight(content, width)});
}

// Holds a sheet's content: it fills the room it is given, and where that is less than its rows need,
// each row keeps its own height and the content scrolls.
class SheetScroll final : public QScrollArea {
public:
    explicit SheetScroll(QWidget* content) {
        setObjectName(QStringLiteral("sheetScroll"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(false);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        viewport()->setAutoFillBackground(false);
        setWidget(content);
        content->setAutoFillBackground(false);
        content->installEventFilter(this);
    }

    QWidget* content() const { return widget(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, &SheetScroll::fit, Qt::QueuedConnection);
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // Whether the bar is needed is settled on the full width first, so that showing it never makes the
    // content lower again and the two never take turns.
    void fit() {
        QWidget* shown = widget();
        if (!shown)
            return;
        const int room = height();
        int width = this->width();
        const bool scrolls = leastHeight(shown, width) > room;
        if (scrolls)
            width -= verticalScrollBar()->sizeHint().width();
        setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        shown->resize(width, std::max(room, leastHeight(shown, width)));
    }
};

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
    scroll_ = new SheetScroll(content);
    panel_ = Panel{{.cornerRadius = 14, .padding = Insets::all(20)}, View(scroll_)}.build();
    panel_->setParent(this);
    window->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    place();
    show();
    raise();
    // Where the content points its focus (a search field, an alert's default button), else the first
    // control Tab reaches, so that the keys act on the sheet at once.
    if (content->focusProxy())
        content->setFocus(Qt::TabFocusReason);
    else if (QWidget* first = firstControl())
        first->setFocus(Qt::TabFocusReason);
    else
        setFocus();
}

QWidget* Sheet::firstControl() const {
    for (QWidget* candidate = panel_->nextInFocusChain(); candidate && panel_->isAncestorOf(candidate);
         candidate = candidate->nextInFocusChain())
        if (takesTab(candidate))
            return candidate;
    return nullptr;
}

bool Sheet::takesTab(const QWidget* candidate) const {
    return panel_->isAncestorOf(candidate) && candidate->isVisibleTo(panel_) && candidate->isEnabled() &&
           (candidate->focusPolicy() & Qt::TabFocus);
}

void Sheet::close() {
    parentWidget()->removeEventFilter(this);
    // The focus goes back where it was before hiding the sheet can pass it on to the window's next control
    // (the next key would act on that); where there was none, the window keeps it.
    if (previousFocus_ && previousFocus_->isVisible())
        previousFocus_->setFocus(Qt::OtherFocusReason);
    else if (const QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        parentWidget()->setFocus(Qt::OtherFocusReason);
    hide();
    Q_EMIT closed();
    deleteLater();
}

void Sheet::place() {
    const QWidget* window = parentWidget();
    setGeometry(window->rect());
    // Within the margins where the window has room; a content's minimum width takes the margins as well.
    // A content taller than the room takes the margins where the whole of it then fits, and otherwise
    // scrolls inside the panel, keeping them.
    const QWidget* content = scroll_->widget();
    const QMargins frame = panel_->layout()->contentsMargins();
    const int leastWidth =
        std::min(content->minimumSizeHint().width() + frame.left() + frame.right(), window->width());
    const int width = std::min(options_.width, std::max({0, window->width() - 2 * windowMargin, leastWidth}));
    const int inner = width - frame.left() - frame.right();
    const int room = std::max(0, window->height() - 2 * windowMargin);
    const int natural = naturalHeight(content, inner) + frame.top() + frame.bottom();
    const int least = leastHeight(content, inner) + frame.top() + frame.bottom();
    int height = natural;
    if (natural > window->height())
        height = least > room && least <= window->height() ? least : room;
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
        if (takesTab(candidate)) {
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

namespace {

// Return presses the last normal button, else the cancel button; never a destructive one.
std::optional<std::size_t> defaultAction(const std::vector<AlertAction>& actions) {
    for (const AlertRole role : {AlertRole::normal, AlertRole::cancel})
        for (std::size_t index = actions.size(); index-- > 0;)
            if (actions[index].role == role)
                return index;
    return std::nullopt;
}

} // namespace

Sheet* Alert::present(QWidget* anchor, QString title, QString message, std::vector<AlertAction> actions) {
    std::vector<View> buttons{Stretch{}};
    auto sheet = std::make_shared<QPointer<Sheet>>();
    const std::optional<std::size_t> chosen = defaultAction(actions);
    QWidget* defaultButton = nullptr;
    for (std::size_t index = 0; index < actions.size(); ++index) {
        AlertAction& choice = actions[index];
        const ButtonKind kind = choice.role == AlertRole::cancel        ? ButtonKind::secondary
                                : choice.role == AlertRole::destructive ? ButtonKind::destructive
                                                                        : ButtonKind::prominent;
        QWidget* button = Button{choice.title,
                                 [sheet, act = std::move(choice.action)] {
                                     if (*sheet)
                                         (*sheet)->close();
                                     if (act)
                                         act();
                                 },
                                 kind}
                              .build();
        if (chosen == index)
            defaultButton = button;
        buttons.emplace_back(button);
    }
    QWidget* body = Column{{.spacing = 8},
                           Text{std::move(title), Font::headline},
                           Text{std::move(message), Font::callout, Color::textSecondary},
                           Spacer{8},
                           Row{{.spacing = 8, .align = Align::center}, std::move(buttons)}}
                        .build();
    body->setFocusProxy(defaultButton);
    *sheet = Sheet::present(anchor, {.width = 420, .name = QStringLiteral("alert")}, View(body));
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
