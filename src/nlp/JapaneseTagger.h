// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Japanese words, classes and base forms by MeCab with the IPA dictionary. MeCab's taggers are not shared
// between threads: each thread makes its own on first use. Without MeCab, words come from ICU's word breaks
// and have no class.

#include "nlp/TaggedWord.h"

#include <QString>
#include <vector>

namespace tavlin::JapaneseTagger {

std::vector<TaggedWord> tag(const QString& text);

} // namespace tavlin::JapaneseTagger
