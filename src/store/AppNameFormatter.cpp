// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppNameFormatter.h"

#include <QRegularExpression>

namespace tavlin::AppNameFormatter {

namespace {

// A bar or colon in either width; a dash with blanks on both sides; or a dash between Han characters or
// brackets, blanks optional.
const QRegularExpression& separator() {
    static const QRegularExpression pattern(
        QStringLiteral(u"\\s*(?:[|｜:：])\\s*|\\s+[—–-]\\s+|(?<=[\\p{sc=Han}）)」】])\\s*[—–-]\\s*(?=[\\p{sc="
                       u"Han}（(「【])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

QString displayName(const QString& name) {
    QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return name;
    const auto match = separator().match(trimmed);
    if (!match.hasMatch())
        return trimmed;
    const QString before = trimmed.left(match.capturedStart()).trimmed();
    return before.isEmpty() ? trimmed : before;
}

std::optional<QString> suffix(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto match = separator().match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    return trimmed.mid(match.capturedEnd()).trimmed();
}

} // namespace tavlin::AppNameFormatter
