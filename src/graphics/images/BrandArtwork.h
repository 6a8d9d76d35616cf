// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's own pictures: the logo (a one-colour silhouette drawn in any tint, for the sidebar footer
// and the PDF brand mark), the application icon and the tray icon.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSizeF>

namespace tavlin::BrandArtwork {

// The logo fitted into `logicalSize` (aspect kept, centred) in `tint`, for a screen of that pixel ratio.
QImage logo(QSizeF logicalSize, qreal devicePixelRatio, const QColor& tint);
QIcon appIcon();
QIcon trayIcon();

} // namespace tavlin::BrandArtwork
