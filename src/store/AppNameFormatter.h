// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The short name of an app ("Daily Planner" of "Daily Planner: Notes, Docs") and its tagline.

#include <QString>
#include <optional>

namespace tavlin::AppNameFormatter {

// The text before the first name separator, trimmed; the trimmed name when there is none.
QString displayName(const QString& name);
// The text after the first separator, trimmed (empty when the name ends in one); none without a separator.
std::optional<QString> suffix(const QString& name);

} // namespace tavlin::AppNameFormatter
