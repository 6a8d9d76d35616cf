// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/FileName.h"

#include "core/Text.h"

#include <algorithm>

namespace tavlin {
namespace {

// Bidirectional overrides and isolates can make "txt.exe" look like "exe.txt".
bool isBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// A run of control characters parts the words around it with one space, as a line break or a tab did.
QString cleaned(QStringView text) {
    QString out;
    out.reserve(text.size());
    bool parted = false;
    for (const char32_t c : text.toUcs4()) {
        if (isBidiControl(c))
            continue;
        if (QChar::category(c) == QChar::Other_Control) {
            parted = true;
            continue;
        }
        if (parted && c != u' ' && !out.isEmpty() && !out.endsWith(u' '))
            out.append(u' ');
        parted = false;
        if (c == u'/' || c == u'\\')
            out.append(u'-');
        else
            out.append(QChar::fromUcs4(c));
    }
    return out.trimmed();
}

// The longest start of `text` within `maxBytes` that ends at a word: a cut that would fall inside a word
// goes back to the space before it, where there is one.
QString prefixEndingAtWord(const QString& text, qsizetype maxBytes) {
    QString prefix = utf8Prefix(text, maxBytes);
    if (prefix.size() < text.size() && !text.at(prefix.size()).isSpace())
        if (const qsizetype space = prefix.lastIndexOf(u' '); space > 0)
            prefix.truncate(space);
    return prefix.trimmed();
}

bool isUsable(const QString& name) {
    return !name.isEmpty() && name != u"." && name != u"..";
}

} // namespace

QString safeFileName(QStringView name, QStringView extension, QStringView fallback, qsizetype maxBytes) {
    maxBytes = std::clamp<qsizetype>(maxBytes, 2, 255);
    QString suffix = cleaned(extension);
    if (!suffix.isEmpty())
        suffix.prepend(u'.');
    suffix = utf8Prefix(suffix, maxBytes - 1);
    const qsizetype room = maxBytes - suffix.toUtf8().size();
    QString stem = prefixEndingAtWord(cleaned(name), room);
    if (!isUsable(stem))
        stem = utf8Prefix(cleaned(fallback), room);
    if (!isUsable(stem))
        stem = QStringLiteral("_");
    return stem + suffix;
}

} // namespace tavlin
