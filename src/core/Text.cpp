// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Text.h"

#include <map>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>

namespace tavlin {
namespace {

// Measures and cuts text at the ends of grapheme clusters, and orders it by code point or by
// collation. Counting and cutting share forEachClusterEnd, which steps through ASCII by hand and
// gives other text to the thread's ICU iterator, while the visitor passed in decides when to stop.
// Offsets are UTF-16 units throughout, so they index the view directly. compareLocalized falls
// back to compareCodePoints when ICU has no collator or reports a failure.
inline constexpr char16_t ellipsis = u'\u2026';

// ICU iterators are costly to make and not thread-safe, so every thread keeps one.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // A failure is remembered as null for the life of the thread, and creation is not tried
        // again.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool isAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// In ASCII every character is a cluster of its own except CR followed by LF.
qsizetype asciiClusterEnd(QStringView text, qsizetype start) {
    // "a\r\nb" therefore has three clusters, ending at 1, 3 and 4.
    if (text[start] == u'\r' && start + 1 < text.size() && text[start + 1] == u'\n')
        return start + 2;
    return start + 1;
}

// Calls `visit(end)` with the end offset of each cluster in order until it returns false.
template <class Visit>
void forEachClusterEnd(QStringView text, Visit visit) {
    // Needed before the ASCII path, which reads the first character without a check.
    if (text.isEmpty())
        return;
    icu::BreakIterator* iterator = isAscii(text) ? nullptr : characterIterator();
    if (!iterator) {
        for (qsizetype end = asciiClusterEnd(text, 0);; end = asciiClusterEnd(text, end)) {
            if (!visit(end) || end >= text.size())
                return;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    // The UText refers to the characters without copying them, so the view must stay valid until
    // the iterator is reset below.
    UText* utext = utext_openUChars(nullptr, text.utf16(), text.size(), &status);
    iterator->setText(utext, status);
    if (U_SUCCESS(status)) {
        iterator->first();
        // `visit` must not start another walk on this thread: the iterator is shared and would be
        // moved to the other text.
        for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE; end = iterator->next())
            if (!visit(end))
                break;
    }
    // Leave the shared iterator holding no pointer into this text.
    iterator->setText(icu::UnicodeString());
    utext_close(utext);
}

qsizetype prefixEnd(QStringView text, qsizetype count) {
    qsizetype end = 0;
    qsizetype taken = 0;
    // The visitor takes a cluster before it compares, so a count of 0 would otherwise still return
    // one.
    if (count <= 0)
        return 0;
    forEachClusterEnd(text, [&](qsizetype clusterEnd) {
        end = clusterEnd;
        // With a count of 2, the first cluster gives 1 < 2 and goes on, and the second gives 2 < 2
        // and stops with `end` behind it. Shorter text leaves `end` at its full size.
        return ++taken < count;
    });
    return end;
}

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80)
            bytes += 1;
        else if (unit < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                 QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A surrogate pair is one code point of four bytes, so its second half is skipped.
            bytes += 4;
            ++i;
        } else
            bytes += 3; // a lone surrogate becomes U+FFFD
    }
    return bytes;
}

// Shifts surrogates above U+E000..U+FFFF so that UTF-16 units compare in code point order.
char16_t codePointOrderKey(char16_t unit) {
    // U+E000..U+FFFF move down to 0xD800..0xF7FF and surrogates move up to 0xF800..0xFFFF. U+FFFD
    // thus gets 0xF7FD and sorts before U+1F600, whose first unit 0xD83D gets 0xF83D.
    if (unit >= 0xE000)
        return static_cast<char16_t>(unit - 0x800);
    if (unit >= 0xD800)
        return static_cast<char16_t>(unit + 0x2000);
    return unit;
}

icu::Collator* collator(const QString& languageCode) {
    thread_local std::map<QString, std::unique_ptr<icu::Collator>> collators;
    auto found = collators.find(languageCode);
    if (found == collators.end()) {
        // A code ICU cannot read gets the root collation, which still orders accents sensibly.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(languageCode.toStdString(), status);
        if (U_FAILURE(status))
            locale = icu::Locale::getRoot();
        // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
        // before the collator is made.
        status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status))
            made.reset();
        else // names with numbers sort as people expect: "App 9" before "App 10"
            made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        // A null collator is stored as well, so a failing code is tried once per thread.
        found = collators.emplace(languageCode, std::move(made)).first;
    }
    return found->second.get();
}

} // namespace

qsizetype graphemeCount(QStringView text) {
    qsizetype count = 0;
    forEachClusterEnd(text, [&](qsizetype) {
        ++count;
        return true;
    });
    return count;
}

QString graphemePrefix(QStringView text, qsizetype count) {
    return text.first(prefixEnd(text, count)).toString();
}

QString graphemeSuffix(QStringView text, qsizetype count) {
    const qsizetype total = graphemeCount(text);
    // Of five clusters with a count of 2, the first three are skipped. The maximum keeps the skip
    // at 0 when the count exceeds the total.
    return text.sliced(prefixEnd(text, std::max<qsizetype>(0, total - count))).toString();
}

QString cutWithEllipsis(QStringView text, qsizetype limit, qsizetype keep) {
    qsizetype keepEnd = 0;
    qsizetype clusters = 0;
    forEachClusterEnd(text, [&](qsizetype end) {
        ++clusters;
        if (clusters <= keep)
            keepEnd = end;
        // Stops at the first cluster past the limit, so long text is not walked to its end.
        // "abcdefg" with limit 5 and keep 4 stops at the sixth cluster and gives "abcd…".
        return clusters <= limit;
    });
    if (clusters <= limit)
        return text.toString();
    return text.first(keepEnd).toString() + ellipsis;
}

QString utf8Prefix(QStringView text, qsizetype maxBytes) {
    qsizetype fitEnd = 0;
    qsizetype start = 0;
    qsizetype bytes = 0;
    forEachClusterEnd(text, [&](qsizetype end) {
        bytes += utf8Length(text.sliced(start, end - start));
        // A cluster that does not fit is left out whole: "aé€" with 5 bytes adds up to 1, 3, then
        // 6, and gives "aé".
        if (bytes > maxBytes)
            return false;
        fitEnd = start = end;
        return true;
    });
    return text.first(fitEnd).toString();
}

int compareCodePoints(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t left = a[i].unicode();
        const char16_t right = b[i].unicode();
        if (left != right)
            return codePointOrderKey(left) < codePointOrderKey(right) ? -1 : 1;
    }
    // When all common units match, the shorter text sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareLocalized(QStringView a, QStringView b, const QString& languageCode) {
    icu::Collator* made = collator(languageCode);
    if (!made)
        return compareCodePoints(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result =
        made->compare(reinterpret_cast<const UChar*>(a.utf16()), static_cast<int32_t>(a.size()),
                      reinterpret_cast<const UChar*>(b.utf16()), static_cast<int32_t>(b.size()), status);
    if (U_FAILURE(status))
        return compareCodePoints(a, b);
    // 0 means equal in collation, not identical: "App 9" and "App 09" compare as equal, because
    // digits count by value.
    return result;
}

} // namespace tavlin
