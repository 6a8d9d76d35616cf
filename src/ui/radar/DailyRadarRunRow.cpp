// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarRunRow.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "language/Localized.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/radar/DailyRadarFindingRow.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

// The finding kind on a small rounded tile.
class KindTile : public QWidget {
public:
    explicit KindTile(Symbol symbol)
        : symbol_(symbol) {
        // The paint code takes its measures from this size: the rounded tile covers it all and the
        // glyph is centred in it.
        setFixedSize(26, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(tile, color(this, Color::textTertiary, 0.16));
        // A 14 by 14 glyph on the 26 by 26 tile leaves (26 - 14) / 2 = 6 on each side.
        const QSizeF glyph(14, 14);
        const QRectF target(QPointF((width() - glyph.width()) / 2, (height() - glyph.height()) / 2), glyph);
        // The image is requested with the device pixel ratio so it can stay sharp on dense
        // screens, then drawn into the logical 14 by 14 target. The colour is looked up at each
        // paint and not stored in the tile.
        painter.drawImage(target,
                          symbol_.image(glyph.toSize(), devicePixelRatioF(), color(this, Color::accent)));
    }

private:
    Symbol symbol_;
};

// The host must not have a layout yet, as Qt does not replace an existing one. Adding the content
// makes it a child of the host, which then deletes it, and the zero margins let it reach the
// host's edges.
void fill(QWidget* host, QWidget* content) {
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins({});
    layout->addWidget(content);
}

} // namespace

DailyRadarFindingKind leadingKind(const DailyRadarRun& run) {
    const auto ranked = run.rankedFindings();
    // The emptiness test has to come before front(), which is undefined on an empty list.
    return ranked.empty() ? DailyRadarFindingKind::treasure : ranked.front().kind;
}

QString runHeadline(const DailyRadarRun& run) {
    return run.conclusion.headline.isEmpty() ? localized("No conclusion") : run.conclusion.headline;
}

// With no default case, a compiler can warn when a new trigger has no label here.
QString triggerLabel(DailyRadarTrigger trigger) {
    switch (trigger) {
    case DailyRadarTrigger::scheduled:
        return localized("Scheduled");
    case DailyRadarTrigger::manual:
        return localized("Manual");
    case DailyRadarTrigger::agent:
        return localized("Agent");
    case DailyRadarTrigger::launchCatchUp:
        return localized("Launch Catch-up");
    case DailyRadarTrigger::backgroundActivity:
        return localized("Background");
    }
    // Reached only by a value outside the cases above, such as a number cast to the enum; the
    // label is then empty.
    return {};
}

QString statusLabel(DailyRadarRunStatus status) {
    switch (status) {
    case DailyRadarRunStatus::running:
        return localized("Running");
    case DailyRadarRunStatus::succeeded:
        return localized("Succeeded");
    case DailyRadarRunStatus::degraded:
        return localized("Degraded");
    case DailyRadarRunStatus::failed:
        return localized("Failed");
    case DailyRadarRunStatus::cancelled:
        return localized("Cancelled");
    }
    return {};
}

// The row draws this symbol without text beside it, so each listed status needs a distinct one.
Symbol statusSymbol(DailyRadarRunStatus status) {
    switch (status) {
    case DailyRadarRunStatus::running:
        return "hourglass";
    case DailyRadarRunStatus::succeeded:
        return "checkmark.circle.fill";
    case DailyRadarRunStatus::degraded:
        return "exclamationmark.circle.fill";
    case DailyRadarRunStatus::failed:
        return "exclamationmark.triangle.fill";
    case DailyRadarRunStatus::cancelled:
        return "slash.circle";
    }
    // A value outside the cases looks like a running one, while statusLabel() gives it an empty
    // text.
    return "hourglass";
}

// The count both selects the singular or plural form and fills the placeholder: in English, 1
// gives "1 chart" and 3 gives "3 charts".
QString chartsText(std::int64_t count) {
    return localizedCount("%d chart", "%d charts", count);
}

QString findingsText(std::int64_t count) {
    return localizedCount("%d finding", "%d findings", count);
}

