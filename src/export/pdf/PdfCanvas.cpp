// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/pdf/PdfCanvas.h"

#include "core/Task.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {

// Draws a PDF into memory through one QPainter, with all positions given in points for a
// left-to-right page. beginPage must succeed before anything is drawn, since it creates the
// painter; finish ends the document and hands the bytes to the caller's array. For right-to-left
// documents the drawing methods move each shape to the other side just before painting. Text goes
// through laid-out lines, and glyphs of colour fonts are painted as cached pictures.
constexpr int resolution = 720; // ten device units a point
constexpr qreal scale = resolution / 72.0;

// The title becomes XML text, where a bare "&" or "<" would make the metadata unreadable.
QString xmlEscaped(QString text) {
    return text.toHtmlEscaped();
}

QByteArray xmpMetadata(const QString& title) {
    const QString xml =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                       "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
                       "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                       "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
                       "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>"
                       "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
                       "<dc:creator><rdf:Seq><rdf:li>Tavlin Online</rdf:li></rdf:Seq></dc:creator>"
                       "<xmp:CreatorTool>Tavlin Online</xmp:CreatorTool>"
                       "<pdf:Producer>Tavlin Online</pdf:Producer>"
                       "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
            .arg(xmlEscaped(title));
    return xml.toUtf8();
}

} // namespace

// The output pointer is kept until finish, so the array must outlive the canvas or an earlier call
// to finish. If the buffer cannot be opened there is no writer, and the output is left untouched.
PdfCanvas::PdfCanvas(QByteArray* output, const QString& title, Qt::LayoutDirection direction,
                     std::stop_token stop)
    : output_(output)
    , buffer_(std::make_unique<QBuffer>())
    , mirrored_(direction == Qt::RightToLeft)
    , stop_(std::move(stop)) {
    if (!buffer_->open(QIODevice::WriteOnly))
        return;
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    const QString fullTitle = QStringLiteral("Tavlin Online · ") + title;
    writer_->setTitle(fullTitle);
    writer_->setCreator(QStringLiteral("Tavlin Online"));
    // QPdfWriter does not derive this metadata from setTitle and setCreator, so the same title is
    // passed to both to keep them in step.
    writer_->setDocumentXmpMetadata(xmpMetadata(fullTitle));
    writer_->setResolution(resolution);
    // An exact match keeps Qt from swapping the size for a standard one that is nearly equal. With
    // zero margins, the origin is the corner of the page.
    writer_->setPageSize(
        QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point, {}, QPageSize::ExactMatch));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
}

// Also runs when a stop unwinds the caller; after an explicit finish it changes nothing.
PdfCanvas::~PdfCanvas() {
    finish();
}

// A stop request takes effect here, between pages, by an exception.
void PdfCanvas::beginPage() {
    throwIfStopped(stop_);
    if (!writer_)
        return;
    // Beginning the painter already opens the first page, so newPage is called only from the
    // second on.
    if (!started_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_.get())) {
            painter_.reset();
            // Dropping the writer turns later beginPage calls into no-ops and keeps finish from
            // touching the output.
            writer_.reset();
            return;
        }
        started_ = true;
    } else {
        writer_->newPage();
    }
    // Starts each page from a clean transform, so scales do not pile up. Afterwards 72 points
    // cover 720 device units.
    painter_->resetTransform();
    painter_->scale(scale, scale);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    pageOpen_ = true;
}

// The order matters: ending the painter completes the document, the writer lets go of the buffer,
// and only then are the bytes copied. A second call finds neither and writes nothing.
void PdfCanvas::finish() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    if (writer_) {
        writer_.reset();
        if (output_)
            *output_ = buffer_->data();
        output_ = nullptr;
    }
    pageOpen_ = false;
}

// The rectangle moves as a whole and keeps its size, so an image drawn in it is not reversed.
QRectF PdfCanvas::placed(const QRectF& rect) const {
    return QRectF(placedX(rect.x(), rect.width()), rect.y(), rect.width(), rect.height());
}

