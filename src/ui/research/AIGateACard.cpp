#include "ui/research/AIGateACard.h"

#include "core/Format.h"
#include "core/Log.h"
#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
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

struct ButtonsShown {
    bool busy = false;
    bool hasLink = false;
    bool canConfirm = false;
    friend bool operator==(const ButtonsShown&, const ButtonsShown&) = default;
};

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

QString AIGateACard::rankText(std::int64_t rank) {
    return QStringLiteral("#") + (rank >= 1 ? QString::number(rank) : emDash);
}

QString AIGateACard::ratingText(std::optional<double> rating) {
    if (!rating || !std::isfinite(*rating) || *rating <= 0)
        return emDash;
    return format(QStringLiteral("%.1f"), *rating);
}

QString AIGateACard::termsText(const std::vector<QString>& terms) {
    QString text;
    for (std::size_t i = 0; i < terms.size() && i < 3; ++i)
        text += (i ? dot : QString()) + terms[i];
    return text;
}

AIGateACard::AIGateACard(Actions actions, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
    , link_(new QLineEdit) {
    setObjectName(QStringLiteral("rivalGate"));
    link_->setObjectName(QStringLiteral("rivalLink"));
    link_->setPlaceholderText(localized("Paste an App Store link"));
    link_->setAccessibleName(localized("Paste an App Store link"));
    link_->setFrame(false);
    connect(link_, &QLineEdit::returnPressed, this, &AIGateACard::submitLink);
    connect(link_, &QLineEdit::textChanged, this, &AIGateACard::refresh);

    body_ = new Bound<Inputs>([this](const Inputs& in) -> View {
        std::vector<View> header{
            View(Text{localized("Confirm Competitors"), Typography::sectionTitle}.lines(1)),
            View(Text{localized("Deselect any rival to drop it, or add one by App Store link."),
                      Typography::caption, Color::textSecondary})};
        if (in.rememberedCount >= 1)
            header.emplace_back(
                Row{{.spacing = 4, .align = Align::center},
                    Text{localizedCount("Remembered %lld preference", "Remembered %lld preferences",
                                        qint64(std::min<std::size_t>(in.rememberedCount, INT64_MAX))),
                         Typography::caption, Color::textSecondary}
                        .lines(1),
                    Button{localized("Reset"), actions_.onForget, ButtonKind::plain}.name(
                        QStringLiteral("forgetRivals")),
                    Stretch{}});
        std::vector<View> parts{View(Column{{.spacing = 4}, std::move(header)})};
        if (in.anchor)
            parts.emplace_back(Row{{.spacing = 8, .align = Align::center},
                                   Text{QStringLiteral("\U0001F3AF"), Typography::rowTitle}.lines(1),
                                   Column{{.spacing = 1},
                                          Text{displayText(MissionCompetitorReason::anchorTarget),
                                               Typography::micro, Color::accent}
                                              .lines(1),
                                          Text{in.anchor->displayText(), Typography::rowTitle}.lines(1)},
                                   Stretch{}});
        if (in.competitors.empty()) {
            parts.emplace_back(Text{localized("No rivals found. Add one by App Store link to continue."),
                                    Typography::caption, Color::textSecondary});
        } else {
            std::vector<View> rows;
            rows.reserve(in.competitors.size());
            for (std::size_t i = 0; i < in.competitors.size(); ++i)
                rows.emplace_back(row(in.competitors[i], i < in.selected.size() && in.selected[i]));
            parts.emplace_back(Column{{.spacing = 8, .name = QStringLiteral("rivalRows")}, std::move(rows)});
        }
        return Column{{.spacing = 12}, std::move(parts)};
    });

    buttons_ = new Bound<ButtonsShown>([this](const ButtonsShown& shown) -> View {
        View add = shown.busy ? View(new Spinner(16))
                              : View(Button{localized("Add"), [this] { submitLink(); }, ButtonKind::secondary}
                                         .enabled(shown.hasLink)
                                         .name(QStringLiteral("addRival")));
        return Row{{.spacing = 8, .align = Align::center},
                   add,
                   Button{localized("Continue"), actions_.onConfirm}
                       .symbol("arrow.right")
                       .enabled(shown.canConfirm && !shown.busy)
                       .name(QStringLiteral("confirmRivals"))};
    });

    QWidget* card = Card{{.cornerRadius = 12, .glow = true},
                         Column{{.spacing = 12},
                                View(body_),
                                View(Text{QString(), Typography::caption}.lines(1)),
                                Row{{.spacing = 8, .align = Align::center}, View(link_), View(buttons_)}}}
                        .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(card);
    refresh();
}

AIGateACard::~AIGateACard() {
    *alive_ = false;
}

View AIGateACard::row(const MissionCompetitor& competitor, bool kept) const {
    QString second = rankText(competitor.rank) + QStringLiteral("  ") + ratingText(competitor.averageRating);
    if (!competitor.matchedTerms.empty())
        second += QStringLiteral("  ") + termsText(competitor.matchedTerms);
    std::vector<View> text;
    const QString marker = competitor.reason == MissionCompetitorReason::anchorTarget
                               ? QStringLiteral("\U0001F3AF ")
                               : QString();
    text.emplace_back(Text{marker + AppNameFormatter::displayName(competitor.name), Typography::rowTitle,
                           kept ? Color::textPrimary : Color::textSecondary}
                          .lines(1));
    text.emplace_back(Text{second, Typography::caption, Color::textSecondary}.lines(1));
    if (!competitor.fitReason.isEmpty())
        text.emplace_back(Text{competitor.fitReason, Typography::caption, Color::textTertiary}.lines(1));
    const View content = Row{{.spacing = 8, .align = Align::center},
                             Text{kept ? QStringLiteral("\u25C9") : QStringLiteral("\u25CB"),
                                  Typography::rowTitle, kept ? Color::accent : Color::textTertiary}
                                 .lines(1),
                             AppIcon{competitor.artworkURLString, 32, 12},
                             Column{{.spacing = 1}, std::move(text)},
                             Stretch{},
                             Pill{displayText(competitor.reason), Color::accent}};
    auto toggle = actions_.onToggle;
    return Pressable{Faded{content, kept ? 1.0 : 0.55}, [toggle, competitor] { toggle(competitor); },
                     AppNameFormatter::displayName(competitor.name)};
}

void AIGateACard::setInputs(Inputs inputs) {
    inputs_ = std::move(inputs);
    refresh();
}

void AIGateACard::refresh() {
    static_cast<Bound<Inputs>*>(body_)->set(inputs_);
    static_cast<Bound<ButtonsShown>*>(buttons_)->set(
        ButtonsShown{isBusy(), !link_->text().trimmed().isEmpty(), inputs_.canConfirm});
    link_->setEnabled(!isBusy());
}

void AIGateACard::submitLink() {
    const QString text = link_->text().trimmed();
    if (text.isEmpty() || isBusy())
        return;
    isSubmitting_ = true;
    refresh();
    awaitAdd(actions_.onAdd, text, [this, alive = alive_](bool added) {
        if (!*alive)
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

} // namespace tavlin
