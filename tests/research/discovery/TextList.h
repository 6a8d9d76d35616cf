// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A list of texts written as C strings, for the tables of the discovery tests.

#include <QString>
#include <initializer_list>
#include <vector>

namespace tavlin::test {

inline std::vector<QString> list(std::initializer_list<const char*> items) {
    std::vector<QString> texts;
    for (const char* item : items)
        texts.push_back(QString::fromUtf8(item));
    return texts;
}

} // namespace tavlin::test
