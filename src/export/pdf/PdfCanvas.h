// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One PDF document being drawn: A4 pages in points with the origin at the top left, fills and strokes,
// images, and text blocks. Colour glyphs (flags, emoji) are drawn as pictures over the text, since the
// PDF writer leaves them out. The same picture is embedded once however often it is drawn.
//
// A document is laid out left to right; one in a right-to-left language is drawn as its mirror image:
// every box takes the mirrored place on the page, and text set from the left or the right is set from
// the other side, while text set in its own direction keeps it and no glyph or picture is turned. A piece
// that keeps its own geometry in every language, such as a chart, is drawn inside an `Unmirrored` scope.
//
//   QByteArray bytes;
//   { PdfCanvas canvas(&bytes, title); canvas.beginPage(); canvas.draw(block, 44, 86, 507.28); }

#include "export/pdf/PdfText.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <memory>
#include <stop_token>

class QBuffer;
class QPdfWriter;

namespace tavlin {

class PdfCanvas {
public:
    static constexpr qreal pageWidth = 595.28;
    static constexpr qreal pageHeight = 841.89;

    // The document's title is "Tavlin Online · " followed by `title`. A stop is seen as each page begins
    // (Cancelled), so that a document abandoned halfway is not drawn to its end.
    PdfCanvas(QByteArray* output, const QString& title, Qt::LayoutDirection direction = Qt::LeftToRight,
              std::stop_token stop = {});
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    bool isValid() const { return painter_ != nullptr; }
    void beginPage();
    bool isPageOpen() const { return pageOpen_; }
    // Ends the document; the output holds the bytes afterwards.
    void finish();

    QPainter& painter() { return *painter_; }

    bool isMirrored() const { return mirrored_; }
    // Where a box laid out at `x` with `width` is drawn: there, or at its mirror image.
    qreal placedX(qreal x, qreal width) const { return mirrored_ ? pageWidth - x - width : x; }
    QRectF placed(const QRectF& rect) const;
    QPainterPath placed(const QPainterPath& path) const;

    // Inside, drawing is not mirrored: `box` takes its place by the document's direction and what is drawn
    // in it keeps the left-to-right geometry it was laid out in.
    class Unmirrored {
    public:
        Unmirrored(PdfCanvas& canvas, const QRectF& box);
        ~Unmirrored();
        Unmirrored(const Unmirrored&) = delete;
        Unmirrored& operator=(const Unmirrored&) = delete;

    private:
        PdfCanvas& canvas_;
        bool wasMirrored_;
    };

    void fill(const QRectF& rect, const QColor& colour);
    void fillRounded(const QRectF& rect, qreal radius, const QColor& colour);
    void strokeRounded(const QRectF& rect, qreal radius, const QColor& colour, qreal width);
    void fillEllipse(const QRectF& rect, const QColor& colour);
    void strokeEllipse(const QRectF& rect, const QColor& colour, qreal width);
    void fillPath(const QPainterPath& path, const QColor& colour);
    void strokePath(const QPainterPath& path, const QPen& pen);
    // The image's cache key decides whether it is embedded again: keep one QImage per picture.
    void drawImage(const QRectF& rect, const QImage& image);

    // Drawn into (x, y, width, max(height, 1)); returns the drawn height.
    qreal draw(const TextBlock& block, qreal x, qreal y, qreal width, qreal heightLimit = PdfText::unlimited);
    // Draws lines already laid out, moved by (x, y).
    void draw(TextLines& lines, qreal x, qreal y);
    void draw(TextLines& lines, std::size_t line, qreal x, qreal y);

private:
    static bool holdsColourGlyphs(const QTextLine& line);
    void drawWithoutColourGlyphs(const QTextLayout& layout, const QTextLine& line, QPointF origin);
    void drawColourGlyphs(const QTextLine& line, QPointF origin);
    struct ColourGlyph {
        QImage image;
        QRectF bounds; // at the run's size
    };
    // Loading a colour glyph decodes its picture, so each is loaded once for its size.
    const ColourGlyph& colourGlyph(const QGlyphRun& run, quint32 glyph);

    QByteArray* output_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    bool pageOpen_ = false;
    bool started_ = false;
    bool mirrored_ = false;
    std::stop_token stop_;
    QHash<QString, ColourGlyph> glyphImages_;
};

} // namespace tavlin
