// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureWordCloud.h"

#include "core/Offload.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace tavlin {

using namespace kit;

namespace {

// A transparent button over one word: the word is painted by the cloud, the button gives it the mouse, the
// keyboard and an accessible name.
class WordButton : public PressableBase {
public:
    explicit WordButton(const QString& name, QWidget* parent)
        : PressableBase(name, parent) {}

protected:
    // Draws nothing until the button has the keyboard focus, so the word painted by the cloud
    // stays visible. The ring is inset by 1 to keep its line within the button.
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusRing(painter, QRectF(rect()).adjusted(1, 1, -1, -1), 6);
    }
};

// Traces the word in its reference font around the point (0, 0), scales the outline to the
// laid-out size and keeps the move and turn apart in place. With the scale already in the path,
// pen widths used on it later are not scaled.
TreasureWordCloud::WordShape wordShape(const WordCloudItem& item, const QString& text) {
    const QFont font = WordCloudLayout::referenceFont(item.weight);
    const QFontMetricsF metrics(font);
    const qreal textWidth = metrics.horizontalAdvance(text);
    // Text is drawn from its baseline, so this centres it on zero. A width of 80, ascent of 20 and
    // descent of 5 give (-40, 7.5): the word runs from -40 to 40 across and from -12.5 to 12.5
    // down.
    const QPointF origin(-textWidth / 2, (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath reference;
    reference.addText(origin, font, text);
    const qreal scale = WordCloudLayout::scaleOf(item.fontSize);
    // QTransform applies the later call first: a vertical word is turned about its own centre, to
    // read upwards, and then moved to the middle of its frame.
    QTransform place = QTransform::fromTranslate(item.frame.center().x(), item.frame.center().y());
    if (item.vertical)
        place.rotate(-90);
    return {QTransform::fromScale(scale, scale).map(reference), place};
}

void paintWord(QPainter& painter, Appearance appearance, const WordCloudItem& item,
               const TreasureWordCloud::WordShape& shape, bool glowing) {
    painter.save();
    // Combined with the painter's transform instead of replacing it, so any scaling already set
    // for the device stays in force.
    painter.setTransform(shape.place, true);
    const QPainterPath& path = shape.path;
    const QColor ink = resolve(item.color, appearance, item.opacity);
    // The glow: the word's shape widened in fading rings.
    const int rings = !glowing ? 0 : item.isHero ? 5 : 3;
    const qreal glowOpacity = item.isHero ? 0.55 : 0.18;
    // From the widest ring inwards: ring 5 is a stroke 10 wide, reaching 5 beyond the outline, and
    // ring 1 reaches 1. The faint strokes add up towards the word. Each has the ink's alpha times
    // 0.55 / 6, about 0.09, for a hero and 0.18 / 4 = 0.045 for other words.
    for (int ring = rings; ring >= 1; --ring) {
        QColor glow = ink;
        glow.setAlphaF(float(ink.alphaF() * glowOpacity / (rings + 1)));
        painter.strokePath(path, QPen(glow, ring * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (item.isHero) {
        const QRectF box = path.boundingRect();
        QLinearGradient fill(box.topLeft(), box.bottomRight());
        QColor faded = ink;
        faded.setAlphaF(float(ink.alphaF() * 0.72));
        fill.setColorAt(0, ink);
        fill.setColorAt(1, faded);
        painter.fillPath(path, fill);
    } else {
        painter.fillPath(path, ink);
    }
    painter.restore();
}

// All that painting needs, held by value, so that a drawing on another thread does not touch the
// widget. items and shapes belong together by index and must have the same length.
struct CloudPicture {
    QSize size;
    qreal ratio = 1;
    Appearance appearance = Appearance::light;
    std::vector<WordCloudItem> items;
    std::vector<TreasureWordCloud::WordShape> shapes;
};

void paintWords(QPainter& painter, const CloudPicture& picture, bool glowing) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRect(QPoint(), picture.size));
    for (std::size_t i = 0; i < picture.items.size(); ++i)
        paintWord(painter, picture.appearance, picture.items[i], picture.shapes[i], glowing);
}

// The image is sized in device pixels but painted in the widget's coordinates: 480 by 272 at ratio
// 2 makes 960 by 544 pixels. The ratio has to be set before the painter opens. A QImage, unlike a
// QPixmap, is meant for painting outside the GUI thread.
QImage drawnCloud(const CloudPicture& picture) {
    QImage image((QSizeF(picture.size) * picture.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.ratio);
    // A new QImage has undefined contents, so it is cleared before the words go on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintWords(painter, picture, true);
    return image;
}

} // namespace

// Gives one word for each tag and skips none: relayout uses a laid-out item's word as an index
// into the tags.
std::vector<WordCloudWord> wordCloudWords(const std::vector<TreasureTag>& tags) {
    std::vector<WordCloudWord> words;
    words.reserve(tags.size());
    for (const TreasureTag& tag : tags)
        words.push_back({tag.term, tag.displayTerm, tag.reviewCount, quadrantColor(tag.quadrant)});
    return words;
}

// words_ is made from the tags_ member, as the parameter has been moved from by then; this needs
// tags_ to be declared before words_. Nothing is laid out here: that waits for the first resize
// event, when the size is known.
TreasureWordCloud::TreasureWordCloud(std::vector<TreasureTag> tags,
                                     std::function<void(const TreasureTag&)> onSelect, QWidget* parent)
    : QWidget(parent)
    , tags_(std::move(tags))
    , words_(wordCloudWords(tags_))
    , onSelect_(std::move(onSelect)) {
    setObjectName(QStringLiteral("treasureWordCloud"));
    setFixedHeight(cloudHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TreasureWordCloud::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

// Rebuilds everything that depends on the size: items, outlines and buttons, in the same order.
// The glowing picture is dropped too, so the next paint starts a new one.
void TreasureWordCloud::relayout() {
    items_ = WordCloudLayout::make(words_, QSizeF(size()));
    shapes_.clear();
    shapes_.reserve(items_.size());
    for (const WordCloudItem& item : items_)
        shapes_.push_back(wordShape(item, tags_[item.word].displayTerm));
    for (QWidget* button : buttons_)
        delete button;
    buttons_.clear();
    for (const WordCloudItem& item : items_) {
        const TreasureTag& tag = tags_[item.word];
        auto* button = new WordButton(tag.displayTerm, this);
        button->setObjectName(QStringLiteral("cloudWord-") + tag.term);
        button->setGeometry(item.frame.toAlignedRect());
        // The handler holds its own copy of the tag, and an empty onSelect_ makes the click do
        // nothing.
        connect(button, &QAbstractButton::clicked, this, [this, tag] {
            if (onSelect_)
                onSelect_(tag);
        });
        // A child added to a widget that is already visible stays hidden until it is shown.
        button->show();
        buttons_.push_back(button);
    }
    // A drawing of the old layout is told to stop. drawing_ must be cleared as well: the key knows
    // nothing of the layout, so with an equal key paintEvent would take the new picture as already
    // under way.
    drawings_.stop();
    drawing_.reset();
    picture_ = QImage();
    update();
}

// The glowing words take long to draw: they are drawn off the GUI thread once per layout, size, look and
// pixel ratio, and every paint copies that picture. Until it is there the words are painted without glow.
void TreasureWordCloud::paintEvent(QPaintEvent*) {
    // The palette's cache key stands for the look, so a change of theme, like a new size or a move
    // to a screen with another ratio, makes the stored picture unfit.
    const auto key = std::tuple(size(), palette().cacheKey(), devicePixelRatioF());
    QPainter painter(this);
    if (!picture_.isNull() && key == pictureKey_) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    const CloudPicture picture{size(), devicePixelRatioF(), appearanceOf(this), items_, shapes_};
    paintWords(painter, picture, false);
    // Repaints with the same key while a drawing is under way must not start another one.
    if (drawing_ == key)
        return;
    drawing_ = key;
    drawings_.spawn([this, key, picture](std::stop_token token) -> Task<void> {
        QImage drawn = co_await offload(token, [picture] { return drawnCloud(picture); });
        picture_ = std::move(drawn);
        // Stored with the key it was drawn for, not the widget's present one, so paintEvent can
        // tell whether the picture still fits. The update below brings it on screen.
        pictureKey_ = key;
        update();
    });
}

} // namespace tavlin
