// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/settings/TipJarView.h"

#include "language/Localized.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/IconTile.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Stepper.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/kit/TileButton.h"
#include "ui/kit/Toast.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Builds the tip sheet and runs its purchases. The store's signals and setQuantity() both end in
// refresh(), which packs the current values into one Shown snapshot and hands it to content_,
// whose builder turns it into a loading, failed or loaded page. A card's callbacks lead back into
// setQuantity() and purchase(), so data goes round in one direction. Work is split over two
// scopes: shown_ is stopped when the view hides, while buying_ is left running so that a purchase
// is not cut off by it.
constexpr int sheetWidth = 640;

// The return after the switch covers a value outside the three enumerators, so the function yields
// a symbol on every path.
Symbol symbolOf(TipTier tier) {
    switch (tier) {
    case TipTier::tier1:
        return "cup.and.saucer.fill";
    case TipTier::tier2:
        return "takeoutbag.and.cup.and.straw.fill";
    case TipTier::tier3:
        return "fork.knife";
    }
    return "cup.and.saucer.fill";
}

// The round mark above the introduction.
class HeaderMark final : public QWidget {
public:
    HeaderMark() { setFixedSize(44, 44); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, Color::accentSoft));
        painter.drawEllipse(QRectF(rect()));
        static constexpr Symbol cup = "cup.and.saucer.fill";
        // The inset of 12 on each side leaves a 20 by 20 glyph in the 44 by 44 circle.
        cup.paint(painter, QRectF(rect()).adjusted(12, 12, -12, -12), color(this, Color::accent));
    }
};

// A description of one card, turned into widgets by build(). It holds no live state: a change of
// quantity goes out through onQuantityChange and comes back as a new card.
struct TipTierCard {
    TipTier tier;
    InAppProduct product;
    int quantity = 1;
    bool isPurchasing = false;
    std::function<void(int)> onQuantityChange;
    std::function<void()> onPurchase;

    QWidget* build() const {
        // The button shows the whole amount, not the unit price: 1.99 at quantity 3 is 5.97,
        // written in the product's own price format.
        const QString total = product.priceFormat.text(product.price.times(quantity));
        // The name ends in the part of the product id after its last dot, so an id ending in
        // ".small" gives "buy-small".
        QWidget* buy = Button{total, onPurchase, ButtonKind::prominent}
                           .name(QStringLiteral("buy-") + productId(tier).section(u'.', -1))
                           .enabled(!isPurchasing)
                           .build();
        // The visible label is only an amount, so assistive technology gets the word for what the
        // button does as well.
        buy->setAccessibleName(localized("Tip") + u' ' + total);
        std::vector<View> trailing;
        trailing.emplace_back(
            isPurchasing ? View(Row{{.spacing = 6, .align = Align::center}, View(new Spinner(12)), View(buy)})
                         : View(buy));
        // The range 1 to 10 is the same one quantity() clamps to; change the two together.
        trailing.emplace_back(Stepper{quantity, {1, 10}, onQuantityChange, localized("Quantity")});
        // For a single tip this line would only repeat the button's price, so it starts at two, as
        // "2 × " and the unit price.
        if (quantity >= 2)
            trailing.emplace_back(Text{QString::number(quantity) + QStringLiteral(" × ") +
                                           product.priceFormat.text(product.price),
                                       Font::caption2, Color::textTertiary}
                                      .lines(1));
        return Card{{.flat = true, .padding = Insets::all(16)},
                    Row{{.spacing = 12, .align = Align::center},
                        IconTile{44, symbolOf(tier)},
                        Column{{.spacing = 4},
                               Text{titleKey(tier), Font::rowTitle.weighted(QFont::DemiBold)}.lines(1),
                               Text{descriptionKey(tier), Font::caption, Color::textSecondary}},
                        Spacer{8},
                        Column{{.spacing = 8, .align = Align::trailing}, std::move(trailing)}}}
            .build();
    }
};

} // namespace

