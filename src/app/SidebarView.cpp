// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/SidebarView.h"

#include "app/AppVersion.h"
#include "favorites/FavoritesStore.h"
#include "graphics/Symbol.h"
#include "graphics/images/BrandArtwork.h"
#include "language/Localized.h"
#include "research/model/MissionHistoryStore.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/kit/Badge.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppCommandCenter.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// Builds the sidebar: a scrolling list of section rows under group headers with the support entry
// below them, and a footer that stays in place. A click does not mark its own row; it sets the
// command centre's tab, whose change signal runs showSelection over the rows. Counts work alike: a
// change in a store runs showCounts, which reads the totals again. No list of rows is kept, so
// both methods, and sizeHint, find them among the child widgets. The rows paint themselves and
// report the width they need, from which sizeHint derives the sidebar's.
constexpr int sidebarMinimum = 208;
constexpr int sidebarMaximum = 280;
// The margin on either side of the rows. The layout applies it and sizeHint adds it twice, so both
// must use this constant or the longest title is cut.
constexpr int listInset = 8;

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a tab is added. The return after it serves a value outside the cases.
Symbol symbolOf(AppTab tab) {
    switch (tab) {
    case AppTab::radar:
        return "bolt";
    case AppTab::rankings:
        return "chart.bar";
    case AppTab::newLaunches:
        return "flame";
    case AppTab::aiProductManager:
        return "brain.head.profile";
    case AppTab::favorites:
        return "star";
    case AppTab::reports:
        return "doc.text";
    case AppTab::settings:
        return "gearshape";
    }
    return "chart.bar";
}

// One section's row: its symbol and title, on the accent fill while it is the shown section.
class SidebarRow final : public kit::PressableBase {
public:
    SidebarRow(AppTab tab, QWidget* parent = nullptr)
        : PressableBase(title(tab), parent)
        , tab_(tab) {
        // The name is built from the tab's raw value. It must not come out as "sidebar.support",
        // the name by which sizeHint finds the support entry.
        setObjectName(QStringLiteral("sidebar.") + rawValue(tab));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    AppTab tab() const { return tab_; }
    // A repaint is enough, with no new layout: idealWidth measures in the bold font whether or not
    // the row is selected, so the selection does not change the width asked for.
    void setSelected(bool selected) {
        if (selected == selected_)
            return;
        selected_ = selected;
        update();
    }
    bool isSelected() const { return selected_; }

    // A framed badge in `tint`, or a plain count; an empty text shows nothing.
    void setBadge(QString text, Color tint) {
        badge_ = std::move(text);
        badgeTint_ = tint;
        isCount_ = false;
        showAccessory();
    }
    void setCount(std::int64_t count) {
        // Zero and negative counts become an empty text, which hides the count: 0 gives "", 12
        // gives "12".
        const QString text = count < 1 ? QString() : QString::number(count);
        // The flag is compared too, because a badge with the same text is measured and painted
        // differently and still has to be turned into a count.
        if (isCount_ && text == badge_)
            return;
        badge_ = text;
        isCount_ = true;
        showAccessory();
    }

    QSize sizeHint() const override {
        // The width is the narrowest sidebar less the two list insets, 208 - 16 = 192. Longer
        // titles are not considered here; they widen the sidebar through idealWidth.
        return {sidebarMinimum - 16, QFontMetrics(titleFont()).height() + 2 * verticalPadding + 4};
    }
    // The width that shows the whole title and the badge or count, in the bolder font of the selection.
    int idealWidth() const {
        const qreal text = QFontMetricsF(titleFont(true)).horizontalAdvance(title(tab_));
        const qreal accessory = accessoryWidth();
        // With a title 90 wide and a count 14 wide this is 36 + 90 + 8 + 14 + 8 = 156; without a
        // count the gap goes as well, leaving 134. Rounding up keeps a fraction of a pixel from
        // eliding the title.
        return int(std::ceil(textStart + text + (accessory > 0 ? accessorySpacing + accessory : 0) + inset));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side keeps the antialiased outline within the widget. The fills
        // and the focus ring share this shape.
        const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Selection is tested first, so a selected row keeps its accent fill under the pointer. Of
        // the other two states the pressed one is the stronger, 0.07 against 0.04.
        if (selected_) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kit::color(this, Color::accentFill));
            painter.drawRoundedRect(shape, 7, 7);
        } else if (isDown() || isHovered()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(kit::color(this, Color::label, isDown() ? 0.07 : 0.04));
            painter.drawRoundedRect(shape, 7, 7);
        }
        const QColor ink = kit::color(this, selected_ ? Color::onAccent : Color::textSecondary);
        // Positions below are reckoned from the leading side and go through this object. Anything
        // else painted in the row has to do the same to stay in line.
        const kit::LeadingEdge edge(*this);
        constexpr qreal symbolSize = 14;
        symbolOf(tab_).paint(painter,
                             edge.place(QRectF(inset + (symbolFrame - symbolSize) / 2,
                                               (height() - symbolSize) / 2, symbolSize, symbolSize)),
                             ink);
        // The accessory is painted before the title, because the width it returns decides where
        // the title must end. In a row 192 wide, a count 14 wide leaves 192 - 36 - 30 = 126 for
        // the title; with none it has 148. In a very narrow row the width is held at zero.
        const qreal accessory = paintAccessory(painter, edge);
        const qreal textEnd = inset + (accessory > 0 ? accessory + accessorySpacing : 0);
        const QRectF textRect =
            edge.place(QRectF(textStart, 0, std::max(0.0, width() - textStart - textEnd), height()));
        painter.setFont(titleFont());
        painter.setPen(ink);
        const QString text =
            QFontMetrics(titleFont()).elidedText(title(tab_), Qt::ElideRight, int(textRect.width()));
        edge.drawText(painter, textRect, Qt::AlignLeading | Qt::AlignVCenter, text);
        paintFocusRing(painter, shape, 7);
    }

