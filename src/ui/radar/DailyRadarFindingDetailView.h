// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One radar finding in full on a sheet: its insight, its score with the points each scoring dimension
// gives, and the evidence lines behind it. The sheet shows the finding as it was when it opened.

#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarScoring.h"
#include "ui/kit/View.h"

#include <QWidget>

namespace tavlin {

namespace kit {
class Sheet;
}

// The points a dimension gives, "12.0", or "—" when the breakdown has no entry for it.
QString scoreText(const DailyRadarFinding& finding, DailyRadarScoreDimension dimension);
// The dimension's title as the reader's language has it.
QString dimensionTitle(DailyRadarScoreDimension dimension);

// The "Score Breakdown" group, then "Evidence" when the finding has any: for any list that shows a finding.
struct DailyRadarFindingScoreSections {
    DailyRadarFinding finding;
    QWidget* build() const;
};

class DailyRadarFindingDetailView : public QWidget {
    Q_OBJECT
public:
    explicit DailyRadarFindingDetailView(DailyRadarFinding finding, QWidget* parent = nullptr);

    // Opens the sheet over the window of `anchor`; its Done button closes it.
    static kit::Sheet* present(QWidget* anchor, DailyRadarFinding finding);

    const DailyRadarFinding& finding() const { return finding_; }
    QSize minimumSizeHint() const override { return {420, 360}; }
    QSize sizeHint() const override { return {520, 560}; }

Q_SIGNALS:
    void doneRequested();

private:
    DailyRadarFinding finding_;
};

} // namespace tavlin
