// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A stored radar run as a line of the history (kind of its leading finding, headline, when and how it
// started, how many findings, its status) and as a brief (headline, bullets, confidence and counts).

#include "graphics/Symbol.h"
#include "radar/DailyRadarModels.h"

#include <QWidget>

namespace tavlin {

// The kind of the strongest finding, or treasure for a run without findings.
DailyRadarFindingKind leadingKind(const DailyRadarRun& run);
// The conclusion's headline, or "No conclusion" when it has none.
QString runHeadline(const DailyRadarRun& run);
// "<started> · <trigger> · <n> findings".
QString runMetaText(const DailyRadarRun& run);
QString triggerLabel(DailyRadarTrigger trigger);
QString statusLabel(DailyRadarRunStatus status);
Symbol statusSymbol(DailyRadarRunStatus status);
// The confidence as a whole percentage, 0 to 100 whatever was stored.
std::int64_t confidencePercent(double confidence);

class DailyRadarRunRow : public QWidget {
    Q_OBJECT
public:
    explicit DailyRadarRunRow(const DailyRadarRun& run, QWidget* parent = nullptr);
};

class DailyRadarConclusionView : public QWidget {
    Q_OBJECT
public:
    explicit DailyRadarConclusionView(const DailyRadarRun& run, QWidget* parent = nullptr);
};

} // namespace tavlin