private:
    static constexpr int verticalPadding = 5;
    static constexpr qreal accessorySpacing = 8;
    static constexpr qreal inset = 8;
    static constexpr qreal symbolFrame = 18;
    // Comes to 8 + 18 + 10 = 36. Measuring and painting both start from it, so a change here keeps
    // the two in step.
    static constexpr qreal textStart = inset + symbolFrame + 10;
    QFont titleFont() const { return titleFont(selected_); }
    static QFont titleFont(bool selected) {
        return toQFont(Font::system(12, selected ? QFont::DemiBold : QFont::Medium));
    }
    static QFont countFont() { return toQFont(Font::system(11, QFont::Medium).digits()); }

    void showAccessory() {
        // The badge is painted rather than being a widget, so its text is set as the description
        // for assistive technology. The layout is not told of a new width here; showCounts does
        // that once for the whole sidebar.
        setAccessibleDescription(badge_);
        update();
    }

    // Zero means that there is no accessory, and callers then leave out the spacing too. The fonts
    // and sizes must be those paintAccessory uses, or the title runs into the count.
    qreal accessoryWidth() const {
        if (badge_.isEmpty())
            return 0;
        if (isCount_)
            return QFontMetricsF(countFont()).horizontalAdvance(badge_);
        return kit::badgeSize(badge_, {}).width();
    }

    // Paints the badge or count at the trailing edge and returns the width it took.
    qreal paintAccessory(QPainter& painter, const kit::LeadingEdge& edge) {
        if (badge_.isEmpty())
            return 0;
        if (isCount_) {
            const qreal width = accessoryWidth();
            // The local width hides the method of that name, hence the explicit this.
            const QRectF rect = edge.place(QRectF(this->width() - inset - width, 0, width, height()));
            painter.setFont(countFont());
            painter.setPen(selected_ ? kit::color(this, Color::onAccent, 0.7)
                                     : kit::color(this, Color::textTertiary));
            edge.drawText(painter, rect, Qt::AlignCenter, badge_);
            return width;
        }
        const QSizeF size = kit::badgeSize(badge_, {});
        const QRectF rect = edge.place(QRectF(width() - inset - size.width(), (height() - size.height()) / 2,
                                              size.width(), size.height()));
        kit::paintBadge(painter, this, rect, badge_, badgeTint_, selected_);
        return size.width();
    }

    AppTab tab_;
    bool selected_ = false;
    QString badge_;
    Color badgeTint_ = Color::accent;
    // Tells how badge_ is measured and painted: as a plain number when true, as a framed badge in
    // badgeTint_ when false. The last setter called decides.
    bool isCount_ = false;
};

