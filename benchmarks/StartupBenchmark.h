// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

#include <optional>

// When this binary was started as a startup child, runs it and returns its exit status.
std::optional<int> runStartupChild(int argc, char** argv);
