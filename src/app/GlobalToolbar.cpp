// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/GlobalToolbar.h"

#include "app/ShellShortcuts.h"
#include "graphics/Symbol.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "language/Localized.h"
#include "store/HomeRegionSetting.h"
#include "ui/kit/Badge.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileButton.h"
#include "ui/shared/CountriesView.h"
#include "ui/shared/StorefrontMenu.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <cmath>

namespace tavlin {

namespace {

// Shared by the outline and the focus rings, so that the ring follows the field's corners.
constexpr qreal fieldRadius = 8;

void paintField(QPainter& painter, const QWidget* widget, const QRectF& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kit::color(widget, Color::cardStroke), 1));
    painter.setBrush(kit::color(widget, Color::inset));
    // A pen one unit wide is centred on its path, so the half-unit inset keeps the whole stroke
    // inside: a field 100 wide is outlined from 0.5 to 99.5.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), fieldRadius, fieldRadius);
}

// A field that looks like a search box and opens the search; typing happens there.
class SearchHintField final : public kit::PressableBase {
public:
    SearchHintField()
        : PressableBase(
              ShellShortcuts::withHint(localized("Search apps or paste a link"), ShellShortcuts::search()))
        , keyHint_(ShellShortcuts::hint(ShellShortcuts::search())) {
        setObjectName(QStringLiteral("toolbar.search"));
        // Read back from the accessible name, so the tooltip and what a screen reader says stay
        // the same, shortcut included.
        setToolTip(accessibleName());
        // Preferred lets the layout squeeze the field from 400 towards its minimum of 220; the
        // height does not give.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {400, fieldHeight()}; }
    QSize minimumSizeHint() const override { return {220, fieldHeight()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintField(painter, this, rect());
        // Positions below are reckoned from the leading side and go through edge.place() before
        // drawing. Anything added here must do the same to stay in line with the rest.
        const kit::LeadingEdge edge(*this);
        Symbol("magnifyingglass")
            .paint(painter, edge.place(QRectF(8, (height() - symbolSize) / 2, symbolSize, symbolSize)),
                   kit::color(this, Color::textSecondary));
        const QSizeF hintSize = kit::badgeSize(keyHint_, {});
        const QRectF hintRect =
            edge.place(QRectF(width() - 8 - hintSize.width(), (height() - hintSize.height()) / 2,
                              hintSize.width(), hintSize.height()));
        kit::paintBadge(painter, this, hintRect, keyHint_, Color::textTertiary);
        // Takes off the symbol's side, the gap before the badge, the trailing margin and the badge
        // itself: at width 400 with a badge 40 wide, 400 - 30 - 8 - 8 - 40 leaves 314. A badge too
        // wide for the field leaves zero, not a negative width.
        const qreal textWidth = std::max(0.0, width() - textStart - 8 - 8 - hintSize.width());
        const QFont font = placeholderFont();
        painter.setFont(font);
        painter.setPen(kit::color(this, Color::textTertiary));
        const QString placeholder = wholeWordsFitting(placeholderText(), QFontMetricsF(font), textWidth);
        edge.drawText(painter, edge.place(QRectF(textStart, 0, textWidth, height())),
                      Qt::AlignLeading | Qt::AlignVCenter, placeholder);
        // Painted last, over the content, and on the same inset rectangle as the outline.
        paintFocusRing(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), fieldRadius);
    }

private:
    static constexpr qreal symbolSize = 14;
    // 8 of margin, 14 of symbol and 8 of gap: the text begins at 30.
    static constexpr qreal textStart = 8 + symbolSize + 8;
    static QFont placeholderFont() { return toQFont(Font::system(12)); }
    // Cut after the last whole word that fits, where the text has spaces between its words; a text with few
    // of them (Chinese, Japanese) is cut at the last character that fits.
    static QString wholeWordsFitting(const QString& text, const QFontMetricsF& metrics, qreal width) {
        QString cut = metrics.elidedText(text, Qt::ElideRight, width);
        // Qt returns the text unchanged when it fits, so equality means that nothing was cut.
        if (cut == text)
            return cut;
        // The cut "Search apps, devel…" has 19 characters and its last space at 12, past the half
        // at 9, so it is shortened to "Search apps,". With no space the index is -1, which falls
        // below the half and keeps the cut by character.
        const qsizetype space = cut.lastIndexOf(u' ');
        if (space < cut.size() / 2)
            return cut;
        QString words = cut.first(space);
        // Drops punctuation left at the end, so the example reads "Search apps…" and not "Search
        // apps,…".
        while (!words.isEmpty() && (words.back().isPunct() || words.back().isSpace()))
            words.chop(1);
        return words + QChar(u'\u2026');
    }
    static QString placeholderText() { return localized("Search apps, developers, or start research"); }
    // Follows the font but allows at least 16 for the content, plus 12 of padding: a font 15 high
    // gives 28, one 20 high gives 32.
    static int fieldHeight() { return std::max(16, QFontMetrics(placeholderFont()).height()) + 12; }
    QString keyHint_;
};

// The home storefront's flag, name and code; pressing it offers the popular storefronts and all of them.
class RegionMenuButton final : public kit::PressableBase {
public:
    // The setting is held by reference and must outlive the button. showAll runs when the menu's
    // last entry is chosen.
    RegionMenuButton(HomeRegionSetting& home, std::function<void()> showAll)
        : PressableBase(localized("Change Region"))
        , home_(home)
        , showAll_(std::move(showAll)) {
        setObjectName(QStringLiteral("toolbar.region"));
        setToolTip(localized("Change Region"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, &RegionMenuButton::openMenu);
        // The label's length depends on the region, so a repaint alone would squeeze a longer name
        // into the old width; the layout has to ask for the size again.
        connect(&home_, &HomeRegionSetting::changed, this, [this] {
            updateGeometry();
            update();
        });
    }

    QString label() const {
        const StoreRegion region = home_.resolved();
        return region.flag() + QLatin1Char(' ') + region.localizedName() + QStringLiteral(" (") +
               region.code().toUpper() + QLatin1Char(')');
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(labelFont());
        // Rounded up with 2 to spare, so that fractions of a pixel do not elide a label that
        // should fit: 80.3 becomes 81, then 83.
        const int labelWidth = int(std::ceil(metrics.horizontalAdvance(label()))) + 2;
        // Margin, label, gap, chevron, margin: a label of 83 gives 10 + 83 + 4 + 9 + 10 = 116.
        // paintEvent() takes the same parts off again, so the two must change together.
        return {10 + labelWidth + 4 + int(chevron) + 10, int(std::ceil(metrics.height())) + 12};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintField(painter, this, rect());
        const kit::LeadingEdge edge(*this);
        // The 24 is both margins and the gap from sizeHint(): at width 116 the text gets 116 - 24
        // - 9 = 83, just what was reserved.
        const QRectF textRect = edge.place(QRectF(10, 0, width() - 24 - chevron, height()));
        // The flag and the glyphs of a fallback font (Japanese, Chinese, Thai) measure narrower before
        // they are first drawn: once drawn, a label that no longer fits asks for its true width.
        if (sizeHint().width() > width())
            updateGeometry();
        painter.setFont(labelFont());
        painter.setPen(kit::color(this, Color::textPrimary));
        // Eliding covers the paints in which the button is still narrower than its label, before
        // the layout has given it the new width.
        edge.drawText(painter, textRect, Qt::AlignLeading | Qt::AlignVCenter,
                      QFontMetricsF(labelFont()).elidedText(label(), Qt::ElideRight, textRect.width()));
        Symbol("chevron.down")
            .paint(painter,
                   edge.place(QRectF(width() - 10 - chevron, (height() - chevron) / 2, chevron, chevron)),
                   kit::color(this, Color::textTertiary));
        paintFocusRing(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), fieldRadius);
    }

private:
    static constexpr qreal chevron = 9;
    static QFont labelFont() { return toQFont(Font::system(12)); }

