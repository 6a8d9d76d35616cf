// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What every fuzz target shares: the Qt application the program's code expects, and the input cut into a
// choice of reader and the bytes it reads.

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tavlin::fuzz {

void ensureApplication();

struct Input {
    int kind = 0;         // which reader of the target takes the bytes
    QByteArrayView bytes; // everything after the first byte
    QString text() const { return QString::fromUtf8(bytes); }
};

// The first byte picks one of `kinds` readers; an empty input picks the first with no bytes.
Input split(const std::uint8_t* data, std::size_t size, int kinds);

} // namespace tavlin::fuzz
