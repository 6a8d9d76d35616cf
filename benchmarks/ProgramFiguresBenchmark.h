// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

#include <optional>

// When this binary was started as the child that measures the whole program, runs it and returns its
// exit status.
std::optional<int> runFiguresChild(int argc, char** argv);