    void openMenu() {
        // A new menu is built for each press and deletes itself on closing, so menus do not pile
        // up under the button, which is their parent.
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("toolbar.region.menu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const StoreRegion& region : StoreRegionCatalog::popular()) {
            // Plain text: a name never turns an "&" into a shortcut mark.
            QString title = region.flag() + QLatin1Char(' ') + region.localizedName();
            title.replace(QLatin1Char('&'), QStringLiteral("&&"));
            auto* action = menu->addAction(title);
            action->setObjectName(QStringLiteral("region.") + region.code());
            // The code is captured by value because the loop's region is gone by the time the
            // entry is chosen. setCode() is all that is needed here: the label follows through the
            // setting's changed signal.
            connect(action, &QAction::triggered, this, [this, code = region.code()] { home_.setCode(code); });
        }
        menu->addSeparator();
        auto* all = menu->addAction(localized("All Regions"));
        all->setObjectName(QStringLiteral("region.all"));
        // Rendered at the screen's pixel ratio to stay sharp. The colour is fixed at this moment,
        // which is enough for a menu rebuilt at each press.
        all->setIcon(QIcon(QPixmap::fromImage(Symbol("globe").image(
            QSizeF(14, 14), devicePixelRatioF(), kit::color(this, Color::textSecondary)))));
        connect(all, &QAction::triggered, this, [this] { showAll_(); });
        kit::popUpUnder(*menu, *this);
    }

    HomeRegionSetting& home_;
    std::function<void()> showAll_;
};

// Shows the appearance in force, not the one a click would bring: the moon stands for dark, the
// sun for anything else.
Symbol appearanceSymbol(Appearance appearance) {
    return appearance == Appearance::dark ? Symbol("moon") : Symbol("sun.max");
}

} // namespace

