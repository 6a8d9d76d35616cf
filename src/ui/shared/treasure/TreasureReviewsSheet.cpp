// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureReviewsSheet.h"

#include "core/DateText.h"
#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/LazyColumn.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/shared/translation/TranslateAllBar.h"
#include "ui/shared/translation/TranslationTextView.h"
#include "ui/shared/treasure/QuadrantIcon.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// The text folded for a search that ignores case and diacritics, with the index in the original text of
// every folded character.
struct FoldedText {
    QString text;
    // Runs parallel to text, one entry for each UTF-16 unit, because fold appends to both
    // together. The indices never decrease, but they may repeat or leave gaps.
    std::vector<int> origin;
};

// Decomposes each character, drops its non-spacing marks and case-folds the rest, noting where
// each unit came from. "Éa" with a precomposed É becomes "ea" with origins 0 and 1; with the
// accent as a character of its own it becomes "ea" with origins 0 and 2.
FoldedText fold(const QString& text) {
    FoldedText folded;
    for (int index = 0; index < text.size(); ++index) {
        // A surrogate pair is one character, so both halves are normalized together; a high
        // surrogate at the very end of the text is taken alone.
        const bool pair = text[index].isHighSurrogate() && index + 1 < text.size();
        const QString character = text.mid(index, pair ? 2 : 1);
        for (const QChar part : character.normalized(QString::NormalizationForm_D)) {
            if (part.category() == QChar::Mark_NonSpacing)
                continue;
            for (const QChar lower : QString(part).toCaseFolded()) {
                folded.text.append(lower);
                folded.origin.push_back(index);
            }
        }
        // The low half was handled with the high one. Every unit folded from the pair has the
        // index of the high half as its origin.
        if (pair)
            ++index;
    }
    return folded;
}

// Folds the term the same way as the text, searches in folded text and maps each match back to the
// original through origin. It appends to ranges, so several terms can share one vector.
void markAll(const FoldedText& text, const QString& term, const QString& original,
             std::vector<std::pair<int, int>>& ranges) {
    const QString needle = fold(term).text;
    // An empty term, or one made only of combining marks, folds to nothing. It would be found
    // everywhere and move the search on by zero, so the loop would not end.
    if (needle.isEmpty())
        return;
    // The next search starts after the whole match, which keeps matches of one term apart: "aa" in
    // "aaaa" is found at 0 and 2, not at 1.
    for (qsizetype at = text.text.indexOf(needle); at >= 0;
         at = text.text.indexOf(needle, at + needle.size())) {
        const qsizetype last = at + needle.size() - 1;
        if (std::size_t(last) >= text.origin.size())
            break;
        // For the term "cafe" in "Le Café" the match starts at 3 in the folded text and its last
        // letter is at 6, so start is 3, end is 7 and the range is (3, 4). With the accent as a
        // separate character, the loop below moves end to 8 and the length becomes 5.
        const int start = text.origin[std::size_t(at)];
        int end = text.origin[std::size_t(last)] + 1;
        // The origin of a pair is its high half, so end would fall between the halves; one step
        // more takes in the low half.
        if (end < original.size() && original[end - 1].isHighSurrogate())
            ++end;
        // Combining marks that follow the last letter belong to it.
        while (end < original.size() && original[end].category() == QChar::Mark_NonSpacing)
            ++end;
        ranges.emplace_back(start, end - start);
    }
}

} // namespace

// Only the title is trimmed; the content stays as it is. A title of nothing but spaces counts as
// no title. The sheet's rows rely on the trimmed title standing at the very start of the result.
QString reviewSheetText(const TreasureReview& review) {
    const QString title = review.title.trimmed();
    return title.isEmpty() ? review.content : title + u'\n' + review.content;
}

// The text is folded once for both terms. The ranges are in text order within each term but not
// across the two, and ranges of different terms can overlap or repeat, for instance when the terms
// differ only in case.
std::vector<std::pair<int, int>> highlightedRanges(const QString& text, const TreasureTag& tag) {
    std::vector<std::pair<int, int>> ranges;
    const FoldedText folded = fold(text);
    markAll(folded, tag.displayTerm, text, ranges);
    if (tag.term != tag.displayTerm)
        markAll(folded, tag.term, text, ranges);
    return ranges;
}

