// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarSignalDetailView.h"

#include "core/WebAddress.h"
#include "language/Localized.h"
#include "platform/LinkOpener.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Button.h"
#include "ui/kit/FormRow.h"
#include "ui/kit/FormSection.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFindingDetailView.h"
#include "ui/radar/DailyRadarSignalStyle.h"
#include "ui/shared/RankingCells.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Builds the detail sheet of one signal and connects it to the radar store, the link opener and
// the hand-off. The signal stays fixed, while its finding is looked up by id in the stored runs:
// refresh() does this at the start and on runsChanged, then gives content_ the finding or nothing.
// The builder makes the toolbar and sections from both. Done and a successful hand-off emit
// doneRequested, which present() connects to closing the sheet; a view created directly needs its
// own listener.
View valueRow(const QString& title, const QString& value, FontSpec font, const QString& name) {
    return FormRow{title, Text{value, font, Color::textSecondary}.lines(1).name(name)};
}

} // namespace

DailyRadarSignalDetailView::DailyRadarSignalDetailView(DailyRadarSignal signal,
                                                       DailyRadarEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , signal_(std::move(signal))
    , environment_(environment) {
    setObjectName(QStringLiteral("signalDetail"));
    setAccessibleName(localized("Signal Detail"));
    // The builder may use `found` only while it runs. The button actions therefore capture `this`,
    // or a copy of the URL, and never the finding itself.
    content_ = new Bound<std::optional<DailyRadarFinding>>(
        [this](const std::optional<DailyRadarFinding>& found) -> View {
            std::vector<View> toolbar;
            // Two conditions must hold for the link button: the signal has an address, and
            // webAddress() accepts it. Otherwise there is no button at all, not a disabled one.
            if (signal_.urlString)
                if (const std::optional<QUrl> url = webAddress(*signal_.urlString))
                    toolbar.emplace_back(Button{
                        localized("Open Link"),
                        [this, url = *url] { environment_.links.openWebAddress(url); }, ButtonKind::secondary}
                                             .symbol("arrow.up.forward.app")
                                             .name(QStringLiteral("signalOpenLink")));
            // The button depends on the signal's id, not on the lookup. If the id matches no
            // stored finding, handedOff is false and the button stays enabled, but handOff() then
            // finds nothing and leaves the sheet open.
            if (signal_.findingId) {
                const bool handedOff = found && found->isHandedOff();
                toolbar.emplace_back(
                    Button{handedOff ? localized("Handed Off") : localized("Send to AI Product Manager"),
                           [this] { handOff(); }}
                        .symbol("brain.head.profile")
                        .enabled(!handedOff)
                        .name(QStringLiteral("signalHandOff")));
            }
            toolbar.emplace_back(Stretch{});

            std::vector<View> first{
                Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 6)},
                    SymbolIcon{DailyRadarSignalStyle::symbol(signal_.source), 14,
                               DailyRadarSignalStyle::tint(signal_.source)},
                    Text{sourceName(signal_.source), Font::body}.lines(1),
                    Stretch{}}};
            // This row and the two after it appear only when they have a value, so the section can
            // shrink to the source line alone.
            if (const auto captured = DailyRadarSignalStyle::capturedText(signal_))
                first.push_back(valueRow(localized("Captured At"), *captured, Font::body,
                                         QStringLiteral("signalCapturedAt")));
            if (found && !found->category.isEmpty())
                first.push_back(valueRow(localized("Category"), categoryText(found->category), Font::body,
                                         QStringLiteral("signalCategory")));
            // Tests whether a rank is present, not whether it is above zero; a rank of 3 is shown
            // as "#3".
            if (found && found->rank)
                first.push_back(valueRow(localized("Rank"), u'#' + QString::number(*found->rank),
                                         Font::body.digits(), QStringLiteral("signalRank")));
            std::vector<View> sections{
                FormSection{{.name = QStringLiteral("signalSourceSection")}, std::move(first)}};
            // Unlike the summary, the cue section below has no condition, so the page has at least
            // the source and the cue.
            if (DailyRadarSignalStyle::showsSummary(signal_))
                sections.emplace_back(FormSection{
                    {.header = localized("Summary"), .name = QStringLiteral("signalSummarySection")},
                    {Column{{.padding = Insets::symmetric(0, 6)}, Text{signal_.summary, Font::body}}}});
            sections.emplace_back(FormSection{
                {.header = localized("Opportunity Cue"), .name = QStringLiteral("signalCueSection")},
                {Column{{.padding = Insets::symmetric(0, 6)}, Text{signal_.opportunityCue(), Font::body}}}});
            // Scores belong to the finding and not to the signal, so without a stored finding the
            // page ends at the cue.
            if (found)
                sections.emplace_back(DailyRadarFindingScoreSections{*found});

            // The title and the actions stay above the scrolled sections, which take the height left.
            auto* sheet = new QWidget;
            auto* column = new QVBoxLayout(sheet);
            column->setContentsMargins({});
            column->setSpacing(0);
            column->addWidget(
                Column{{.spacing = 10, .padding = {16, 16, 8, 16}},
                       View(SheetTitleBar{localized("Signal Detail"), [this] { Q_EMIT doneRequested(); },
                                          QStringLiteral("signalDetailDone"), Insets{}}
                                .build()),
                       Row{{.spacing = 8, .align = Align::center}, std::move(toolbar)}}
                    .build());
            // The stretch of 1 hands all the remaining height to the page, so the title and
            // toolbar above keep theirs.
            column->addWidget(ScrollPage{{.maxWidth = 720,
                                          .padding = {8, 16, 24, 16},
                                          .spacing = 18,
                                          .name = QStringLiteral("signalDetailPage")},
                                         std::move(sections)}
                                  .build(),
                              1);
            return View(sheet);
        });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content_);
    // An explicit minimum takes precedence over minimumSizeHint() in Qt layouts. The header
    // repeats the same 460 by 420 there, so change both together.
    setMinimumSize(460, 420);
    connect(&environment_.store, &DailyRadarStore::runsChanged, this, &DailyRadarSignalDetailView::refresh);
    // Must come after content_ exists, since refresh() writes to it; it also supplies the first
    // content, as the signal covers later changes only.
    refresh();
}