QPainterPath PdfCanvas::placed(const QPainterPath& path) const {
    if (!mirrored_)
        return path;
    // Reflects every point: x = 50 goes to pageWidth - 50, and y stays.
    return QTransform(-1, 0, 0, 1, pageWidth, 0).map(path);
}

// While this object lives, the box sits at its mirrored place but its contents are laid out left
// to right. It needs an open page and must be destroyed before that page ends.
PdfCanvas::Unmirrored::Unmirrored(PdfCanvas& canvas, const QRectF& box)
    : canvas_(canvas)
    , wasMirrored_(canvas.mirrored_) {
    canvas_.painter_->save();
    // The shift has to be worked out while mirroring is still on.
    canvas_.painter_->translate(canvas_.placedX(box.x(), box.width()) - box.x(), 0);
    canvas_.mirrored_ = false;
}

PdfCanvas::Unmirrored::~Unmirrored() {
    canvas_.mirrored_ = wasMirrored_;
    canvas_.painter_->restore();
}

void PdfCanvas::fill(const QRectF& rect, const QColor& colour) {
    painter_->fillRect(placed(rect), colour);
}

void PdfCanvas::fillRounded(const QRectF& rect, qreal radius, const QColor& colour) {
    QPainterPath path;
    path.addRoundedRect(placed(rect), radius, radius);
    painter_->fillPath(path, colour);
}

void PdfCanvas::strokeRounded(const QRectF& rect, qreal radius, const QColor& colour, qreal width) {
    QPainterPath path;
    path.addRoundedRect(placed(rect), radius, radius);
    painter_->strokePath(path, QPen(colour, width));
}

void PdfCanvas::fillEllipse(const QRectF& rect, const QColor& colour) {
    QPainterPath path;
    path.addEllipse(placed(rect));
    painter_->fillPath(path, colour);
}

void PdfCanvas::strokeEllipse(const QRectF& rect, const QColor& colour, qreal width) {
    QPainterPath path;
    path.addEllipse(placed(rect));
    painter_->strokePath(path, QPen(colour, width));
}

void PdfCanvas::fillPath(const QPainterPath& path, const QColor& colour) {
    painter_->fillPath(placed(path), colour);
}

void PdfCanvas::strokePath(const QPainterPath& path, const QPen& pen) {
    painter_->strokePath(placed(path), pen);
}

void PdfCanvas::drawImage(const QRectF& rect, const QImage& image) {
    if (image.isNull() || rect.isEmpty())
        return;
    painter_->drawImage(placed(rect), image);
}

// Returns the height used: 0 only for an empty block, at least 1 for any other, so a caller can
// tell the two apart.
qreal PdfCanvas::draw(const TextBlock& block, qreal x, qreal y, qreal width, qreal heightLimit) {
    if (block.isEmpty())
        return 0;
    TextLines lines = block.layOut(width, heightLimit);
    draw(lines, x, y);
    return std::max<qreal>(lines.height(), 1);
}

void PdfCanvas::draw(TextLines& lines, qreal x, qreal y) {
    for (std::size_t i = 0; i < lines.lines().size(); ++i)
        draw(lines, i, x, y + lines.lines()[i].top);
}

// Layout coordinates are finer than points by unitsPerPoint, so the painter is scaled down and the
// positions scaled up to match.
void PdfCanvas::draw(TextLines& lines, std::size_t index, qreal x, qreal y) {
    const TextLines::Line& line = lines.lines().at(index);
    painter_->save();
    painter_->scale(1 / PdfText::unitsPerPoint, 1 / PdfText::unitsPerPoint);
    // The layout placed the line at its own top; move it to `y`.
    QPointF origin(x * PdfText::unitsPerPoint, (y - line.top) * PdfText::unitsPerPoint);
    if (mirrored_) {
        const qreal width = line.line.width();
        origin.setX(placedX(x, width / PdfText::unitsPerPoint) * PdfText::unitsPerPoint);
        // Set from the left or the right: from the other side; a natural text from the leading side.
        const qreal room = std::max<qreal>(0, width - line.line.naturalTextWidth());
        const bool fromLeft = lines.align() == TextAlign::left ||
                              (lines.align() == TextAlign::natural && !lines.isRightToLeft());
        if (fromLeft)
            origin.rx() += room;
        else if (lines.align() == TextAlign::right)
            origin.rx() -= room;
    }
    if (holdsColourGlyphs(line.line))
        drawWithoutColourGlyphs(lines.layout(), line.line, origin);
    else
        line.line.draw(painter_.get(), origin);
    drawColourGlyphs(line.line, origin);
    painter_->restore();
}

