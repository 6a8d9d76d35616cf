// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/AIGateACard.h"

#include "core/Format.h"
#include "core/Log.h"
#include "graphics/images/AppIconCache.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Backdrop.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Divider.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/kit/Tooltip.h"
#include "ui/shared/AppIcon.h"

#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

const QString dot = QStringLiteral(" · ");
const QString emDash = QStringLiteral("\u2014");

// The add awaits the pipeline, not the card: it finishes even when the card goes meanwhile.
Task<void> awaitAdd(std::function<Task<bool>(QString)> onAdd, QString text, std::function<void(bool)> done) {
    bool added = false;
    try {
        added = co_await onAdd(text);
    } catch (const std::exception&) {
        added = false;
    }
    done(added);
}

// A dropped rival's row is drawn faded.
struct Faded {
    View content;
    qreal opacity = 1.0;
    QWidget* build() const {
        QWidget* widget = content.build();
        if (opacity < 1.0) {
            auto* effect = new QGraphicsOpacityEffect(widget);
            effect->setOpacity(opacity);
            widget->setGraphicsEffect(effect);
        }
        return widget;
    }
};

} // namespace

QString AIGateACard::ratingText(std::optional<double> rating) {
    if (!rating || !std::isfinite(*rating) || *rating <= 0)
        return emDash;
    return formatLocalized(u"%.1f", *rating);
}

QString AIGateACard::termsText(const std::vector<QString>& terms) {
    QString text;
    for (std::size_t i = 0; i < terms.size() && i < 3; ++i)
        text += (i ? dot : QString()) + terms[i];
    return text;
}

AIGateACard::AIGateACard(ImageMemoryCache& images, Actions actions, QWidget* parent)
    : QWidget(parent)
    , images_(images)
    , actions_(std::move(actions))
    , link_(new QLineEdit) {
    setObjectName(QStringLiteral("rivalGate"));
    link_->setObjectName(QStringLiteral("rivalLink"));
    link_->setPlaceholderText(localized("Paste an App Store link"));
    link_->setAccessibleName(localized("Paste an App Store link"));
    link_->setFrame(false);
    // Room for a pasted link: narrower than this, Continue moves under the field.
    link_->setMinimumWidth(240);
    connect(link_, &QLineEdit::returnPressed, this, &AIGateACard::submitLink);
    connect(link_, &QLineEdit::textChanged, this, &AIGateACard::refresh);

    body_ = new Bound<Inputs>([this](const Inputs& in) -> View {
        std::vector<View> header{
            View(SymbolLabel{"checkmark.seal", localized("Confirm Competitors")}),
            View(Text{localized("Deselect any rival to drop it, or add one by App Store link."),
                      Font::caption, Color::textSecondary})};
        if (in.rememberedCount >= 1)
            header.emplace_back(
                Row{{.spacing = 4, .align = Align::center},
                    SymbolIcon{"brain.head.profile", Font::caption.size, Color::textSecondary},
                    Text{localizedCount("Remembered %lld preference", "Remembered %lld preferences",
                                        qint64(std::min<std::size_t>(in.rememberedCount, INT64_MAX))),
                         Font::caption, Color::textSecondary}
                        .lines(1),
                    Tooltip{localized("Forget what I learned about this category."),
                            Button{localized("Reset"), actions_.onForget, ButtonKind::plain}.name(
                                QStringLiteral("forgetRivals"))},
                    Stretch{}});
        std::vector<View> parts{View(Column{{.spacing = 4}, std::move(header)})};
        if (in.anchor)
            parts.emplace_back(Backdrop{
                {.fill = Color::accent, .fillOpacity = 0.1, .stroke = std::nullopt, .cornerRadius = 8},
                Row{{.spacing = 8, .align = Align::center},
                    Text{QStringLiteral("\U0001F3AF"), Font::rowTitle}.lines(1),
                    Column{
                        {.spacing = 1},
                        Text{displayText(MissionCompetitorReason::anchorTarget), Font::micro, Color::accent}
                            .lines(1),
                        Text{in.anchor->displayText(), Font::rowTitle}.lines(1)},
                    Stretch{}}});
        if (in.competitors.empty()) {
            parts.emplace_back(Text{localized("No rivals found. Add one by App Store link to continue."),
                                    Font::caption, Color::textSecondary});
        } else {
            std::vector<View> rows;
            rows.reserve(in.competitors.size());
            for (std::size_t i = 0; i < in.competitors.size(); ++i)
                rows.emplace_back(row(in.competitors[i], i < in.selected.size() && in.selected[i]));
            parts.emplace_back(Column{{.spacing = 2, .name = QStringLiteral("rivalRows")}, std::move(rows)});
        }
        return Column{{.spacing = 12}, std::move(parts)};
    });

    // "Add" (or the spinner while busy) sits inside the link field's panel.
    add_ = Button{localized("Add"), [this] { submitLink(); }, ButtonKind::secondary}
               .name(QStringLiteral("addRival"))
               .build();
    spinner_ = new Spinner(16);
    confirm_ = Button{localized("Continue"), actions_.onConfirm}
                   .symbol("arrow.right")
                   .name(QStringLiteral("confirmRivals"))
                   .build();
    QWidget* field =
        Backdrop{{.fill = Color::inset,
                  .stroke = std::nullopt,
                  .cornerRadius = 8,
                  .padding = Insets::symmetric(12, 8),
                  .name = QStringLiteral("rivalLinkField")},
                 Row{{.spacing = 8, .align = Align::center}, View(link_), View(spinner_), View(add_)}}
            .build();
    QWidget* card =
        Card{{.cornerRadius = 12, .glow = true},
             Column{{.spacing = 12},
                    View(body_),
                    Divider{},
                    BesideOrBelow{{.spacing = 8, .belowAtTrailingEdge = true}, View(field), View(confirm_)}}}
            .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(card);
    refresh();
}

