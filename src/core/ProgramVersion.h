// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The version this program was built as. Both parts are set in one place, the top CMakeLists.txt: the
// short version from the project's version, the build number from TAVLIN_BUILD_NUMBER.

#include <QString>

namespace tavlin::ProgramVersion {

// "1.0"
QString shortVersion();
// "1"
QString buildNumber();

} // namespace tavlin::ProgramVersion
