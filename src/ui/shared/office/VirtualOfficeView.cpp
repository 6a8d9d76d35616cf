// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/VirtualOfficeView.h"

#include "language/Localized.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "ui/shared/office/OfficeAgentBadgeCard.h"
#include "ui/shared/office/OfficeChatterCard.h"
#include "ui/shared/office/OfficeChip.h"
#include "ui/shared/office/OfficePixelCanvas.h"
#include "ui/shared/office/OfficeScenePalette.h"
#include "ui/shared/office/OfficeShiftBar.h"
#include "ui/shared/office/OfficeText.h"
#include "ui/shared/office/OfficeTransition.h"
#include "ui/shared/office/PixelArt.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// Lays out the office panel and keeps its state in one place. User actions on the scene, the cards
// and the shift bar come in as signals, change a member of the view, and refresh then hands the
// whole state back to the child widgets. Height follows width throughout: the board measures scene
// and side panel, the drawer scales its content's height by how far it is open, and the view's
// column layout picks that up. Two transitions drive the folding and the side panel's fade, and
// both jump to their end when the view is hidden or motion is reduced.
constexpr int sidePanelWidth = 245;
constexpr int boardSpacing = 12;
// 303 is the narrowest scene that still gets the panel beside it: 303 + 12 + 245 = 560.
constexpr int sideBySideWidth = 303 + boardSpacing + sidePanelWidth;
constexpr int collapseTime = 220;
constexpr int selectionTime = 180;

class PixelMarkView : public QWidget {
public:
    explicit PixelMarkView(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintPixelMark(painter, QRectF(rect()), true);
    }
};

class Divider : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QColor ink = resolve(OfficeColor::ink);
        ink.setAlphaF(0.35f);
        QPainter(this).fillRect(rect(), ink);
    }
};

} // namespace

