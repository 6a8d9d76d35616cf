// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user's crowd-sharing switch ("Sync Server Data"), off unless turned on. While it is off the device
// neither registers with the backend nor uploads anything to it.

#include <QString>

namespace tavlin {

class Defaults;

namespace CrowdShareSetting {

inline const QString key = QStringLiteral("tavlin.crowdshare.enabled");

bool isEnabled(const Defaults& defaults);

} // namespace CrowdShareSetting

} // namespace tavlin