// The logo in the footer's ink, then the version.
class SidebarFooter final : public QWidget {
public:
    explicit SidebarFooter(QWidget* parent = nullptr)
        : QWidget(parent)
        , version_(appVersionText()) {
        setObjectName(QStringLiteral("sidebar.footer"));
        setAccessibleName(QStringLiteral("Tavlin Online ") + version_);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        // The 12 is the height of the logo painted below, so the footer stays tall enough for it
        // under a small font. A text 14 high gives 14 + 16 = 30.
        return {sidebarMinimum, std::max(12, QFontMetrics(toQFont(Font::micro)).height()) + 16};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = kit::color(this, Color::textTertiary);
        const kit::LeadingEdge edge(*this);
        constexpr qreal logoSize = 12;
        // The logo is asked for at the screen's pixel ratio and in the current ink with each
        // paint, so it follows a change of theme or screen.
        const QImage logo = BrandArtwork::logo(QSizeF(logoSize, logoSize), devicePixelRatioF(), ink);
        painter.drawImage(edge.place(QRectF(12, (height() - logoSize) / 2, logoSize, logoSize)), logo);
        const qreal textStart = 12 + logoSize + 8;
        painter.setFont(toQFont(Font::micro));
        painter.setPen(ink);
        edge.drawText(painter, edge.place(QRectF(textStart, 0, width() - textStart - 12, height())),
                      Qt::AlignLeading | Qt::AlignVCenter, version_);
    }

private:
    QString version_;
};

// The shown sections of `group`, in the group's order.
std::vector<AppTab> shownIn(AppTabGroup group, const std::vector<AppTab>& shown) {
    // The group decides the order and the given list just the membership. A tab listed twice still
    // gets one row, and a tab in none of the groups gets none.
    std::vector<AppTab> result;
    for (const AppTab tab : tabs(group))
        if (std::ranges::find(shown, tab) != shown.end())
            result.push_back(tab);
    return result;
}

} // namespace

SidebarView::SidebarView(std::vector<AppTab> shown, AppCommandCenter& commands, SidebarStores stores,
                         QWidget* parent)
    : QWidget(parent)
    , commands_(commands)
    , stores_(stores) {
    setObjectName(QStringLiteral("sidebar"));
    setMinimumWidth(sidebarMinimum);
    setMaximumWidth(sidebarMaximum);
    // With a fixed horizontal policy the layout takes the width from sizeHint, so a change in a
    // row's needs must be announced with updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(listInset, 10, listInset, 10);
    rows->setSpacing(2);
    for (const AppTabGroup group : allAppTabGroups) {
        const auto groupTabs = shownIn(group, shown);
        if (groupTabs.empty())
            continue;
        // Tests for rows already placed, not for the first group, so no gap is left at the top
        // when the leading groups are empty and skipped.
        if (rows->count() > 0)
            rows->addSpacing(10);
        auto* header = kit::Text{title(group), Font::system(10, QFont::DemiBold), Color::textTertiary}
                           .tracking(0.5)
                           .lines(1)
                           .build();
        header->setContentsMargins(8, 0, 8, 4);
        rows->addWidget(header);
        for (const AppTab tab : groupTabs) {
            auto* row = new SidebarRow(tab);
            if (tab == AppTab::radar)
                row->setBadge(localized("Daily"), Color::accent);
            connect(row, &QAbstractButton::clicked, this, [this, tab] { commands_.setSelectedTab(tab); });
            rows->addWidget(row);
        }
    }
    rows->addWidget(supportEntry());
    rows->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A title too long for the widest sidebar is elided by its row instead of being scrolled to.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which switches the list's background fill on. Otherwise the list
    // would cover the colour painted by the sidebar.
    list->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(scroll, 1);
    column->addWidget(new SidebarFooter);

    connect(&commands_, &AppCommandCenter::selectedTabChanged, this, &SidebarView::showSelection);
    // The signal reports later changes, so the selection that already stands has to be applied
    // once by hand. The counts below need the same.
    showSelection();
    connect(&stores_.favorites, &FavoritesStore::changed, this, &SidebarView::showCounts);
    connect(&stores_.treasures, &TreasureHistoryStore::entriesChanged, this, &SidebarView::showCounts);
    connect(&stores_.missions, &MissionHistoryStore::entriesChanged, this, &SidebarView::showCounts);
    showCounts();
}

