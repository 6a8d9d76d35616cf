// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A font role with its metrics and the texts already laid out in it, made once: the painted table draws
// the same few roles and mostly the same texts in every frame while it scrolls.

#include "graphics/Typography.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>

namespace tavlin {

class CachedFont {
public:
    explicit CachedFont(const FontSpec& spec);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    // `text` cut with an ellipsis to `room` pixels, without what no font can draw.
    QString elided(const QString& text, qreal room) const;
    // `text` laid out on one line, ready to draw.
    const QStaticText& laidOut(const QString& text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    mutable QHash<QString, QStaticText> texts_;
    mutable QHash<QString, QString> elided_;
};

// GUI thread only.
const CachedFont& cachedFont(const FontSpec& spec);

} // namespace tavlin
