// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a translation task is set up with: the language to translate into (an interface language code)
// and a generation that invalidate() moves on, so the host sees a new value and runs its action again.

#include <QString>

namespace tavlin {

struct TranslationConfiguration {
    QString target;
    int generation = 0;

    void invalidate() { ++generation; }
    friend bool operator==(const TranslationConfiguration&, const TranslationConfiguration&) = default;
};

} // namespace tavlin