// This is a plain pressable, not a SidebarRow, so the loops over the rows pass it by and it cannot
// appear selected.
QWidget* SidebarView::supportEntry() {
    QWidget* entry =
        kit::Pressable{
            kit::Row{
                {.spacing = 8,
                 .align = kit::Align::center,
                 .padding = {.top = 5, .leading = 10, .bottom = 5, .trailing = 8}},
                kit::SymbolIcon{"cup.and.saucer", 14, Color::textSecondary},
                kit::Text{localized("Support"), Font::system(12, QFont::Medium), Color::textSecondary}.lines(
                    1),
                kit::Stretch{},
                kit::Badge{localized("Tip"), Color::amber}},
            [this] { Q_EMIT supportRequested(); }, localized("Support")}
            .build();
    // sizeHint looks the entry up by this name; if the two differ, its width is no longer
    // considered.
    entry->setObjectName(QStringLiteral("sidebar.support"));
    return entry;
}

// As wide as the longest title of the language asks, within the sidebar's bounds.
QSize SidebarView::sizeHint() const {
    int widest = sidebarMinimum;
    for (const auto* pressable : findChildren<kit::PressableBase*>())
        if (const auto* row = dynamic_cast<const SidebarRow*>(pressable))
            widest = std::max(widest, row->idealWidth() + 2 * listInset);
    if (const auto* support = findChild<QWidget*>(QStringLiteral("sidebar.support")))
        widest = std::max(widest, support->sizeHint().width() + 2 * listInset);
    // A widest row of 150 asks for 166 and gets the minimum, 208; one of 240 gets 256; one of 300
    // asks for 316 and is held at 280.
    return {std::min(widest, sidebarMaximum), QWidget::sizeHint().height()};
}

void SidebarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::color(this, Color::sidebar));
    // The hairline along the trailing edge, beside the page.
    const qreal edge = kit::LeadingEdge(*this).x(width() - 0.5);
    painter.setPen(QPen(kit::color(this, Color::stroke), 1));
    painter.drawLine(QPointF(edge, 0), QPointF(edge, height()));
}

void SidebarView::showCounts() {
    const auto favorites = std::int64_t(stores_.favorites.favorites().size());
    // The reports page's two histories share one number: three treasure entries and four missions
    // show 7.
    const std::int64_t reports = stores_.treasures.count() + stores_.missions.count();
    for (auto* pressable : findChildren<kit::PressableBase*>())
        if (auto* row = dynamic_cast<SidebarRow*>(pressable)) {
            if (row->tab() == AppTab::favorites)
                row->setCount(favorites);
            else if (row->tab() == AppTab::reports)
                row->setCount(reports);
        }
    // A longer count may widen the sidebar.
    updateGeometry();
}

// Visits the rows without remembering which was marked before; those that do not change return
// early. If the selected tab has no row, none stays marked.
void SidebarView::showSelection() {
    // The rows carry no meta-object of their own, so a cast by meta-object would take any pressable.
    for (auto* pressable : findChildren<kit::PressableBase*>())
        if (auto* row = dynamic_cast<SidebarRow*>(pressable))
            row->setSelected(row->tab() == commands_.selectedTab());
}

} // namespace tavlin
