// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The word cloud of a report's tags on screen: the layout of graphics/wordcloud drawn at the size the host
// gives it, each word a button that opens its reviews. Recomputed on every resize; no state of its own.

#include "core/TaskScope.h"
#include "graphics/wordcloud/WordCloudLayout.h"
#include "treasure/TreasureReport.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>
#include <tuple>

namespace tavlin {

// The cloud's words for a report's tags, in the tags' order, coloured by quadrant.
std::vector<WordCloudWord> wordCloudWords(const std::vector<TreasureTag>& tags);

class TreasureWordCloud : public QWidget {
    Q_OBJECT
public:
    static constexpr int cloudHeight = 272;

    TreasureWordCloud(std::vector<TreasureTag> tags, std::function<void(const TreasureTag&)> onSelect,
                      QWidget* parent = nullptr);
    const std::vector<WordCloudItem>& items() const { return items_; }
    const std::vector<TreasureTag>& tags() const { return tags_; }

    // A word's outline at its place: laid out once per layout on the GUI thread, so that painting it, here
    // or off the GUI thread with its glow, needs no font.
    struct WordShape {
        QPainterPath path; // about the word's centre
        QTransform place;  // to the word's centre, turned for a vertical word
    };

    QSize sizeHint() const override { return {480, cloudHeight}; }
    QSize minimumSizeHint() const override { return {0, cloudHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    std::vector<TreasureTag> tags_;
    std::vector<WordCloudWord> words_;
    std::function<void(const TreasureTag&)> onSelect_;
    std::vector<WordCloudItem> items_;
    std::vector<WordShape> shapes_;
    std::vector<QWidget*> buttons_;
    using PictureKey = std::tuple<QSize, qint64, qreal>;
    QImage picture_;
    PictureKey pictureKey_;
    std::optional<PictureKey> drawing_;
    TaskScope drawings_; // last: a drawing stops before what it writes to goes
};

} // namespace tavlin
