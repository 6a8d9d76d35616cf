// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureReportContent.h"

#include "core/DateText.h"
#include "core/Format.h"
#include "core/NumberText.h"
#include "language/Localized.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Dot.h"
#include "ui/kit/FilterChip.h"
#include "ui/kit/FramePaced.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/LazyColumn.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Pill.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/ChipStrip.h"
#include "ui/shared/treasure/ReviewTreasureViewModel.h"
#include "ui/shared/treasure/TreasureFilterBar.h"
#include "ui/shared/treasure/TreasurePresentation.h"
#include "ui/shared/treasure/TreasureQuadrantChart.h"
#include "ui/shared/treasure/TreasureReviewsSheet.h"
#include "ui/shared/treasure/TreasureTagCard.h"
#include "ui/shared/treasure/TreasureWordCloud.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <utility>

namespace tavlin {

using namespace kit;

namespace {

// Builds the parts of the report once and then feeds them: a change of the model runs one rebuild
// step, which shows or hides parts at once and hands them their new inputs in later turns. Picks
// from the cloud, the chart and the cards all meet in open(), which replaces the reviews sheet and
// marks the bubble; closing the sheet clears both. Apart from that, a change or a show event may
// start a refresh of the analysis, once per trigger value and only while the widget is visible.
constexpr Insets sideMargins = {0, 16, 0, 16};

View withSideMargins(View view) {
    return Column{{.spacing = 0, .padding = sideMargins}, std::move(view)};
}

// The word-cloud card's glow: the accent fading out from the centre, under the card's content.
class CloudGlow : public QWidget {
public:
    explicit CloudGlow(QWidget* content) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        // The layout makes the content a child of this widget, so it is painted over the glow and
        // deleted with it.
        layout->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The radius is fixed in pixels whatever the card's size: 0.16 at the centre, 0.03 at 110
        // pixels, and nothing from 220 outwards.
        QRadialGradient glow(QRectF(rect()).center(), 220);
        glow.setColorAt(0, color(this, Color::accent, 0.16));
        glow.setColorAt(0.5, color(this, Color::accent, 0.03));
        glow.setColorAt(1, Qt::transparent);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 12, 12);
        painter.fillPath(shape, glow);
    }
};

// What the cloud card is built from; the title is used only when there are no tags.
struct CloudInput {
    std::vector<TreasureTag> tags;
    QString emptyTitle;
    friend bool operator==(const CloudInput&, const CloudInput&) = default;
};

struct EmptyInput {
    QString title;
    QString message;
    friend bool operator==(const EmptyInput&, const EmptyInput&) = default;
};

QWidget* wordCloudSection(const CloudInput& input, std::function<void(const TreasureTag&)> open) {
    const std::vector<TreasureTag>& tags = input.tags;
    // The hint goes under the title where both do not fit on one line (a narrow column, a long language).
    View header = tags.empty() ? View(Row{{.spacing = 8, .align = Align::center},
                                          SectionLabel{localized("Top Signals")},
                                          Stretch{}})
                               : View(BesideOrBelow{{.spacing = 8, .belowAtTrailingEdge = false},
                                                    SectionLabel{localized("Top Signals")},
                                                    Text{localized("Tap a word to read reviews"), Font::micro,
                                                         Color::textTertiary}});
    // The lambda runs at once, within the life of input. It is there because the minimum height
    // can be set only on the built widget.
    View body = tags.empty() ? View([&input] {
        QWidget* none =
            Text{input.emptyTitle, Font::subheadline, Color::textSecondary}.align(Qt::AlignCenter).build();
        none->setMinimumHeight(120);
        return none;
    }())
                             : View(new TreasureWordCloud(tags, std::move(open)));
    // The padding sits on the column inside the glow, and the card around it has none, so that the
    // glow reaches the card's edges.
    QWidget* column =
        Column{{.spacing = 12, .padding = Insets::all(16)}, std::move(header), std::move(body)}.build();
    return Card{{.hero = true, .padding = {}, .name = QStringLiteral("treasureCloudCard")},
                View(new CloudGlow(column))}
        .build();
}

// One figure over its caption. The caller passes the caption already in the singular or plural
// that fits the value.
View metric(std::int64_t value, const QString& label) {
    return Column{{.spacing = 2, .align = Align::leading},
                  Text{groupedCount(value), Font::digit, Color::textPrimary}.lines(1),
                  Text{label, Font::micro, Color::textSecondary}.lines(1)};
}