AIGateACard::~AIGateACard() = default;

View AIGateACard::row(const MissionCompetitor& competitor, bool kept) const {
    // The rank with its chart, and the rating beside it whole; the matched terms beside them where there is
    // room, else under them.
    View second = Row{
        {.spacing = 4, .align = Align::center},
        Text{competitor.rankText(), Font::caption, Color::textSecondary}.lines(1),
        Unsqueezed{Text{ratingText(competitor.averageRating), Font::caption, Color::textTertiary}.lines(1)},
        Stretch{}};
    if (!competitor.matchedTerms.empty())
        second = BesideOrBelow{
            {.spacing = 4},
            second,
            Row{{.spacing = 3, .align = Align::center},
                SymbolIcon{"tag", 9, Color::textTertiary},
                Text{termsText(competitor.matchedTerms), Font::caption, Color::textTertiary}.lines(1)}};
    std::vector<View> first;
    if (competitor.reason == MissionCompetitorReason::anchorTarget)
        first.emplace_back(Text{QStringLiteral("\U0001F3AF"), Font::micro}.lines(1));
    first.emplace_back(Text{AppNameFormatter::displayName(competitor.name), Font::rowTitle,
                            kept ? Color::textPrimary : Color::textSecondary}
                           .lines(1));
    first.emplace_back(Stretch{});
    std::vector<View> text{View(Row{{.spacing = 3, .align = Align::center}, std::move(first)}),
                           View(Row{{.spacing = 0}, second, Stretch{}})};
    if (!competitor.fitReason.isEmpty())
        text.emplace_back(Text{competitor.fitReason, Font::caption, Color::textTertiary}.lines(1));
    // Padded, so that the focus ring around the row stands clear of its text.
    const View content = Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(8, 6)},
                             SymbolIcon{kept ? Symbol("checkmark.circle.fill") : Symbol("circle"), 16,
                                        kept ? Color::accent : Color::textTertiary},
                             AppIcon{images_, competitor.artworkURLString, 32, 12}.cachedAs(
                                 AppIconCache::iconName(competitor.appId)),
                             Column{{.spacing = 1}, std::move(text)},
                             Spacer{4},
                             Stretch{},
                             Unsqueezed{TagCapsule{displayText(competitor.reason), Font::micro, Color::accent}
                                            .filled(Color::accent, 0.12)
                                            .padding(6, 2)}};
    auto toggle = actions_.onToggle;
    return Pressable{Faded{content, kept ? 1.0 : 0.55}, [toggle, competitor] { toggle(competitor); },
                     AppNameFormatter::displayName(competitor.name)};
}

void AIGateACard::setInputs(Inputs inputs) {
    inputs_ = std::move(inputs);
    refresh();
}

void AIGateACard::refresh() {
    body_->set(inputs_);
    const bool busy = isBusy();
    link_->setEnabled(!busy);
    spinner_->setVisible(busy);
    add_->setVisible(!busy);
    add_->setEnabled(!link_->text().trimmed().isEmpty());
    confirm_->setEnabled(inputs_.canConfirm && !busy);
}

void AIGateACard::submitLink() {
    const QString text = link_->text().trimmed();
    if (text.isEmpty() || isBusy())
        return;
    isSubmitting_ = true;
    refresh();
    awaitAdd(actions_.onAdd, text, [this, lifetime = lifetime_.token()](bool added) {
        if (lifetime.stop_requested())
            return;
        isSubmitting_ = false;
        if (added)
            link_->clear();
        refresh();
        if (!added)
            Alert::present(this, localized("Unable to Add"),
                           localized("Check the App Store link and try again."),
                           {{localized("OK"), AlertRole::cancel}});
    });
}

void AIGateACard::takeFocus() {
    const auto* rows = body_->findChild<QWidget*>(QStringLiteral("rivalRows"));
    const auto pressables = rows ? rows->findChildren<PressableBase*>() : QList<PressableBase*>();
    if (pressables.isEmpty())
        link_->setFocus(Qt::OtherFocusReason);
    else
        pressables.front()->setFocus(Qt::OtherFocusReason);
}

} // namespace tavlin
