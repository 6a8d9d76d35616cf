// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The page layer both reports are drawn on: A4 pages walked down with one cursor, a new page when the
// next element does not fit, the running header and footer each report supplies, text that flows from
// page to page line by line, and cards that continue on the next page when they are taller than one.

#include "export/pdf/PdfCanvas.h"

#include <QDateTime>
#include <functional>

namespace tavlin {

class PdfPageFlow {
public:
    static constexpr qreal left = 44;
    static constexpr qreal contentWidth = 507.28;
    static constexpr qreal right = left + contentWidth;
    static constexpr qreal bottomLimit = 777.89;
    static constexpr qreal bodyTop = 86;
    static constexpr qreal coverTop = 44;

    struct Hooks {
        std::function<void()> bodyPageDecorations; // header and footer
        std::function<void()> afterRoomBreak;      // e.g. a continuation line
    };

    PdfPageFlow(PdfCanvas& canvas, Hooks hooks);

    PdfCanvas& canvas() { return canvas_; }
    int pageNumber() const { return pageNumber_; }
    qreal cursorY() const { return cursorY_; }
    void setCursorY(qreal y) { cursorY_ = y; }
    void advance(qreal by) { cursorY_ += by; }

    void beginPage(bool cover);
    // A new body page when the cursor plus `need` passes the bottom limit; equal still fits.
    bool ensureRoom(qreal need);
    bool fits(qreal need) const { return cursorY_ + need <= bottomLimit; }

    // A block drawn at the cursor that advances by a fixed amount when it is one line. A block that wraps
    // needs and advances by the extra lines' height as well.
    void fixedAdvanceBlock(const TextBlock& block, qreal x, qreal width, qreal need, qreal advance);
    // The extra height a block takes over one line at this width.
    static qreal extraLinesHeight(const TextBlock& block, qreal width);

    // Line by line at the cursor, each line on the page where it fits; advances by each line and `gap`.
    void flowLines(const TextBlock& block, qreal x, qreal width, qreal gap);

    // A card: a filled rounded rectangle with items stacked inside. Moved whole to a new page when it
    // does not fit; one taller than a page continues over as many pages as it needs.
    struct CardItem {
        qreal gapBefore = 0;
        TextBlock text;             // drawn at (cardLeft + inset, y) in the card's text width
        std::optional<QColor> rule; // instead of text: a 1-point rule across the text width
        qreal extraAfter = 0;
    };
    struct Card {
        qreal x = left;
        qreal width = contentWidth;
        qreal radius = 10;
        QColor fill;
        std::optional<QColor> stroke;
        qreal inset = 14;     // text inset from the card's sides
        qreal padTop = 14;    // above the first item
        qreal padBottom = 14; // below the last item
        std::vector<CardItem> items;
    };
    // Returns the card's height when it was drawn on one page; advances the cursor to below the card.
    qreal drawCard(const Card& card, qreal extraNeed);
    static qreal cardHeight(const Card& card);

private:
    PdfCanvas& canvas_;
    Hooks hooks_;
    int pageNumber_ = 0;
    qreal cursorY_ = 0;
};

// What both reports share beyond the page flow: the brand mark, the QR code, dates.
namespace PdfStyle {
// Returns the x just past the word mark.
qreal drawBrandMark(PdfCanvas& canvas, qreal x, qreal y, qreal logoHeight, const QColor& tint);
// One image per tint and size for the whole document, so it is embedded once.
const QImage& logoImage(const QColor& tint);
// A QR code of the text's UTF-8 bytes, 12 pixels a module with a quiet zone; null for no text or when it
// cannot be made.
QImage qrCode(const QString& text, const QColor& tint, const QColor& background);
// The direction of a document in the interface language.
Qt::LayoutDirection documentDirection();
// The date without time in the interface language's medium style; one with right-to-left letters is held in
// an isolate of its own.
QString dateText(const QDateTime& date);
// The top of every page after the cover: the report's name in capitals, the page number, a hairline.
void drawRunningHeader(PdfCanvas& canvas, const QString& title, int pageNumber);
} // namespace PdfStyle

} // namespace tavlin
