// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// File names made from outside text (report titles, app names, region codes). The result stays inside its
// folder and is a valid name on every common file system: no "/" or "\", no control or bidirectional
// formatting characters (a run of control characters between words becomes one space), never "", "." or
// "..", and at most 255 bytes of UTF-8, cut at the end of a word where there is one, else between
// graphemes.

#include <QString>

namespace tavlin {

// `extension` (without its dot) is kept whole; the name is cut so that both fit into `maxBytes`.
// `fallback` stands in when nothing of the name is left.
QString safeFileName(QStringView name, QStringView extension = {}, QStringView fallback = u"file",
                     qsizetype maxBytes = 255);

} // namespace tavlin