QWidget* summary(const TreasureReport& report) {
    std::vector<View> dates;
    // A missing and an empty version both leave the pill out; "2.1" shows as "v2.1".
    if (report.latestVersion && !report.latestVersion->isEmpty())
        dates.emplace_back(Pill{u'v' + *report.latestVersion, Color::accentBright});
    dates.emplace_back(Text{localized("Updated"), Font::micro, Color::textTertiary}.lines(1));
    dates.emplace_back(
        Text{dateText(report.generatedAt, DateStyle::abbreviated), Font::micro, Color::textTertiary}.lines(
            1));
    dates.emplace_back(Stretch{});
    return Card{
        {.flat = true, .name = QStringLiteral("treasureSummary")},
        Column{
            {.spacing = 12},
            Row{{.spacing = 16, .align = Align::center},
                metric(report.regionCount, localizedPlural("Region", "Regions", report.regionCount)),
                metric(report.reviewCount, localizedPlural("Review", "Reviews", report.reviewCount)),
                Column{{.spacing = 2, .align = Align::leading},
                       StarRating{report.averageRating, 10},
                       Text{formatLocalized(u"%.1f", report.averageRating), Font::micro, Color::textSecondary}
                           .lines(1)},
                Stretch{}},
            Row{{.spacing = 4, .align = Align::center}, std::move(dates)}}}
        .build();
}

// counts runs parallel to allQuadrants, index by index, so a fifth quadrant would need a larger
// array here. An empty filter stands for all tags.
struct TabsInput {
    std::optional<TreasureQuadrant> filter;
    std::array<int, 4> counts{};
    friend bool operator==(const TabsInput&, const TabsInput&) = default;
};

} // namespace

