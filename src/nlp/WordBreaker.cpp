// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/WordBreaker.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace tavlin {
namespace {

// Cuts a text into words with one ICU break iterator per thread, made on first use and kept.
// wordSpans runs it over the caller's UTF-16 text without copying, keeps the pieces that count as
// words, and splits those further at full stops between letters. breakWords turns the spans into
// strings of their own. If ICU cannot create the iterator, that thread keeps a null one and gets
// no words.
icu::BreakIterator* threadIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    return iterator.get();
}

// Catches pieces that ICU gives no word status but that still hold a letter or a diacritic.
bool hasLetter(QStringView piece) {
    for (qsizetype i = 0; i < piece.size(); ++i) {
        char32_t scalar = piece[i].unicode();
        // Letters outside the basic plane take two units, which must be joined before ICU can
        // classify them. A lone surrogate is tested as it is.
        if (piece[i].isHighSurrogate() && i + 1 < piece.size()) {
            scalar = QChar::surrogateToUcs4(piece[i], piece[i + 1]);
            ++i;
        }
        if (u_isalpha(static_cast<UChar32>(scalar)) ||
            u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_DIACRITIC))
            return true;
    }
    return false;
}

// A full stop between letters is a missing space far more often than an abbreviation ("great app.love it"),
// so it parts the words.
void appendSplitAtFullStops(std::vector<WordSpan>& spans, QStringView text, WordSpan span) {
    qsizetype start = span.start;
    const qsizetype end = span.start + span.length;
    // Starting one past the beginning and stopping one before the end keeps both neighbours inside
    // the span. For "app.love" the stop at 3 yields start 0, length 3, and the rest begins at 4
    // with length 4.
    for (qsizetype i = start + 1; i + 1 < end; ++i)
        if (text[i] == u'.' && text[i - 1].isLetter() && text[i + 1].isLetter()) {
            spans.push_back({start, i - start});
            start = i + 1;
        }
    spans.push_back({start, end - start});
}

} // namespace

std::vector<WordSpan> wordSpans(QStringView text) {
    std::vector<WordSpan> spans;
    icu::BreakIterator* iterator = threadIterator();
    // Must come before the UText is opened, as nothing on this path would close it.
    if (!iterator || text.isEmpty())
        return spans;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext =
        utext_openUChars(nullptr, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (U_FAILURE(status))
        return spans;
    iterator->setText(utext, status);
    int32_t start = iterator->first();
    // Boundaries come in pairs, each end being the next start, and count UTF-16 units, so they can
    // slice the view directly.
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
         start = end, end = iterator->next()) {
        const QStringView piece = text.sliced(start, end - start);
        // The status belongs to the boundary just returned, that is, to the piece before it, so it
        // has to be read before the iterator moves on.
        if (iterator->getRuleStatus() != UBRK_WORD_NONE || hasLetter(piece))
            appendSplitAtFullStops(spans, text, {start, end - start});
    }
    // The iterator must not keep a pointer into text that goes away with this call.
    iterator->setText(icu::UnicodeString());
    // Closed after the iterator has been given another text, since until then it works on this
    // one.
    utext_close(utext);
    return spans;
}

// Copies each word, so the result may outlive the text.
std::vector<QString> breakWords(QStringView text) {
    std::vector<QString> words;
    for (const WordSpan& span : wordSpans(text))
        words.push_back(text.sliced(span.start, span.length).toString());
    return words;
}

} // namespace tavlin