// All that the page is drawn from. A new input of the builder belongs here and in refresh(), or a
// change to it would leave two snapshots equal.
struct TipJarView::Shown {
    TipStore::State state = TipStore::State::idle;
    QMap<TipTier, InAppProduct> products;
    std::optional<TipTier> purchasing;
    QMap<TipTier, int> quantities;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// The order matters: content_ must exist before refresh() can run, and the last call draws the
// first page without waiting for a signal. Loading does not start here but in showEvent().
TipJarView::TipJarView(InAppStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(std::make_shared<TipStore>(store)) {
    setObjectName(QStringLiteral("tipJar"));
    auto* close = new TileButtonView("xmark", localized("Close"), false);
    close->setObjectName(QStringLiteral("closeTipJar"));
    connect(close, &QAbstractButton::clicked, this, &TipJarView::dismissRequested);
    content_ = new Bound<Shown>([this](const Shown& shown) -> View {
        switch (shown.state) {
        // Idle looks like loading, because the load begins as soon as the view is shown.
        case TipStore::State::idle:
        case TipStore::State::loading:
            return LoadingStateView{localized("Loading tips…")};
        case TipStore::State::failed:
            return Column{{.spacing = 12, .align = Align::center},
                          Stretch{},
                          EmptyStateView{localized("Tips Unavailable"),
                                         localized("Tip options aren't available right now."), "heart.slash"},
                          Button{localized("Try Again"),
                                 [this] {
                                     // The retry runs in buying_ and captures the store alone, not
                                     // the view, so the task shares ownership of what it works on.
                                     buying_.spawn([store = store_](std::stop_token) -> Task<void> {
                                         co_await store->loadProducts(true);
                                     });
                                 },
                                 ButtonKind::secondary}
                              .name(QStringLiteral("retryTips")),
                          Stretch{}};
        case TipStore::State::loaded:
            break;
        }
        std::vector<View> cards;
        // Cards follow the order of allTipTiers, not that of the store's answer, and a tier
        // without a product gets no card. Only the card whose tier is being bought shows the
        // spinner; with no purchase under way the empty optional equals no tier.
        for (const TipTier tier : allTipTiers)
            if (const auto product = shown.products.constFind(tier); product != shown.products.constEnd())
                cards.emplace_back(TipTierCard{tier, *product, quantity(tier), shown.purchasing == tier,
                                               [this, tier](int value) { setQuantity(tier, value); },
                                               [this, tier] { purchase(tier); }});
        return Column{{.spacing = 16},
                      Row{{.spacing = 0}, View(new HeaderMark), Stretch{}},
                      Text{localized("Tavlin Online is free, with no ads and no account. If it saves you "
                                     "time, a tip is a nice "
                                     "way to say thanks — entirely up to you."),
                           Font::body, Color::textSecondary},
                      Column{{.spacing = 12}, std::move(cards)},
                      Column{{.spacing = 0, .padding = {.top = 4}},
                             Text{localized("All features stay free. Tips are one-time purchases handled by "
                                            "Apple and don't unlock "
                                            "anything."),
                                  Font::caption, Color::textTertiary}},
                      Stretch{}};
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(Row{{.spacing = 8, .align = Align::center},
                          Text{localized("Coffee & Code"), Font::title3.weighted(QFont::DemiBold)}.lines(1),
                          Stretch{},
                          View(close)}
                          .build());
    layout->addWidget(content_, 1);
    // The callback empties toast_, so that toast() stops reporting a message the modifier is done
    // with.
    toastView_ = new ToastModifier(this, [this] { toast_.reset(); });

    connect(store_.get(), &TipStore::stateChanged, this, &TipJarView::refresh);
    connect(store_.get(), &TipStore::productsChanged, this, &TipJarView::refresh);
    connect(store_.get(), &TipStore::purchasingTierChanged, this, &TipJarView::refresh);
    connect(store_.get(), &TipStore::errorMessageChanged, this, &TipJarView::showError);
    refresh();
}

// As tall in every state, where the window has the room: the sheet does not jump as the tips load.
QSize TipJarView::sizeHint() const {
    // The zero width leaves the layout's own width alone: a hint of 600 by 300 becomes 600 by 560,
    // and one taller than 560 stays as it is.
    return QWidget::sizeHint().expandedTo(QSize(0, 560));
}

// Members go in reverse order of declaration, so both task scopes are destroyed before the toast,
// the quantities and the store pointer that their tasks use.
TipJarView::~TipJarView() = default;

kit::Sheet* TipJarView::present(QWidget* anchor, InAppStore& store) {
    auto* jar = new TipJarView(store);
    Sheet* sheet =
        Sheet::present(anchor, {.width = sheetWidth, .name = QStringLiteral("tipJarSheet")}, View(jar));
    // The jar was made without a parent, so when no sheet came up it is deleted here, and the
    // caller gets null.
    if (sheet)
        connect(jar, &TipJarView::dismissRequested, sheet, &Sheet::close);
    else
        delete jar;
    return sheet;
}

// A tier never touched counts as 1. The clamp is applied on reading, so both the card and the
// purchase see a value from 1 to 10.
int TipJarView::quantity(TipTier tier) const {
    return std::clamp(quantities_.value(tier, 1), 1, 10);
}

void TipJarView::setQuantity(TipTier tier, int quantity) {
    // The value is kept as given; after 25, quantity() answers 10.
    quantities_.insert(tier, quantity);
    refresh();
}

void TipJarView::purchase(TipTier tier) {
    // The other cards' buttons stay enabled during a purchase, so this check is what makes their
    // clicks do nothing.
    if (store_->purchasingTier())
        return;
    // The quantity is captured at the click, so moving the stepper while the purchase runs does
    // not alter it. The store is captured as a shared pointer and stays alive until the task ends.
    buying_.spawn(
        [this, store = store_, tier, quantity = quantity(tier)](std::stop_token token) -> Task<void> {
            const TipStore::PurchaseOutcome outcome = co_await store->purchase(tier, quantity);
            // The view may have gone while the store was working. This must stay ahead of the
            // first use of toast_ and toastView_, which belong to the view.
            throwIfStopped(token);
            if (outcome == TipStore::PurchaseOutcome::success) {
                toast_ = localized("Thanks for the tip!");
                toastView_->setMessage(toast_);
            }
        });
}

void TipJarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Ends what an earlier showing started, so that two show events in a row do not leave two
    // listeners running.
    shown_.stop();
    shown_.spawn([this](std::stop_token) { return store_->loadProducts(false); });
    // The listener takes the stop token, which is how hideEvent() ends it.
    shown_.spawn([this](std::stop_token token) { return store_->listenForTransactions(token); });
}

void TipJarView::hideEvent(QHideEvent* event) {
    // Only the load and the listener stop here; buying_ is deliberately not touched.
    shown_.stop();
    QWidget::hideEvent(event);
}

void TipJarView::refresh() {
    // The values are positional and must keep the order of the fields of Shown.
    content_->set(Shown{store_->state(), store_->products(), store_->purchasingTier(), quantities_});
}

void TipJarView::showError() {
    // Clearing the message can raise the same signal, so an empty one must return before it is
    // dereferenced below.
    if (!store_->errorMessage())
        return;
    Sheet* alert = Alert::present(this, localized("Purchase Not Completed"), *store_->errorMessage(),
                                  {{localized("OK"), AlertRole::cancel}});
    // The store is the receiver, not the view, so the message is cleared on closing without the
    // view taking part.
    if (alert)
        connect(alert, &Sheet::closed, store_.get(), &TipStore::clearErrorMessage);
}

} // namespace tavlin