std::optional<DailyRadarFindingLocation> DailyRadarSignalDetailView::finding() const {
    if (!signal_.findingId)
        return std::nullopt;
    // Searches the runs anew on each call, so the result reflects the history at that moment and
    // should not be kept across changes.
    return DailyRadarFindingLocation::find(environment_.store.runs(), *signal_.findingId);
}

void DailyRadarSignalDetailView::refresh() {
    const std::optional<DailyRadarFindingLocation> found = finding();
    // Only the finding is passed on. The rest of the location is dropped, and handOff() looks it
    // up again when needed.
    content_->set(found ? std::optional(found->finding) : std::nullopt);
}

void DailyRadarSignalDetailView::handOff() {
    // Looks the finding up at the click, because the history may have changed since the button was
    // built.
    const std::optional<DailyRadarFindingLocation> found = finding();
    // The sheet is asked to close only when handOffFinding() returns true; after a failure it
    // stays open.
    if (found && handOffFinding(*found, environment_.commands, environment_.store, environment_.inbox))
        Q_EMIT doneRequested();
}

Sheet* DailyRadarSignalDetailView::present(QWidget* anchor, DailyRadarSignal signal,
                                           DailyRadarEnvironment environment) {
    // Created without a parent, so this function owns the view until a sheet has taken it.
    auto* view = new DailyRadarSignalDetailView(std::move(signal), environment);
    Sheet* sheet =
        Sheet::present(anchor, {.width = 560, .name = QStringLiteral("signalDetailSheet")}, View(view));
    // With no sheet, nothing has taken over the view, so it is deleted here and the caller gets
    // null.
    if (!sheet) {
        delete view;
        return nullptr;
    }
    // Connected only after the null check. With the sheet as receiver, Qt drops the connection
    // when either object is destroyed.
    connect(view, &DailyRadarSignalDetailView::doneRequested, sheet, &Sheet::close);
    return sheet;
}

} // namespace tavlin