QString runMetaText(const DailyRadarRun& run) {
    const QString started = dateText(run.startedAt, DateStyle::abbreviatedWithTime);
    // This one number is used twice below, to choose the plural form and to fill the last
    // placeholder, so wording and figure agree.
    const auto findings = qint64(run.findings.size());
    // The arguments must keep the order of the placeholders: two texts, then the number. A manual
    // run with one finding ends in "Manual · 1 finding" in English.
    return formatLocalized(localizedPlural("%@ · %@ · %d finding", "%@ · %@ · %d findings", findings),
                           started, triggerLabel(run.trigger), findings);
}

std::int64_t confidencePercent(double confidence) {
    // A confidence that is no number at all claims nothing.
    if (!std::isfinite(confidence))
        return 0;
    // Rounding saturates before the clamp, because converting a huge double straight to an integer
    // would be undefined. For example, 0.456 gives 46, 1.7 gives 170 and then 100, and -0.2 gives
    // -20 and then 0.
    return std::clamp<std::int64_t>(saturatingRound<std::int64_t>(confidence * 100), 0, 100);
}

// Everything is read from the run here and the run is not kept, so a changed run needs a new row.
DailyRadarRunRow::DailyRadarRunRow(const DailyRadarRun& run, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("radarRunRow"));
    const QString headline = runHeadline(run);
    // Only a succeeded run gets the accent colour; the others share one muted colour and differ by
    // symbol.
    auto* status =
        new SymbolView(statusSymbol(run.status), 12,
                       run.status == DailyRadarRunStatus::succeeded ? Color::accent : Color::textTertiary);
    status->setObjectName(QStringLiteral("radarRunStatus"));
    // The status appears as a symbol alone, so the tooltip and the accessible name put it into
    // words.
    status->setToolTip(statusLabel(run.status));
    status->setAccessibleName(statusLabel(run.status));
    // The stretch pushes the status to the far end, and the spacer after it keeps a gap of 8 when
    // a long headline leaves no room to stretch.
    fill(this, Row{{.spacing = 12, .align = Align::center},
                   View(new KindTile(DailyRadarFindingRow::kindSymbol(leadingKind(run)))),
                   Column{{.spacing = 2},
                          Text{headline, Font::body}.lines(2).name(QStringLiteral("radarRunHeadline")),
                          Text{runMetaText(run), Font::caption, Color::textSecondary}.lines(1).name(
                              QStringLiteral("radarRunMeta"))},
                   Stretch{},
                   Spacer{8},
                   View(status)}
                   .build());
}

DailyRadarConclusionView::DailyRadarConclusionView(const DailyRadarRun& run, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("radarConclusion"));
    // This reference is valid only as long as the caller's run, so nothing that outlives the
    // constructor may hold it.
    const DailyRadarConclusion& conclusion = run.conclusion;
    std::vector<View> lines{
        Text{conclusion.headline, Font::headline}.name(QStringLiteral("radarConclusionHeadline"))};
    for (const QString& bullet : conclusion.bullets) {
        QWidget* mark = Text{QStringLiteral("•"), Font::body, Color::textTertiary}.lines(1).build();
        // The fixed policy keeps the mark at its own size, so spare width goes to the bullet's
        // text.
        mark->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        lines.emplace_back(Row{{.spacing = 4, .align = Align::leading},
                               View(mark),
                               Text{bullet, Font::body, Color::textSecondary}});
    }
    const auto label = [](Symbol symbol, const QString& text, const QString& name) {
        return Row{{.spacing = 4, .align = Align::center},
                   SymbolIcon{symbol, 10, Color::textSecondary},
                   Text{text, Font::caption, Color::textSecondary}.lines(1).name(name)};
    };
    // The doubled percent sign in the format yields one literal sign, so a confidence of 0.82
    // reads "Confidence 82%" in English. The chart count comes from the conclusion, but the
    // finding count is the length of the run's own list, the same figure runMetaText() uses.
    lines.emplace_back(
        Row{{.spacing = 12, .align = Align::center},
            label("checkmark.seal",
                  formatLocalized(localized("Confidence %d%%"), confidencePercent(conclusion.confidence)),
                  QStringLiteral("radarConclusionConfidence")),
            label("chart.bar.doc.horizontal",
                  chartsText(conclusion.scannedChartCount) + QStringLiteral(" · ") +
                      findingsText(qint64(run.findings.size())),
                  QStringLiteral("radarConclusionCounts")),
            Stretch{}});
    fill(this, Column{{.spacing = 8, .padding = {.top = 4, .bottom = 4}}, std::move(lines)}.build());
}

} // namespace tavlin