// Takes over the tag and the reviews, then builds the whole page at once: the summary first, then
// either an empty state or the translate bar and the rows. Without reviews no bar is made, so bar_
// stays null and translateBar() returns null.
TreasureReviewsSheet::TreasureReviewsSheet(TreasureTag tag, std::vector<TreasureReview> reviews,
                                           QString appId, Translating translating, QWidget* parent)
    : QWidget(parent)
    , tag_(std::move(tag))
    , reviews_(std::move(reviews))
    , appId_(std::move(appId))
    , translating_(std::move(translating)) {
    setObjectName(QStringLiteral("treasureReviewsSheet"));
    std::vector<View> column{View(summary())};
    if (reviews_.empty()) {
        QWidget* empty = EmptyStateView{localized("No Reviews Found"),
                                        localized("No reviews were captured for this app. Try again later."),
                                        "text.bubble"}
                             .build();
        empty->setFixedHeight(220);
        column.emplace_back(empty);
    } else {
        bar_ = new TranslateAllBar(
            appId_, surface,
            [this] {
                // The callback reads bar_ through this when it runs, because bar_ gets its value
                // only after the TranslateAllBar constructor has returned.
                autoTranslate_ = true;
                bar_->setAutoStart(true);
            },
            translating_);
        // The bar gets exactly the strings the rows show, from the same function and with the same
        // app id and surface, so both work on identical texts.
        QStringList texts;
        for (const TreasureReview& review : reviews_)
            texts.append(reviewSheetText(review));
        bar_->setTexts(texts);
        column.emplace_back(Row{{.spacing = 0, .align = Align::center}, Stretch{}, View(bar_)});
        // Rows are made from an index on request. The function refers to reviews_ through this,
        // which holds because the sheet never changes that vector after construction.
        column.emplace_back(LazyColumn{{.spacing = 8, .name = QStringLiteral("treasureReviewRows")},
                                       reviews_.size(),
                                       [this](std::size_t index) { return View(row(reviews_[index])); }});
    }

    // The sheet does not close itself: the button only emits doneRequested, and closing is up to
    // whoever is connected.
    QWidget* header = SheetTitleBar{tag_.displayTerm, [this] { Q_EMIT doneRequested(); },
                                    QStringLiteral("treasureReviewsDone")}
                          .build();
    QWidget* page = ScrollPage{{.maxWidth = 720,
                                .padding = {8, 16, 32, 16},
                                .spacing = 8,
                                .name = QStringLiteral("treasureReviewsPage")},
                               std::move(column)}
                        .build();
    setSheetPage(*this, header, page);
}

// The figure on the right counts the reviews handed to this sheet, not the tag's own reviewCount,
// so it agrees with the rows below.
QWidget* TreasureReviewsSheet::summary() const {
    return Card{
        {.flat = true, .padding = Insets::all(12)},
        Row{{.spacing = 12, .align = Align::center},
            View(new QuadrantIcon(tag_.quadrant, 28, 12)),
            Column{{.spacing = 2},
                   Row{{.spacing = 8, .align = Align::center},
                       StarRating{tag_.averageRating, 10},
                       Text{signedDelta(tag_.ratingDelta), Font::micro, Color::textSecondary}.lines(1),
                       Stretch{}},
                   Text{quadrantAdvice(tag_.quadrant), Font::caption, Color::textTertiary}.lines(2)},
            Stretch{},
            Column{{.spacing = 2, .align = Align::trailing},
                   Text{groupedCount(std::int64_t(reviews_.size())), Font::digit, Color::textPrimary}
                       .lines(1)
                       .name(QStringLiteral("treasureReviewsCount")),
                   Text{localized("Reviews"), Font::caption, Color::textSecondary}.lines(1)}}}
        .build();
}

// Builds one card: a header line, then the text in a translatable view. The version and the date
// are left out when the review has none, and the stretch before the date pushes it to the far end.
QWidget* TreasureReviewsSheet::row(const TreasureReview& review) const {
    std::vector<View> header{Text{regionMark(review.regionCode), Font::system(14)}.lines(1),
                             StarRating{double(review.rating), 10}};
    if (!review.version.isEmpty())
        header.emplace_back(Text{u'v' + review.version, Font::micro, Color::textTertiary}.lines(1));
    header.emplace_back(Stretch{});
    // The day, as the printed report gives it: reviews of one month are told apart.
    if (review.updated)
        header.emplace_back(
            Text{dateText(*review.updated, DateStyle::abbreviated), Font::micro, Color::textTertiary}.lines(
                1));
    // The title on a line of its own, in bold, above the body.
    const QString text = reviewSheetText(review);
    // Measured on the trimmed title, as reviewSheetText places it: "  Great " gives 5, so the bold
    // range is (0, 5) and the line break is at 5. An untrimmed length would run into the body.
    const int titleLength = int(review.title.trimmed().size());
    std::vector<std::pair<int, int>> title;
    if (titleLength > 0)
        title.emplace_back(0, titleLength);
    // The function that builds the styled text holds its own copies of the text and ranges, so it
    // does not depend on the review reference. The highlights are worked out once, when the row is
    // made, and not each time the text is built.
    TranslationTextOptions options{
        .font = Font::subheadline,
        .color = Color::textSecondary,
        .attributed = [text, title, marks = highlightedRanges(text, tag_)] {
            return Text{text, Font::subheadline, Color::textSecondary}.strong(title).marks(marks).build();
        }};
    auto* body = new TranslationTextView(text, appId_, surface, std::move(options), translating_);
    QWidget* card = Card{
        {.flat = true, .padding = Insets::all(12)},
        Column{
            {.spacing = 4},
            Row{{.spacing = 8, .align = Align::center}, std::move(header)},
            View(body)}}.build();
    card->setObjectName(QStringLiteral("treasureReview-") + review.id);
    return card;
}

} // namespace tavlin
