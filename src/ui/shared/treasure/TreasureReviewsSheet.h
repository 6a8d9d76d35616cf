// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The sheet of the reviews behind one tag of a Treasure report: a summary of the tag, then each review with
// its storefront, stars, version and date, the tag's words marked in its text. The texts translate on the
// device one by one or all at once; after the reader's first "Translate All" the bar starts by itself
// whenever its texts change, until the sheet closes.

#include "translation/Translating.h"
#include "treasure/TreasureReport.h"

#include <QWidget>
#include <utility>
#include <vector>

namespace tavlin {

class TranslateAllBar;

// Where the tag's words occur in `text`: its display term, then its term when that differs, each found
// ignoring case and diacritics, matches of one term never overlapping. (start, length) in `text`.
std::vector<std::pair<int, int>> highlightedRanges(const QString& text, const TreasureTag& tag);
// What a review's card shows and translates: its title on a line of its own above the content, or the
// content alone.
QString reviewSheetText(const TreasureReview& review);

class TreasureReviewsSheet : public QWidget {
    Q_OBJECT
public:
    static inline const QString surface = QStringLiteral("treasure_reviews");

    TreasureReviewsSheet(TreasureTag tag, std::vector<TreasureReview> reviews, QString appId,
                         Translating translating, QWidget* parent = nullptr);
    const TreasureTag& tag() const { return tag_; }
    bool autoTranslates() const { return autoTranslate_; }
    TranslateAllBar* translateBar() const { return bar_; }

    QSize sizeHint() const override { return {640, 2000}; }

Q_SIGNALS:
    void doneRequested();

private:
    QWidget* summary() const;
    QWidget* row(const TreasureReview& review) const;

    TreasureTag tag_;
    std::vector<TreasureReview> reviews_;
    QString appId_;
    Translating translating_;
    bool autoTranslate_ = false;
    TranslateAllBar* bar_ = nullptr;
};

} // namespace tavlin
