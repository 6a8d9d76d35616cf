// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A symbol by name, drawn as a tinted icon at any size and device pixel ratio.
//
//   Symbol star = "star.fill";                      // an unknown literal does not compile
//   std::optional<Symbol> fromData = Symbol::find(name);
//   QImage image = star.image(QSizeF(14, 14), 2.0, QColor(Qt::white));

#include "graphics/SymbolTable.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace tavlin {

class Symbol {
public:
    // Looks the literal up while compiling.
    consteval Symbol(const char* name)
        : entry_(findSymbol(name)) {
        if (!entry_)
            throw "unknown symbol name";
    }

    static std::optional<Symbol> find(QStringView name);
    // Reads every symbol's file on the worker pool, so that a screen drawn later does not wait for one.
    static void readFilesAhead();

    QString name() const;
    // The file of the installed icon set this symbol is drawn from.
    QString filePath() const;
    // The symbol fitted into `logicalSize` (aspect kept, centred), in `tint`, for a screen of that ratio.
    QImage image(QSizeF logicalSize, qreal devicePixelRatio, const QColor& tint) const;
    void paint(QPainter& painter, const QRectF& rect, const QColor& tint) const;
    // Painted in a layout of `direction`: a symbol that points along the reading (a back or disclosure
    // chevron, a forward arrow) or is drawn from its leading side (a half star) turns in a right-to-left
    // one.
    void paint(QPainter& painter, const QRectF& rect, const QColor& tint,
               Qt::LayoutDirection direction) const;
    bool followsReading() const;

    friend bool operator==(const Symbol& a, const Symbol& b) { return a.entry_ == b.entry_; }

private:
    explicit Symbol(const SymbolEntry* entry)
        : entry_(entry) {}
    const SymbolEntry* entry_;
};

} // namespace tavlin
