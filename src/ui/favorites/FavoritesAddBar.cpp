// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesAddBar.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SearchField.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStackedLayout>

namespace tavlin {

using namespace kit;

// The region menu's label, "🇺🇸 US ⌄", on an inset field; the menu lists the popular storefronts and
// "All Regions".
class FavoritesRegionMenu : public PressableArea {
public:
    // The base class is given a blank widget as content; the first show() replaces it with a flag
    // and code.
    FavoritesRegionMenu(FavoritesAddBar* bar)
        : PressableArea(new QWidget, localized("Choose Region"), bar)
        , bar_(bar) {
        setObjectName(QStringLiteral("favoritesRegionMenu"));
        setToolTip(localized("Choose Region"));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, &FavoritesRegionMenu::open);
    }

    void show(const StoreRegion& region) {
        // Setting the same region again leaves the label alone instead of deleting and rebuilding
        // its widgets.
        if (region.code() == shown_)
            return;
        shown_ = region.code();
        QWidget* label =
            Row{{.spacing = 4, .align = Align::center, .padding = Insets::symmetric(8, 5)},
                // Flag and code are laid out as a row, so that a right-to-left reader meets the flag first.
                Text{region.flag(), Font::system(12, QFont::Medium)}.lines(1),
                Text{region.code().toUpper(), Font::system(12, QFont::Medium)}.lines(1),
                SymbolIcon{"chevron.down", 9, Color::textTertiary}}
                .build();
        setContent(label);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner scope ends this painter before the base class paints, since two painters
            // may not be active on one widget at the same time.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(color(this, Color::cardStroke), 1));
            painter.setBrush(color(this, Color::inset));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
        PressableArea::paintEvent(event);
    }

private:
    void setContent(QWidget* label) {
        // The unchecked cast holds only as long as PressableArea arranges its content in a box
        // layout.
        auto* layout = static_cast<QBoxLayout*>(this->layout());
        while (QLayoutItem* item = layout->takeAt(0)) {
            // takeAt removes the item from the layout but deletes neither the item nor its widget,
            // so both have to be deleted here or the old label would stay on show.
            delete item->widget();
            delete item;
        }
        // Clicks on the flag or code must fall through to the button beneath them.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
        updateGeometry();
    }

    void open() {
        std::vector<MenuItem> items;
        // Each action copies the region's code, because it runs long after the loop variable is
        // gone. A pick only emits the bar's signal; the label changes when the host answers with
        // setRegionCode.
        for (const StoreRegion& region : StoreRegionCatalog::popular())
            items.push_back({region.flag() + u' ' + region.localizedName(), std::nullopt,
                             [this, code = region.code()] { Q_EMIT bar_->regionPicked(code); }});
        auto* menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("favoritesRegionList"));
        // A new menu is built for each opening, so it has to delete itself on closing or old ones
        // would pile up as children of this widget.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        addMenuItems(*menu, items, this);
        menu->addSeparator();
        addMenuItems(*menu,
                     {{localized("All Regions"), "globe", [this] { Q_EMIT bar_->allRegionsRequested(); }}},
                     this);
        popUpUnder(*menu, *this);
    }

    FavoritesAddBar* bar_;
    QString shown_;
};

FavoritesAddBar::FavoritesAddBar(QWidget* parent)
    : QWidget(parent)
    , region_(new FavoritesRegionMenu(this))
    , field_(new SearchFieldView(localized("Name, App ID or link"), this))
    , add_(new KitButton(localized("Add"), ButtonKind::prominent, std::nullopt, this))
    , progress_(new Spinner(14, this)) {
    setObjectName(QStringLiteral("favoritesAddBar"));
    field_->setObjectName(QStringLiteral("favoritesInput"));
    field_->setMaximumWidth(340);
    field_->setFont(toQFont(Font::system(12)));
    add_->setObjectName(QStringLiteral("favoritesAdd"));

    // The button keeps its place while the progress ring stands in for its title.
    auto* addSlot = new QWidget(this);
    auto* slot = new QStackedLayout(addSlot);
    // StackAll keeps both widgets visible in the same rectangle, where the default mode would show
    // only the current one. The slot's size therefore still comes from a laid-out button while the
    // ring is showing.
    slot->setStackingMode(QStackedLayout::StackAll);
    slot->addWidget(add_);
    auto* ring = new QWidget(addSlot);
    auto* ringLayout = new QHBoxLayout(ring);
    ringLayout->setContentsMargins({});
    ringLayout->addWidget(progress_, 0, Qt::AlignCenter);
    // The ring's holder is as large as the button and must not take the clicks meant for it.
    ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    slot->addWidget(ring);
    progress_->hide();
    addSlot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(8);
    row->addWidget(region_);
    // The field shares spare width with the trailing stretch until it reaches its maximum of 340;
    // the rest goes to the stretch.
    row->addWidget(field_, 1);
    row->addWidget(addSlot);
    row->addStretch(1);

    // Typing, the clear button and Escape; not the host's own setInput.
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!settingInput_)
            Q_EMIT inputEdited(text);
    });
    // Return reaches submit even while the button is disabled, which is why submit tests canAdd_
    // itself.
    connect(field_, &QLineEdit::returnPressed, this, &FavoritesAddBar::submit);
    connect(add_, &QAbstractButton::clicked, this, &FavoritesAddBar::submit);
    // Until the host calls in, the bar shows the system's storefront and refuses to add.
    setRegionCode({});
    setCanAdd(false);
}

StoreRegion FavoritesAddBar::shownRegion(const QString& code) {
    return StoreRegion::orSystemDefault(code);
}

void FavoritesAddBar::setRegionCode(const QString& code) {
    region_->show(shownRegion(code));
}

// This changes only the look. Whether a second add is possible during the first is up to the host,
// through setCanAdd.
void FavoritesAddBar::setAdding(bool adding) {
    progress_->setVisible(adding);
    add_->setTitle(adding ? QString() : localized("Add"));
}

void FavoritesAddBar::setCanAdd(bool canAdd) {
    canAdd_ = canAdd;
    add_->setEnabled(canAdd);
}

void FavoritesAddBar::setInput(const QString& text) {
    // A host that echoes each edit back lands here. Calling setText with the same text would move
    // the cursor to the end and clear the undo history while the user is typing.
    if (field_->text() == text)
        return;
    // QLineEdit emits textChanged inside setText, so the flag is up exactly while the host's own
    // change is being reported, and inputEdited is held back.
    settingInput_ = true;
    field_->setText(text);
    settingInput_ = false;
}

QString FavoritesAddBar::input() const {
    return field_->text();
}

void FavoritesAddBar::submit() {
    if (canAdd_)
        Q_EMIT addRequested();
}

} // namespace tavlin