// The bar changes the appearance and the home region itself, through the settings it holds by
// reference, and opens storefronts with the services given. Search, sidebar, refresh, inspector
// and the region picker only leave as signals, so their effect lies with whoever connects to them.
GlobalToolbar::GlobalToolbar(AppearanceSetting& appearance, HomeRegionSetting& homeRegion,
                             CountriesView::Services storefronts, ShellOffers offers, QWidget* parent)
    : QWidget(parent)
    , appearance_(appearance)
    , homeRegion_(homeRegion)
    , storefronts_(std::move(storefronts))
    , offers_(offers) {
    setObjectName(QStringLiteral("toolbar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(12);
    QWidget* title = titleCluster();
    // The program's name is never cut; a narrow window takes from the search field first.
    title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addWidget(title);
    // Equal stretches on both sides share the spare width around the search field. Without app
    // search this one alone pushes the trailing group to the far end.
    layout->addStretch(1);
    if (offers_.appSearch) {
        // Its own width first, as the trailing group has; only a narrow window takes from it.
        layout->addWidget(searchField());
        layout->addStretch(1);
    }
    layout->addWidget(trailingGroup());
}

QWidget* GlobalToolbar::titleCluster() {
    using namespace kit;
    return Row{
        {.spacing = 16, .align = Align::center},
        TileButton{"line.3.horizontal",
                   ShellShortcuts::withHint(localized("Toggle Sidebar"), ShellShortcuts::toggleSidebar()),
                   [this] { Q_EMIT sidebarToggleRequested(); }}
            .stroke(false)
            .name(QStringLiteral("toolbar.sidebar")),
        Row{{.spacing = 8, .align = Align::center},
            Text{localized("Tavlin Online"), Font::appName}.lines(1),
            Badge{localized("Desktop"), Color::textSecondary, {.horizontal = 6, .vertical = 2}}}}
        .build();
}

QWidget* GlobalToolbar::searchField() {
    // Created without a parent: the constructor's addWidget() makes the toolbar its owner, so a
    // caller must put the result into a layout.
    auto* field = new SearchHintField;
    connect(field, &QAbstractButton::clicked, this, &GlobalToolbar::searchRequested);
    return field;
}

QWidget* GlobalToolbar::trailingGroup() {
    auto* group = new QWidget;
    auto* trailing = new QHBoxLayout(group);
    trailing->setContentsMargins({});
    trailing->setSpacing(8);
    trailing->addWidget(new RegionMenuButton(homeRegion_, [this] { Q_EMIT regionPickerRequested(); }));
    // Takes two actions, one for a storefront picked in the menu and one for showing the full
    // list, and the history that recordAndOpen() is handed as well.
    auto* storefronts = new StorefrontMenu(
        [this](const StoreRegion& region) {
            StorefrontMenu::recordAndOpen(region, storefronts_.history, storefronts_.hosts,
                                          storefronts_.opener);
        },
        [this] {
            // Opens the full list in storefront mode, with a binding to the home region setting
            // instead of a copy of its value.
            CountriesView::present(this, homeRegion_.binding(), CountriesView::Mode::storefront,
                                   storefronts_);
        },
        storefronts_.history);
    storefronts->setObjectName(QStringLiteral("toolbar.storefronts"));
    trailing->addWidget(storefronts);

    auto* appearanceButton =
        new kit::TileButtonView(appearanceSymbol(appearance_.effective()), localized("Appearance"), true);
    appearanceButton->setObjectName(QStringLiteral("toolbar.appearance"));
    // The click only toggles the setting. The symbol changes when effectiveChanged comes back, so
    // it also follows a change made elsewhere.
    connect(appearanceButton, &QAbstractButton::clicked, &appearance_, &AppearanceSetting::toggle);
    // The button is the connection's context, so Qt drops the connection with it and the captured
    // pointer is not used after its end.
    connect(&appearance_, &AppearanceSetting::effectiveChanged, appearanceButton,
            [appearanceButton](Appearance now) { appearanceButton->setSymbol(appearanceSymbol(now)); });
    trailing->addWidget(appearanceButton);

    trailing->addWidget(kit::TileButton{
        "arrow.clockwise", ShellShortcuts::withHint(localized("Refresh"), ShellShortcuts::refresh()),
        [this] { Q_EMIT refreshRequested(); }}
                            .name(QStringLiteral("toolbar.refresh"))
                            .build());
    // Where the inspector is not offered the button is left out altogether, not shown disabled.
    if (offers_.inspector)
        trailing->addWidget(kit::TileButton{"sidebar.right", localized("Toggle Inspector"),
                                            [this] { Q_EMIT inspectorToggleRequested(); }}
                                .name(QStringLiteral("toolbar.inspector"))
                                .build());
    return group;
}

void GlobalToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::color(this, Color::header));
    painter.setPen(QPen(kit::color(this, Color::stroke), 1));
    // Runs through the middle of the last pixel row, so the one-unit line lies inside the bar: at
    // height 44 it is drawn at 43.5.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

} // namespace tavlin
