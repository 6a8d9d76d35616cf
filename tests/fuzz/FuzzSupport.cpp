// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "FuzzSupport.h"

#include <QCoreApplication>

namespace tavlin::fuzz {

// Creates one Qt application on first need and cuts fuzz input into reader and bytes: with three
// kinds, a first byte of 7 picks reader 1. The bytes are a view into the caller's data.
void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tavlin-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

Input split(const std::uint8_t* data, std::size_t size, int kinds) {
    if (size == 0)
        return {};
    const auto rest = reinterpret_cast<const char*>(data + 1);
    return {data[0] % kinds, QByteArrayView(rest, static_cast<qsizetype>(size - 1))};
}

} // namespace tavlin::fuzz