// A dot of the quadrant's colour in the legend.
TreasureReportContent::TreasureReportContent(ReviewTreasureViewModel& model, Translating translating,
                                             QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , translating_(std::move(translating)) {
    setObjectName(QStringLiteral("treasureReportContent"));
    // One callback for the cloud, the chart and the tag cards, so a pick takes the same path
    // wherever it is made.
    const auto open = [this](const TreasureTag& tag) { this->open(tag); };

    auto* cloud = new Bound<CloudInput>(
        [open](const CloudInput& input) { return View(wordCloudSection(input, open)); });
    // Takes the whole optional, so the card can also be told that there is no report and then
    // shows nothing.
    auto* summaryCard =
        new Bound<std::optional<TreasureReport>>([](const std::optional<TreasureReport>& report) {
            return report ? View(summary(*report)) : View(Nothing{});
        });
    auto* filters = new TreasureFilterBar(model_);
    auto* tagsEmpty = new Bound<EmptyInput>([](const EmptyInput& input) {
        return View(EmptyStateView{input.title, input.message, "text.magnifyingglass"}.build());
    });
    tagsEmpty->setObjectName(QStringLiteral("treasureTagsEmpty"));
    tagsEmpty->setFixedHeight(240);
    tagsEmpty_ = tagsEmpty;
    chart_ = new TreasureQuadrantChart(open);
    // chartCard() places chart_ into its layout, so the chart has to exist before this call.
    chartCard_ = chartCard();

    auto* tabs = new Bound<TabsInput>([this](const TabsInput& input) {
        std::vector<View> chips;
        QWidget* all = FilterChip{
            localized("All"), !input.filter, [this] {
                model_.setQuadrantFilter(std::nullopt);
            }}.build();
        all->setObjectName(QStringLiteral("quadrantTab-all"));
        chips.emplace_back(all);
        for (std::size_t index = 0; index < allQuadrants.size(); ++index) {
            const TreasureQuadrant quadrant = allQuadrants[index];
            // A count of 12 is appended to the quadrant's title as " 12". With no filter set the
            // comparison is false for the quadrants, and "All" is the chip shown as chosen.
            QWidget* chip = FilterChip{
                titleText(quadrant) + u' ' + integerText(input.counts[index]), input.filter == quadrant,
                [this, quadrant] {
                    model_.setQuadrantFilter(quadrant);
                }}.build();
            // Named by index rather than by title, so the name stays the same in any language.
            chip->setObjectName(QStringLiteral("quadrantTab-") + QString::number(index));
            chips.emplace_back(chip);
        }
        return View(chipStrip(std::move(chips), QStringLiteral("treasureQuadrantTabs")));
    });
    tabs_ = tabs;
    auto* tagList = new Bound<std::vector<TreasureTag>>([open](const std::vector<TreasureTag>& tags) {
        return View(LazyColumn{
            {.spacing = 8, .name = QStringLiteral("treasureTagList")},
            tags.size(),
            [tags, open](std::size_t index) {
                const TreasureTag& tag = tags[index];
                QWidget* button =
                    Pressable{TreasureTagCard{tag}, [open, tag] { open(tag); }, tag.displayTerm}.build();
                button->setObjectName(QStringLiteral("tagCard-") + tag.term);
                return View(button);
            }}.build());
    });
    tagList_ = tagList;

    // The filter bar and the quadrant tabs go in without side margins, unlike the other parts.
    parts_ = Column{{.spacing = 16}, withSideMargins(View(cloud)),      withSideMargins(View(summaryCard)),
                    View(filters),   withSideMargins(View(tagsEmpty_)), withSideMargins(View(chartCard_)),
                    View(tabs_),     withSideMargins(View(tagList_))}
                 .build();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(parts_);

    // Pushes the model's state into the parts. It runs once at the end of the constructor and then
    // on each change; it creates no parts itself, so the pointers it captures stay the same.
    const auto rebuild = [this, cloud, summaryCard, tagsEmpty, tabs, tagList] {
        const auto& report = model_.report();
        // Without a report the whole body is hidden and the parts keep their last inputs until a
        // report comes again.
        parts_->setVisible(report.has_value());
        if (!report)
            return;
        tagsEmpty->set({report->emptyTitle(), report->emptyMessage()});
        // Each part follows in a turn of its own, so that opening a large report shows the page at once
        // and fills it part by part instead of holding the window for all of it.
        cloud->updateLater([this, cloud] {
            // The report is read again when the turn comes, since it may have been replaced or
            // dropped since it was queued.
            if (const auto& shown = model_.report())
                cloud->set({shown->tags, shown->emptyTitle()});
        });
        summaryCard->updateLater([this, summaryCard] { summaryCard->set(model_.report()); });
        // Visibility switches now, ahead of the contents: the empty state takes the place of the
        // chart, the tabs and the list, never beside them.
        const bool hasTags = !report->tags.empty();
        tagsEmpty_->setVisible(!hasTags);
        chartCard_->setVisible(hasTags);
        tabs_->setVisible(hasTags);
        tagList_->setVisible(hasTags);
        // exchange() returns the old flag, so the first change queues the update and further ones
        // before it runs add nothing. The queued call clears the flag and reads the report as it
        // is then, so several quick changes cost one setTags() with the newest tags.
        if (!std::exchange(chartQueued_, true))
            afterFrame(chart_, [this] {
                chartQueued_ = false;
                // The chart takes the median in percent: a rate of 0.12 goes in as 12.
                if (const auto& shown = model_.report())
                    chart_->setTags(shown->tags, shown->medianMentionRate * 100);
            });
        // Counted over all tags of the report, not the filtered ones, so choosing a tab does not
        // change the numbers. Two tags of the first quadrant and one of the third give {2, 0, 1,
        // 0}.
        TabsInput input{model_.quadrantFilter(), {}};
        for (const TreasureTag& tag : report->tags)
            for (std::size_t index = 0; index < allQuadrants.size(); ++index)
                if (tag.quadrant == allQuadrants[index])
                    ++input.counts[index];
        tabs->updateLater([tabs, input] { tabs->set(input); });
        // Only the list follows the filters; the cloud and the chart get the report's full set of
        // tags.
        tagList->updateLater([this, tagList] { tagList->set(model_.visibleTags()); });
    };
    // Qt calls the slots in the order they were connected, so the parts are updated before a
    // refresh can start.
    connect(&model_, &ReviewTreasureViewModel::changed, this, rebuild);
    connect(&model_, &ReviewTreasureViewModel::changed, this, &TreasureReportContent::modelChanged);
    connect(&model_, &ReviewTreasureViewModel::reportChanged, this, [this] {
        // The report went away under the open sheet: its reviews go with it.
        if (selectedTag_ && sheet_ && !model_.report()) {
            // A copy, because open() takes a reference and assigns selectedTag_ itself. With no
            // report left, the sheet opens again for the same tag with an empty list.
            const TreasureTag tag = *selectedTag_;
            this->open(tag);
        }
    });
    // The signals tell only of later changes, so the state the model already has is put in here.
    rebuild();
}

TreasureReportContent::~TreasureReportContent() {
    // Done while the members and child widgets still exist. closeSheet() clears sheet_ first, so
    // the closed handler returns without touching the selection or the chart.
    closeSheet();
}

QWidget* TreasureReportContent::chartCard() {
    auto* analyzing = new Bound<bool>([](bool isAnalyzing) {
        if (!isAnalyzing)
            return View(Nothing{});
        return View(Row{{.spacing = 4, .align = Align::center},
                        View(new Spinner(12)),
                        Text{localized("Analyzing…"), Font::micro, Color::textTertiary}.lines(1)});
    });
    analyzing->setObjectName(QStringLiteral("treasureChartAnalyzing"));
    // The signal reports only changes, so an analysis already running has to be set by hand. The
    // row follows its own signal, not the rebuild of the parts.
    analyzing->set(model_.isAnalyzing());
    connect(&model_, &ReviewTreasureViewModel::isAnalyzingChanged, analyzing,
            [this, analyzing] { analyzing->set(model_.isAnalyzing()); });
    // The layout below takes entries 0 to 3 by index, two to a row, so allQuadrants must hold at
    // least four; a fifth would get no place in the legend.
    std::vector<View> entries;
    for (TreasureQuadrant quadrant : allQuadrants)
        entries.emplace_back(Row{{.spacing = 4, .align = Align::center},
                                 Dot{{.diameter = 6, .color = quadrantColor(quadrant)}},
                                 Text{titleText(quadrant), Font::micro, Color::textSecondary}.lines(1),
                                 Stretch{}});
    return Card{{.name = QStringLiteral("treasureChartCard")},
                Column{{.spacing = 12},
                       Row{{.spacing = 8, .align = Align::center},
                           SectionLabel{localized("Quadrants")},
                           Stretch{},
                           View(analyzing)},
                       View(chart_),
                       Column{{.spacing = 4},
                              ProportionalRow{{.spans = {1, 1}}, entries[0], entries[1]},
                              ProportionalRow{{.spans = {1, 1}}, entries[2], entries[3]}},
                       Text{localized("Tap a bubble to read the original reviews."), Font::micro,
                            Color::textTertiary}}}
        .build();
}

void TreasureReportContent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up on a change that came while the widget was hidden and was passed over then.
    refreshIfNeeded();
}

