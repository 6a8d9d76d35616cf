// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a translatable text on screen needs: the engine its runs call, and the translations made so far.

#include "translation/TranslationService.h"

namespace tavlin {

class TranslationStore;

struct Translating {
    TranslationService::Engine engine;
    TranslationStore& store;
};

} // namespace tavlin
