// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionCharterGrowthPanels.h"

#include "core/Clock.h"
#include "platform/Clipboard.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/research/ReportPlate.h"

#include <QStringList>
#include <QVBoxLayout>
#include <chrono>

namespace tavlin {

using namespace kit;

namespace {

using namespace std::chrono_literals;

constexpr auto copiedFor = 2s;
// A mark from outside is kept whole up to this width, then cut.
constexpr int widestMark = 120;

// A percent sign anywhere in the headline selects the pill and leaves the text as it is, so "35%"
// gets no dot. Other headlines get one added, so "3" becomes "3.". Both forms have the same width
// limit.
View mark(const QString& headline) {
    if (MissionCharterNumberedPanel::isPercentMark(headline))
        return Unsqueezed{
            TagCapsule{headline, Font::micro, Color::onAccent}.filled(Color::accentFill).padding(4, 2),
            widestMark};
    return Unsqueezed{Text{headline + u'.', Font::digit, Color::accent}.lines(1), widestMark};
}

// An empty detail adds no text at all, so the row does not keep an empty second line with its
// spacing.
View numberedRow(const MissionCharterNumberedPanel::Row& row) {
    std::vector<View> text{View(Text{row.title, Font::rowTitle, Color::textPrimary})};
    if (!row.detail.isEmpty())
        text.emplace_back(Text{row.detail, Font::caption, Color::textSecondary});
    return Row{
        {.spacing = 8, .align = Align::leading}, mark(row.headline), Column{{.spacing = 2}, std::move(text)}};
}

// The fixed label column makes the values of successive lines start at the same place, whatever
// the length of the translated label.
View listingLine(const QString& label, const QString& value) {
    return Row{{.spacing = 8, .align = Align::leading},
               FixedColumn{Text{label, Font::micro, Color::onDarkTertiary}, 60},
               Selectable{value, Font::rowTitle, Color::onDarkPrimary}};
}

} // namespace

// Inside this struct the plain name Row means the data row, so the layout row below has to be
// written kit::Row.
QWidget* MissionCharterNumberedPanel::build() const {
    std::vector<View> shown;
    shown.reserve(rows.size());
    for (const Row& row : rows)
        shown.push_back(numberedRow(row));
    // The closing stretch takes up spare height, which keeps the rows at the top when the panel
    // stands beside a taller one.
    return ReportPlate{
        {.color = Color::inset, .name = QStringLiteral("charterNumbered")},
        Column{{.spacing = 12},
               kit::Row{{.spacing = 8, .align = Align::center},
                        Unsqueezed{Text{index, Font::micro, Color::accent}.lines(1), widestMark},
                        Text{localized(titleKey), Font::headline, Color::textPrimary}},
               Column{{.spacing = 12}, std::move(shown)},
               Stretch{}}}
        .build();
}

MissionCharterASOPanel::MissionCharterASOPanel(MissionCharter::ASO aso, QWidget* parent)
    : QWidget(parent)
    , aso_(std::move(aso)) {
    setObjectName(QStringLiteral("charterListing"));
    // The label and symbol are worked out from the bound value, so a change of state goes through
    // set() and the button is never edited directly. Its action calls copy() on this panel.
    button_ = new Bound<bool>([this](const bool& copied) -> View {
        return Button{copied ? localized("Copied") : localized("Copy ASO copy"), [this] { copy(); }}
            .symbol(copied ? Symbol("checkmark") : Symbol("doc.on.doc"))
            .name(QStringLiteral("copyListing"));
    });
    // Gives the button its first value, the same as the initial copied_, before it is placed in
    // the panel.
    button_->set(false);
    // Only the texts that are present get a line, matching what copyText puts on the clipboard.
    std::vector<View> lines;
    if (!aso_.title.isEmpty())
        lines.push_back(listingLine(localized("Title"), aso_.title));
    if (!aso_.subtitle.isEmpty())
        lines.push_back(listingLine(localized("Subtitle"), aso_.subtitle));
    if (!aso_.hook.isEmpty())
        lines.push_back(listingLine(localized("Hook"), aso_.hook));
    QWidget* panel =
        ReportPlate{
            darkPanelStyle(),
            Column{{.spacing = 12},
                   Row{{.spacing = 8, .align = Align::center},
                       Unsqueezed{Text{QStringLiteral("06"), Font::micro, Color::accentFill}.lines(1)},
                       Text{localized("First-screen ASO title & subtitle"), Font::headline,
                            Color::onDarkPrimary},
                       Spacer{8},
                       Stretch{},
                       View(button_)},
                   Column{{.spacing = 8}, std::move(lines)}}}
            .build();
    // The plate is built without a parent; adding it to this layout makes it a child of the panel.
    // Zero margins let it fill the panel.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(panel);
}

// Members go in reverse order of declaration, so resets_ is destroyed first, before the base class
// deletes the child widgets that its tasks reach through button_.
MissionCharterASOPanel::~MissionCharterASOPanel() = default;

// Skipping empty texts avoids blank lines: a title and a hook without a subtitle give two lines.
// With all three empty the result is an empty string.
QString MissionCharterASOPanel::copyText(const MissionCharter::ASO& aso) {
    QStringList kept;
    for (const QString* text : {&aso.title, &aso.subtitle, &aso.hook})
        if (!text->isEmpty())
            kept.append(*text);
    return kept.join(u'\n');
}

// Each press resets the label on its own; an earlier press's reset is left to run.
void MissionCharterASOPanel::copy() {
    Clipboard::copyText(copyText(aso_));
    setCopied(true);
    // The task touches the panel again after its wait, so it is spawned in the panel's own scope,
    // and the sleep is given the scope's stop token.
    resets_.spawn([this](std::stop_token token) -> Task<void> {
        co_await sleepFor(copiedFor, token);
        setCopied(false);
    });
}

// The one place that changes the state, so what showsCopied() reports and what the button shows
// stay the same.
void MissionCharterASOPanel::setCopied(bool copied) {
    copied_ = copied;
    button_->set(copied);
}

} // namespace tavlin