void TreasureReportContent::modelChanged() {
    refreshIfNeeded();
}

void TreasureReportContent::refreshIfNeeded() {
    // Returns before lastTrigger_ is written, so a trigger seen while hidden still counts as new
    // at the next show.
    if (!isVisible())
        return;
    const QString trigger = model_.analysisTrigger();
    // Empty at first, which equals no string, so the first visible call starts a refresh even if
    // the trigger is an empty text.
    if (lastTrigger_ == trigger)
        return;
    // Noted before the work starts: changes the refresh itself causes find the same trigger and do
    // not start it again.
    lastTrigger_ = trigger;
    // Stopped before the spawn, since the other way round would stop the new task as well. The
    // scope thus holds the refresh for the latest trigger.
    refreshes_.stop();
    refreshes_.spawn([this](std::stop_token) { return model_.refreshIfNeeded(); });
}

void TreasureReportContent::open(const TreasureTag& tag) {
    // The old sheet goes first, while selectedTag_ still names its tag; the new selection is then
    // set without the old sheet's handler clearing it.
    closeSheet();
    selectedTag_ = tag;
    chart_->setSelectedTagID(tag.term);
    const auto& report = model_.report();
    // Without a report the sheet gets an empty list, and without an app an empty id. The reviews
    // are taken now and do not follow later changes of the report.
    auto* reviews = new TreasureReviewsSheet(
        tag, report ? report->reviewsFor(tag) : std::vector<TreasureReview>{},
        model_.app() ? QString::number(model_.app()->appId) : QString(), translating_);
    sheet_ = Sheet::present(this, {.width = 640, .name = QStringLiteral("treasureReviewsSheetPanel")},
                            View(reviews));
    // With no sheet presented, nothing has taken the reviews widget over, so it is deleted here.
    if (!sheet_) {
        delete reviews;
        return;
    }
    connect(reviews, &TreasureReviewsSheet::doneRequested, sheet_, &Sheet::close);
    // The handler remembers which sheet it belongs to. When a sheet has been replaced or closed
    // through closeSheet(), sheet_ no longer matches, so a late signal from it cannot wipe the
    // selection of its successor.
    connect(sheet_, &Sheet::closed, this, [this, sheet = sheet_.data()] {
        if (sheet_ != sheet)
            return;
        selectedTag_.reset();
        chart_->setSelectedTagID(std::nullopt);
    });
}

void TreasureReportContent::closeSheet() {
    if (!sheet_)
        return;
    Sheet* sheet = sheet_;
    // Cleared before close(), so that the closed handler sees a mismatch whether the signal comes
    // during the call or later. A sheet the user closes still matches, and only then does the
    // handler reset the selection.
    sheet_ = nullptr;
    sheet->close();
}

} // namespace tavlin