// What collapsing folds away: the divider, the board and the shift bar. Its content keeps its full height
// while the drawer's own height is `reveal` of it, so folding clips the content rather than squeezing it.
class OfficeDrawer : public QWidget {
public:
    explicit OfficeDrawer(QWidget* parent)
        : QWidget(parent)
        , content_(new QWidget(this)) {
        // Not fixed: a layout holds a fixed item to the height of its size hint, which is the height at the
        // narrowest width, and a wide office would lose its lower part.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QWidget* content() const { return content_; }
    double reveal() const { return reveal_; }
    // At 0 the drawer is hidden, so the layout gives it no room at all. updateGeometry makes the
    // layout above ask for the new height, which is what moves the fold on at each step.
    void setReveal(double reveal) {
        reveal_ = std::clamp(reveal, 0.0, 1.0);
        setVisible(reveal_ > 0);
        updateGeometry();
    }

    bool hasHeightForWidth() const override { return true; }
    // Content 400 high at a reveal of 0.5 gives 200. The content answers through its own layout,
    // which has a height for a width because the board in it has one; a plain QWidget without such
    // a layout answers -1.
    int heightForWidth(int width) const override {
        return static_cast<int>(std::lround(content_->heightForWidth(width) * reveal_));
    }
    QSize sizeHint() const override {
        const int width = content_->sizeHint().width();
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override {
        const int width = content_->minimumSizeHint().width();
        return {width, heightForWidth(width)};
    }

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool event(QEvent* event) override {
        // The content asks here when its height changes, as no layout holds it.
        if (event->type() == QEvent::LayoutRequest) {
            // The content gets its new height first, then the change is passed up so that the
            // drawer itself is resized.
            place();
            updateGeometry();
        }
        return QWidget::event(event);
    }

private:
    // The content is pinned to the top edge, so folding hides the shift bar first and the divider
    // last.
    void place() { content_->setGeometry(0, 0, width(), content_->heightForWidth(width())); }

    QWidget* content_;
    double reveal_ = 1;
};

// The scene and the side panel, side by side from 560 pixels on and stacked below.
class OfficeBoardArea : public QWidget {
public:
    // Takes the three widgets over as children and positions them by hand in arrange; no layout
    // holds them.
    OfficeBoardArea(QWidget* scene, QWidget* chatter, QWidget* badge, QWidget* parent)
        : QWidget(parent)
        , scene_(scene)
        , chatter_(chatter)
        , badge_(badge) {
        for (QWidget* child : {scene, chatter, badge})
            child->setParent(this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // Measuring and placing go through the same arrange, so the height promised to the layout is
    // the height the children are given.
    int heightForWidth(int width) const override { return arrange(width, false); }
    QSize sizeHint() const override { return {sideBySideWidth, heightForWidth(sideBySideWidth)}; }
    // At 200 the board is stacked: a scene 123 high (122.5 rounded up), the gap of 12, then the
    // panel's height.
    QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }
    // To be called after the visible card or its content has changed. The direct arrange is needed
    // because no resize event comes when the board's own size stays the same.
    void panelChanged() {
        updateGeometry();
        arrange(width(), true);
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(width(), true); }

private:
    // isVisibleTo asks whether the badge would show if the board did. The plain isVisible would be
    // false while the office is hidden or folded, and the wrong card would be measured.
    QWidget* panel() const { return badge_->isVisibleTo(this) ? badge_ : chatter_; }

    // Returns the height needed at this width and moves the children only when apply is set. At
    // 660 the scene is 660 - 12 - 245 = 403 wide and 247 high, and the taller of scene and panel
    // decides. At 400 the scene is 245 high and the panel starts at 257. Only the card returned by
    // panel() is placed; the hidden one keeps its old geometry.
    int arrange(int width, bool apply) const {
        const auto sceneHeight = [](int sceneWidth) {
            return static_cast<int>(std::lround(sceneWidth * 245.0 / 400.0));
        };
        QWidget* side = panel();
        if (width >= sideBySideWidth) {
            const int sceneWidth = width - boardSpacing - sidePanelWidth;
            const int panelHeight = side->heightForWidth(sidePanelWidth);
            if (apply) {
                scene_->setGeometry(0, 0, sceneWidth, sceneHeight(sceneWidth));
                side->setGeometry(sceneWidth + boardSpacing, 0, sidePanelWidth, panelHeight);
            }
            return std::max(sceneHeight(sceneWidth), panelHeight);
        }
        const int top = sceneHeight(width) + boardSpacing;
        const int panelHeight = side->heightForWidth(width);
        if (apply) {
            scene_->setGeometry(0, 0, width, sceneHeight(width));
            side->setGeometry(0, top, width, panelHeight);
        }
        return top + panelHeight;
    }

    QWidget* scene_;
    QWidget* chatter_;
    QWidget* badge_;
};

// Builds the header, which stays visible, and the drawer, whose parts are children of its content
// so that they fold together. The transitions and connections come after the widgets they use.
VirtualOfficeView::VirtualOfficeView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("virtualOffice"));
    setAccessibleName(localized("Virtual Office"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    const QColor ink = resolve(OfficeColor::ink);
    const QColor inkText = resolve(OfficeColor::inkText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 0, 12, 0);
    header->setSpacing(8);
    header->addWidget(new PixelMarkView(this));
    auto* live = new OfficeChip(QStringLiteral("LIVE · ") + QString::number(175),
                                {officeMonoFont(9, QFont::Black), ink, inkText, QMargins(8, 3, 8, 3)}, this);
    live->setAttribute(Qt::WA_TransparentForMouseEvents);
    live->setFocusPolicy(Qt::NoFocus);
    // The title gives way first: the live count is never cut.
    live->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(live);
    header->addSpacing(8);
    header->addStretch(1);
    const QFont titleFont = officeMonoFont(10, QFont::Black);
    auto* title = new OfficeChip(localized("TAVLIN Clones · Hunting App Opportunities 24/7"),
                                 {titleFont, Qt::transparent, ink, QMargins()}, this);
    title->setObjectName(QStringLiteral("officeTitle"));
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setFocusPolicy(Qt::NoFocus);
    // The title is served before the spaces around it, and is cut only when the header itself is short.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    header->addWidget(title);
    header->addSpacing(8);
    header->addStretch(1);
    auto* domain =
        new OfficeChip(QStringLiteral("tavlin.online"), {titleFont, Qt::transparent, ink, QMargins()}, this);
    domain->setAttribute(Qt::WA_TransparentForMouseEvents);
    domain->setFocusPolicy(Qt::NoFocus);
    domain->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    header->addWidget(domain);
    collapseButton_ = new OfficeChip(
        QString(), {officeMonoFont(10, QFont::DemiBold), ink, inkText, QMargins(8, 4, 8, 4), 6}, this);
    collapseButton_->setObjectName(QStringLiteral("officeCollapse"));
    collapseButton_->setCursor(Qt::PointingHandCursor);
    collapseButton_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(collapseButton_, &OfficeChip::clicked, this, [this] { setCollapsed(!collapsed_); });
    header->addWidget(collapseButton_);
    column->addLayout(header);

    drawer_ = new OfficeDrawer(this);
    QWidget* folded = drawer_->content();
    auto* drawerColumn = new QVBoxLayout(folded);
    drawerColumn->setContentsMargins({});
    drawerColumn->setSpacing(0);
    divider_ = new Divider(folded);
    auto* dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(16, 12, 16, 0);
    dividerRow->addWidget(divider_);
    drawerColumn->addLayout(dividerRow);

    // The room is a picture: it reads the same way in every language. The header and the side panel take
    // the window's direction.
    scene_ = new OfficePixelCanvas(folded);
    scene_->setLayoutDirection(Qt::LeftToRight);
    chatter_ = new OfficeChatterCard(folded);
    badge_ = new OfficeAgentBadgeCard(folded);
    badge_->hide();
    board_ = new OfficeBoardArea(scene_, chatter_, badge_, folded);
    auto* boardRow = new QHBoxLayout;
    boardRow->setContentsMargins(12, 12, 12, 12);
    boardRow->addWidget(board_);
    drawerColumn->addLayout(boardRow);

    shiftBar_ = new OfficeShiftBar(folded);
    shiftBar_->setLayoutDirection(Qt::LeftToRight);
    auto* shiftRow = new QHBoxLayout;
    shiftRow->setContentsMargins(12, 0, 12, 0);
    shiftRow->addWidget(shiftBar_);
    drawerColumn->addLayout(shiftRow);
    column->addWidget(drawer_);
    panelFade_ = new OfficeTransition(selectionTime, QEasingCurve::OutCubic, this);
    // The last step removes the effect instead of leaving it at full opacity, so the panel paints
    // directly again; setGraphicsEffect deletes the effect it replaces. fadingPanel_ being null
    // means that no fade is under way.
    connect(panelFade_, &OfficeTransition::advanced, this, [this](double progress) {
        if (!fadingPanel_)
            return;
        if (progress >= 1) {
            fadingPanel_->setGraphicsEffect(nullptr);
            fadingPanel_ = nullptr;
        } else if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(fadingPanel_->graphicsEffect())) {
            effect->setOpacity(progress);
        }
    });
    fold_ = new OfficeTransition(collapseTime, QEasingCurve::InOutQuad, this);
    // The target is read at every step from collapsed_. Reopened when 0.4 is still showing, the
    // drawer runs from 0.4 to 1 and stands at 0.7 at half progress.
    connect(fold_, &OfficeTransition::advanced, this,
            [this](double progress) { drawer_->setReveal(foldFrom_ + (foldTo() - foldFrom_) * progress); });

    connect(scene_, &OfficePixelCanvas::agentSelected, this, &VirtualOfficeView::select);
    connect(scene_, &OfficePixelCanvas::deselected, this, &VirtualOfficeView::deselect);
    connect(chatter_, &OfficeCard::agentSelected, this, &VirtualOfficeView::select);
    connect(badge_, &OfficeCard::agentSelected, this, &VirtualOfficeView::select);
    connect(shiftBar_, &OfficeShiftBar::shiftChosen, this, &VirtualOfficeView::setShiftMode);
    // Has to come last, as it uses the child widgets without checking for null. It also brings
    // them to the default state before any agents are set.
    refresh();
}

VirtualOfficeView::VirtualOfficeView(OfficeMissionBoard& board, QWidget* parent)
    : VirtualOfficeView(parent) {
    setAgents(board.agents());
    // Holds the board by reference, which is sound because the connections end when either the
    // board or this view is destroyed.
    const auto follow = [this, &board] { setAgents(board.agents()); };
    connect(&board, &OfficeMissionBoard::stageChanged, this, follow);
    connect(&board, &OfficeMissionBoard::progressChanged, this, follow);
}

// The board's signals hand over the full list each time; an equal list stops here and costs no
// refresh.
void VirtualOfficeView::setAgents(std::vector<TavlinCloneAgent> agents) {
    if (agents == agents_)
        return;
    agents_ = std::move(agents);
    refresh();
}

// An ID that is not on the roster is stored too, but the chatter card stays up. The fade runs only
// when the side panel switches between chatter and badge; going from one agent to another changes
// the badge in place.
void VirtualOfficeView::select(const QString& agentID) {
    if (agentID == selectedAgentID_)
        return;
    // Read before the selection changes, since showsBadge depends on it.
    const bool hadBadge = showsBadge();
    selectedAgentID_ = agentID;
    refresh();
    if (showsBadge() != hadBadge)
        fadeInPanel();
}

void VirtualOfficeView::deselect() {
    if (selectedAgentID_.isEmpty())
        return;
    const bool hadBadge = showsBadge();
    selectedAgentID_.clear();
    refresh();
    if (showsBadge() != hadBadge)
        fadeInPanel();
}

// The side panel that takes over fades in with the selection ring.
void VirtualOfficeView::fadeInPanel() {
    // A fade cut short would otherwise leave its panel half transparent.
    if (fadingPanel_)
        fadingPanel_->setGraphicsEffect(nullptr);
    fadingPanel_ = showsBadge() ? static_cast<QWidget*>(badge_) : chatter_;
    auto* effect = new QGraphicsOpacityEffect(fadingPanel_);
    effect->setOpacity(0);
    fadingPanel_->setGraphicsEffect(effect);
    // The effect must be in place by now: without animation, start reports 1 before it returns,
    // and that step removes the effect again.
    panelFade_->start(isVisible() && !reduceMotion_);
}

void VirtualOfficeView::setShiftMode(OfficeShiftMode shift) {
    shiftMode_ = shift;
    refresh();
}

void VirtualOfficeView::setCollapsed(bool collapsed) {
    if (collapsed == collapsed_)
        return;
    // Set before the fold starts, because foldTo reads it and an unanimated start moves the drawer
    // at once.
    collapsed_ = collapsed;
    // Starting from the current reveal lets a change of mind in mid-fold go on from there without
    // a jump.
    foldFrom_ = drawer_->reveal();
    fold_->start(isVisible() && !reduceMotion_);
    refresh();
}

double VirtualOfficeView::foldTo() const {
    return collapsed_ ? 0.0 : 1.0;
}

void VirtualOfficeView::setReduceMotion(bool reduce) {
    reduceMotion_ = reduce;
    scene_->setReduceMotion(reduce);
    // Changes already under way are brought to their end too, not just later ones.
    if (reduce)
        finishTransitions();
}

bool VirtualOfficeView::isTransitioning() const {
    return fold_->isRunning() || panelFade_->isRunning() || scene_->isTransitioning();
}

// Ending a transition emits its last step, so the drawer lands fully open or closed and the fading
// panel loses its effect.
void VirtualOfficeView::finishTransitions() {
    fold_->finish();
    panelFade_->finish();
    scene_->finishTransitions();
}

// Nothing keeps animating out of sight, and the office is in its final state when it is shown
// again.
void VirtualOfficeView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    finishTransitions();
}

// A selection outlives its agent: if the agent leaves the roster the chatter card returns, and the
// badge comes back once the ID is listed again.
bool VirtualOfficeView::showsBadge() const {
    return !selectedAgentID_.isEmpty() &&
           std::ranges::find(agents_, selectedAgentID_, &TavlinCloneAgent::id) != agents_.end();
}

// Pushes the whole state to every child rather than just what changed, so a setter only has to
// store its value and call this.
void VirtualOfficeView::refresh() {
    scene_->setAgents(agents_);
    scene_->setSelectedAgentID(selectedAgentID_);
    scene_->setShiftMode(shiftMode_);
    shiftBar_->setSelected(shiftMode_);
    chatter_->setAgents(agents_);
    badge_->setAgents(agents_);
    badge_->setSelectedAgentID(selectedAgentID_);
    const bool badge = showsBadge();
    badge_->setVisible(badge);
    chatter_->setVisible(!badge);
    // Must follow the two setVisible calls, as the board picks the panel to place by the badge's
    // visibility.
    board_->panelChanged();

    const QString label = collapsed_ ? localized("Expand") : localized("Collapse");
    collapseButton_->setText(label);
    collapseButton_->setToolTip(label);
    collapseButton_->setAccessibleName(label);
    if (collapsed_)
        collapseButton_->setTrailingSymbol(Symbol("chevron.down"));
    else
        collapseButton_->setTrailingSymbol(Symbol("chevron.up"));
    updateGeometry();
}

void VirtualOfficeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The 2 pixel pen is centred on the path, so an inset of 1 keeps the border inside the widget:
    // at a width of 300 the path runs from 1 to 299 and the stroke from 0 to 300.
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(bounds, 12, 12);
    painter.fillPath(shape, resolve(OfficeColor::frame));
    painter.setPen(QPen(resolve(OfficeColor::ink), 2));
    painter.drawPath(shape);
}

} // namespace tavlin
