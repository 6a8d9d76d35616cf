// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Labels that screens attach to what happened: the running version, the kind of a search query and the
// kind of a failure.

#include "platform/Hosts.h"

#include <QString>
#include <exception>

namespace tavlin::AnalyticsService {

// "<version>(<build>)", such as "2.3(41)".
QString appVersion();

// "region", "link", "app_id" or "name".
QString queryType(const QString& text, bool isRegionSearch, const Hosts& hosts);

// "offline", "timeout", "network", "decoding" or "unknown".
QString errorKind(std::exception_ptr error);

} // namespace tavlin::AnalyticsService