bool PdfCanvas::holdsColourGlyphs(const QTextLine& line) {
    const QList<QGlyphRun> runs = line.glyphRuns();
    return std::any_of(runs.begin(), runs.end(),
                       [](const QGlyphRun& run) { return PdfText::isColourFont(run.rawFont()); });
}

// The PDF writer would set the colour face's glyphs as text and leave them out, and setting them spoils
// the face's sizes for every later document of the thread: its flags would have no picture and a sliver of
// their width. Such a line is drawn range by range in each range's colour, its colour glyphs only as
// pictures.
void PdfCanvas::drawWithoutColourGlyphs(const QTextLayout& layout, const QTextLine& line, QPointF origin) {
    const int lineEnd = line.textStart() + line.textLength();
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        // Keeps the part of the range that lies on this line: a range from 10 to 30 on a line from
        // 20 to 40 draws 20 to 30.
        const int start = std::max(range.start, line.textStart());
        const int end = std::min(range.start + range.length, lineEnd);
        // Ranges without a text colour draw nothing, so visible text on such a line needs a format
        // with a foreground.
        if (start >= end || !range.format.hasProperty(QTextFormat::ForegroundBrush))
            continue;
        painter_->setPen(range.format.foreground().color());
        for (const QGlyphRun& run : line.glyphRuns(start, end - start))
            if (!PdfText::isColourFont(run.rawFont()))
                painter_->drawGlyphRun(origin, run);
    }
}

void PdfCanvas::drawColourGlyphs(const QTextLine& line, QPointF origin) {
    for (const QGlyphRun& run : line.glyphRuns()) {
        if (!PdfText::isColourFont(run.rawFont()))
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Glyphs and positions are parallel lists; the loop stops at the shorter one.
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const ColourGlyph& drawn = colourGlyph(run, glyphs[i]);
            if (!drawn.bounds.isEmpty())
                painter_->drawImage(drawn.bounds.translated(positions[i] + origin), drawn.image);
        }
    }
}

const PdfCanvas::ColourGlyph& PdfCanvas::colourGlyph(const QGlyphRun& run, quint32 glyph) {
    const QRawFont& font = run.rawFont();
    // The size is part of the key because the stored bounds depend on it.
    const QString key = QStringLiteral("%1/%2/%3").arg(font.familyName()).arg(font.pixelSize()).arg(glyph);
    auto found = glyphImages_.find(key);
    if (found != glyphImages_.end())
        return *found;
    const QRectF bounds = font.boundingRect(glyph);
    // Blank glyphs are stored too, so they are measured once and then skipped when drawing.
    if (bounds.isEmpty())
        return *glyphImages_.insert(key, {QImage(), bounds});
    // Drawn at a fixed, sharp size whatever size the text has.
    QRawFont large(font);
    large.setPixelSize(96);
    const QRectF largeBounds = large.boundingRect(glyph);
    // Rounded up so that no edge is cut off, and never below one pixel.
    QImage image(std::max(1, int(std::ceil(largeBounds.width()))),
                 std::max(1, int(std::ceil(largeBounds.height()))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is stored.
        QPainter painter(&image);
        QGlyphRun single;
        single.setRawFont(large);
        single.setGlyphIndexes({glyph});
        // Moves the glyph into the image: bounds starting at (2, -80) put it at (-2, 80).
        single.setPositions({-largeBounds.topLeft()});
        painter.drawGlyphRun(QPointF(0, 0), single);
    }
    // The bounds are those at the text's own size, so drawing scales the large picture down or up
    // to fit them.
    return *glyphImages_.insert(key, {image, bounds});
}

} // namespace tavlin
