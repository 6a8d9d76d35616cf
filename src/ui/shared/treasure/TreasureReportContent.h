// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The body of a Treasure report: the word cloud of its top signals, a summary card, the filter chips, the
// quadrant chart with its legend, the quadrant tabs and the tag cards. A word, a bubble or a card opens the
// reviews sheet of its tag. Reads everything from the screen model and writes back only the quadrant
// filter; does not scroll by itself.

#include "core/TaskScope.h"
#include "translation/Translating.h"
#include "treasure/TreasureReport.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace tavlin {

class ReviewTreasureViewModel;
class TreasureQuadrantChart;
class TreasureReviewsSheet;

namespace kit {
class BoundBase;
class Sheet;
} // namespace kit

class TreasureReportContent : public QWidget {
    Q_OBJECT
public:
    // The reviews of a tag translate through `translating`.
    TreasureReportContent(ReviewTreasureViewModel& model, Translating translating, QWidget* parent = nullptr);
    ~TreasureReportContent() override;

    const std::optional<TreasureTag>& selectedTag() const { return selectedTag_; }
    TreasureQuadrantChart& chart() const { return *chart_; }
    // Opens the reviews sheet of `tag`, in place of one already open.
    void open(const TreasureTag& tag);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void modelChanged();
    void refreshIfNeeded();
    void closeSheet();
    QWidget* chartCard();

    ReviewTreasureViewModel& model_;
    Translating translating_;
    std::optional<TreasureTag> selectedTag_;
    std::optional<QString> lastTrigger_;
    QWidget* parts_;
    QWidget* chartCard_;
    QWidget* tagsEmpty_;
    QWidget* tabs_;
    QWidget* tagList_;
    TreasureQuadrantChart* chart_;
    bool chartQueued_ = false;
    QPointer<kit::Sheet> sheet_;
    TaskScope refreshes_;
};

} // namespace tavlin
