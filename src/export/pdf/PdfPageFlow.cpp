// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/pdf/PdfPageFlow.h"

#include "core/DateText.h"
#include "export/pdf/PdfInk.h"
#include "graphics/BidiText.h"
#include "graphics/images/BrandArtwork.h"
#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"

#include <QMutex>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <qrencode.h>

namespace tavlin {

// Walks a cursor down the pages of a canvas, measuring each element before drawing it so that a
// page break comes first when the element would cross the bottom limit. Every break made here goes
// through `beginPage`, which paints the background, runs the report's decorations and resets the
// cursor. The text and card methods then draw at the cursor and move it on, so they need a page
// begun beforehand. The canvas is held by reference and must outlive the flow. The style helpers
// after the class build the logo, QR code, date and running header, and place them at given
// coordinates without touching the cursor.
PdfPageFlow::PdfPageFlow(PdfCanvas& canvas, Hooks hooks)
    : canvas_(canvas)
    , hooks_(std::move(hooks)) {}

// The order matters: the page number rises before the decorations run, so they can print it, and
// the background is filled before them, or it would cover them. The cursor is set last, so
// whatever a decoration does to it is overwritten. If the canvas is not valid, number and cursor
// keep their old values.
void PdfPageFlow::beginPage(bool cover) {
    canvas_.beginPage();
    if (!canvas_.isValid())
        return;
    ++pageNumber_;
    canvas_.fill(QRectF(0, 0, PdfCanvas::pageWidth, PdfCanvas::pageHeight),
                 cover ? PdfInk::cover() : PdfInk::paper());
    if (cover) {
        cursorY_ = coverTop;
        return;
    }
    if (hooks_.bodyPageDecorations)
        hooks_.bodyPageDecorations();
    cursorY_ = bodyTop;
}

bool PdfPageFlow::ensureRoom(qreal need) {
    if (fits(need))
        return false;
    // The hook runs after the cursor has been reset, so a continuation line it draws can push the
    // cursor down before the caller draws. Only breaks made here run it; `flowLines` and
    // `drawCard` call `beginPage` directly.
    beginPage(false);
    if (hooks_.afterRoomBreak)
        hooks_.afterRoomBreak();
    return true;
}

qreal PdfPageFlow::extraLinesHeight(const TextBlock& block, qreal width) {
    if (block.isEmpty())
        return 0;
    TextLines lines = block.layOut(width);
    if (lines.lines().size() <= 1)
        return 0;
    return std::max<qreal>(0, lines.height() - std::ceil(lines.lines().front().height));
}

void PdfPageFlow::fixedAdvanceBlock(const TextBlock& block, qreal x, qreal width, qreal need, qreal advance) {
    // Measured before the page check, so that a wrapped block is moved as a whole instead of
    // breaking after its first line.
    const qreal extra = extraLinesHeight(block, width);
    ensureRoom(need + extra);
    canvas_.draw(block, x, cursorY_, width);
    cursorY_ += advance + extra;
}

void PdfPageFlow::flowLines(const TextBlock& block, qreal x, qreal width, qreal gap) {
    if (block.isEmpty())
        return;
    TextLines lines = block.layOut(width);
    const qreal lineHeight = std::ceil(block.singleLineHeight());
    for (std::size_t i = 0; i < lines.lines().size(); ++i) {
        // The first run's font sets the least height, and a line made taller by a fallback face
        // takes its own, so neighbouring lines do not overlap. `gap` stands in for the block's own
        // line spacing here.
        const qreal height = std::max(lineHeight, std::ceil(lines.lines()[i].height));
        if (cursorY_ + height > bottomLimit)
            beginPage(false);
        canvas_.draw(lines, i, x, cursorY_);
        cursorY_ += height + gap;
    }
}

qreal PdfPageFlow::cardHeight(const Card& card) {
    qreal height = card.padTop + card.padBottom;
    const qreal textWidth = card.width - 2 * card.inset;
    // A rule counts as 1 point, matching the drawing below. With 14 above and below, a text 20
    // high and a rule with 8 before it make 28 + 20 + 9 = 57.
    for (const CardItem& item : card.items)
        height += item.gapBefore + (item.rule ? 1 : item.text.height(textWidth)) + item.extraAfter;
    return height;
}

qreal PdfPageFlow::drawCard(const Card& card, qreal extraNeed) {
    const qreal height = cardHeight(card);
    const qreal textX = card.x + card.inset;
    const qreal textWidth = card.width - 2 * card.inset;
    const qreal pageRoom = bottomLimit - bodyTop;
    // `extraNeed` keeps room for what follows the card. A new page is begun only if both would fit
    // on an empty body page, 777.89 - 86 = 691.89 points; otherwise the card starts where the
    // cursor is, and is split if it does not fit there by itself.
    if (!fits(height + extraNeed) && height + extraNeed <= pageRoom)
        beginPage(false);
    if (fits(height)) {
        const qreal top = cursorY_;
        canvas_.fillRounded(QRectF(card.x, top, card.width, height), card.radius, card.fill);
        if (card.stroke)
            canvas_.strokeRounded(QRectF(card.x, top, card.width, height), card.radius, *card.stroke, 0.8);
        qreal y = top + card.padTop;
        for (const CardItem& item : card.items) {
            y += item.gapBefore;
            if (item.rule) {
                canvas_.fill(QRectF(textX, y, textWidth, 1), *item.rule);
                y += 1;
            } else {
                y += std::max<qreal>(canvas_.draw(item.text, textX, y, textWidth),
                                     item.text.isEmpty() ? 0 : 1);
            }
            y += item.extraAfter;
        }
        // Taken from the measured height, so the cursor agrees with the filled rectangle even if
        // the drawn items add up differently.
        cursorY_ = top + height;
        return height;
    }

    // Taller than a page: lay the items out as lines and draw the card piece by piece, one per page.
    struct Piece {
        qreal gapBefore;
        qreal height;
        std::function<void(qreal)> draw;
    };
    std::vector<TextLines> laidOut;
    // The pieces keep pointers into this vector. Reserving one place per item, the most it can
    // hold, stops it from reallocating and leaving those pointers dangling.
    laidOut.reserve(card.items.size());
    std::vector<Piece> pieces;
    for (const CardItem& item : card.items) {
        if (item.rule) {
            const QColor colour = *item.rule;
            pieces.push_back({item.gapBefore, 1 + item.extraAfter, [this, textX, textWidth, colour](qreal y) {
                                  canvas_.fill(QRectF(textX, y, textWidth, 1), colour);
                              }});
            continue;
        }
        laidOut.push_back(item.text.layOut(textWidth));
        TextLines* lines = &laidOut.back();
        const std::size_t count = lines->lines().size();
        for (std::size_t i = 0; i < count; ++i) {
            const qreal lineHeight = std::ceil(lines->lines()[i].height);
            // The space to the next line goes into this line's piece. Tops 16.4 apart with a line
            // of 14.4, rounded to 15, leave 1.4; tops only 14.4 apart give -0.6, which is raised
            // to 0 below.
            const qreal spacing = i + 1 < count
                                      ? lines->lines()[i + 1].top - lines->lines()[i].top - lineHeight
                                      : item.extraAfter;
            pieces.push_back({i == 0 ? item.gapBefore : 0, lineHeight + std::max<qreal>(0, spacing),
                              [this, lines, i, textX](qreal y) { canvas_.draw(*lines, i, textX, y); }});
        }
    }
    std::size_t next = 0;
    bool first = true;
    while (next < pieces.size()) {
        // The first part stays on the current page if the top padding and 40 points fit; with a
        // padding of 14 that means a cursor no lower than 723.89.
        if (!first || !fits(card.padTop + 40))
            beginPage(false);
        const qreal top = cursorY_;
        qreal y = top + (first ? card.padTop : card.padTop / 2);
        std::size_t end = next;
        qreal bottom = y;
        while (end < pieces.size()) {
            const qreal gap = end == next && !first ? 0 : pieces[end].gapBefore;
            // `end > next` lets the first piece through whatever its height, so each page takes at
            // least one piece and the outer loop ends. The full bottom padding is kept free, since
            // it is not yet known whether this part is the last.
            if (end > next && y + gap + pieces[end].height > bottomLimit - card.padBottom)
                break;
            y += gap + pieces[end].height;
            bottom = y;
            ++end;
        }
        const bool last = end >= pieces.size();
        const qreal cardBottom = bottom + (last ? card.padBottom : card.padBottom / 2);
        // The background must go down before the pieces, which is why they were measured first.
        // The drawing pass repeats the same padding and gap choices, or the text would drift from
        // the rectangle.
        canvas_.fillRounded(QRectF(card.x, top, card.width, cardBottom - top), card.radius, card.fill);
        y = top + (first ? card.padTop : card.padTop / 2);
        for (std::size_t i = next; i < end; ++i) {
            y += i == next && !first ? 0 : pieces[i].gapBefore;
            pieces[i].draw(y);
            y += pieces[i].height;
        }
        cursorY_ = cardBottom;
        next = end;
        first = false;
    }
    // Zero tells the caller that the card was split; the cursor stands below its last part.
    return 0;
}

namespace PdfStyle {

namespace {
constexpr qreal logoPixelsPerPoint = 12;
constexpr qreal logoHeightPoints = 16;

QSizeF logoAspect() {
    static const QSizeF size = [] {
        QSvgRenderer renderer(QStringLiteral(":/brand/logo.svg"));
        return renderer.defaultSize().toSizeF();
    }();
    return size;
}
} // namespace

// Keyed by colour with its alpha. An artwork without a positive height gives a null image, which
// is stored as well, so it is not tried again. The reference points into the hash, and adding
// another tint can move its entries: use it before the next call.
const QImage& logoImage(const QColor& tint) {
    // Per thread: each document draws on one thread and keeps its images alive for its lifetime.
    thread_local QHash<QRgb, QImage> images;
    auto found = images.find(tint.rgba());
    if (found != images.end())
        return *found;
    const QSizeF aspect = logoAspect();
    QImage image;
    if (aspect.height() > 0) {
        const QSizeF size(logoHeightPoints * aspect.width() / aspect.height(), logoHeightPoints);
        image = BrandArtwork::logo(size, logoPixelsPerPoint, tint);
    }
    return *images.insert(tint.rgba(), image);
}

qreal drawBrandMark(PdfCanvas& canvas, qreal x, qreal y, qreal logoHeight, const QColor& tint) {
    const QImage& logo = logoImage(tint);
    const TextBlock mark(QStringLiteral("TAVLIN ONLINE"),
                         {.size = 9, .weight = QFont::Bold, .rounded = true, .color = tint, .kern = 2.4});
    const QSizeF size = mark.naturalSize();
    // Includes a gap of 6 after the logo, taken off again when it is drawn: a 384 by 192 picture
    // at height 16 is 32 wide and the name starts 38 after `x`. Without a logo the name starts at
    // `x` itself.
    const qreal logoWidth =
        !logo.isNull() && logo.height() > 0 ? logoHeight * logo.width() / logo.height() + 6 : 0;
    // The mark is one picture: in either direction its logo stands before its name.
    const PdfCanvas::Unmirrored lockup(canvas,
                                       QRectF(x, y, logoWidth + std::ceil(size.width()) + 2, logoHeight));
    if (logoWidth > 0) {
        canvas.drawImage(QRectF(x, y, logoWidth - 6, logoHeight), logo);
        x += logoWidth;
    }
    canvas.draw(mark, x, y + (logoHeight - size.height()) * 0.5, std::ceil(size.width()) + 2);
    return x + std::ceil(size.width());
}

QImage qrCode(const QString& text, const QColor& tint, const QColor& background) {
    if (text.isEmpty())
        return {};
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library choose the smallest symbol that holds the bytes. It allocates the
    // result, which has to be freed once the modules are copied.
    QRcode* code =
        QRcode_encodeData(static_cast<int>(bytes.size()),
                          reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M);
    if (!code)
        return {};
    constexpr int module = 12;
    constexpr int quiet = 2;
    const int width = code->width;
    // A symbol of 21 modules becomes (21 + 4) * 12 = 300 pixels a side.
    QImage image((width + 2 * quiet) * module, (width + 2 * quiet) * module, QImage::Format_RGB32);
    image.fill(background);
    const QRgb dark = tint.rgb();
    for (int row = 0; row < width; ++row) {
        for (int column = 0; column < width; ++column) {
            // The lowest bit of a module's byte says whether it is dark; the other bits describe
            // its role in the symbol and are masked off.
            if (!(code->data[row * width + column] & 1))
                continue;
            for (int dy = 0; dy < module; ++dy) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine((row + quiet) * module + dy));
                std::fill_n(line + (column + quiet) * module, module, dark);
            }
        }
    }
    QRcode_free(code);
    return image;
}

Qt::LayoutDirection documentDirection() {
    const QString code = LanguageBundle::shared().activeCode().value_or(QStringLiteral("en"));
    return AppLanguage::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight;
}

QString dateText(const QDateTime& date) {
    const QString code = LanguageBundle::shared().activeCode().value_or(QStringLiteral("en"));
    // Held apart, so "US · 14 مارس 2025" keeps the date's own order in a line that starts left to right.
    return rightToLeftIsolated(tavlin::dateText(date, DateStyle::abbreviated, code));
}

void drawRunningHeader(PdfCanvas& canvas, const QString& title, int pageNumber) {
    const qreal left = PdfPageFlow::left;
    canvas.draw(TextBlock(title.toUpper(), TextStyle::of(8, QFont::Bold, true, PdfInk::tertiary(), 1.5)),
                left, 38, 253.64, 12);
    canvas.draw(TextBlock(QString::number(pageNumber),
                          TextStyle::of(8.5, QFont::DemiBold, true, PdfInk::tertiary(), 0, TextAlign::right)),
                297.64, 38, 253.64);
    canvas.fill(QRectF(left, 60, PdfPageFlow::contentWidth, 1), PdfInk::hairline());
}

} // namespace PdfStyle

} // namespace tavlin
