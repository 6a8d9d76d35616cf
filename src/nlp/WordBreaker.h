// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Words of a text by ICU's word-break rules: letters, ideographs and kana runs; spaces and punctuation are
// left out, and a full stop between two letters parts them. Safe from any thread: each thread keeps break
// iterators of its own.

#include <QString>
#include <QStringView>
#include <vector>

namespace tavlin {

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

std::vector<WordSpan> wordSpans(QStringView text);
std::vector<QString> breakWords(QStringView text);

} // namespace tavlin
