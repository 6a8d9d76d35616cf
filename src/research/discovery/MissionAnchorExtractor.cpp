// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionAnchorExtractor.h"

#include "core/Text.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace tavlin {
namespace {

using namespace Qt::StringLiterals;

// Tries four patterns in turn, from the most explicit mention of an app to the loosest, and
// returns the first that yields a usable name. The request is first normalised to ASCII brackets,
// commas and spaces, which the patterns rely on. A captured name is then stripped of edge
// punctuation and lead-in words and checked for validity; one that fails sends control on to the
// next pattern. The CamelCase step, the loosest, also ignores bracketed text and refuses the
// blocked names.
constexpr auto options = QRegularExpression::UseUnicodePropertiesOption;

// A name, then its maker and 出品 in parentheses.
const QRegularExpression& chineseMakerPattern() {
    // The name may begin right after a Chinese character, since Chinese puts no space there, so
    // the capture can include the request's own verb: "帮我分析Foo(Bar出品)" captures "帮我分析Foo", and
    // cleanName cuts it to "Foo". The maker part allows one nested pair of brackets.
    static const QRegularExpression pattern(
        uR"((?:^|[\s,。:;、\x{4e00}-\x{9fa5}])([A-Za-z0-9\x{4e00}-\x{9fa5}][A-Za-z0-9\x{4e00}-\x{9fa5} ._+'&,\-]{0,40}?)\s*\(\s*((?:[^()]|\([^()]*\)){0,80}?)\s*出品\s*\))"_s,
        options);
    return pattern;
}

// A name, then "by" and its maker in parentheses.
const QRegularExpression& englishMakerPattern() {
    static const QRegularExpression pattern(
        uR"(([A-Za-z0-9][A-Za-z0-9 ._+'&,\-]{0,40}?)\s*\(\s*by\s+([^()]{0,40}?)\s*\))"_s, options);
    return pattern;
}

// A name of 2 to 40 characters between quotation marks, which need not pair up. An apostrophe opens a
// name only where no Latin letter or digit comes before it and closes one only where none follows, so
// the apostrophes of "I'd like an app that's offline" quote nothing.
const QRegularExpression& quotedPattern() {
    static const QRegularExpression pattern(
        uR"((?:[\x{201C}"\x{300C}\x{300E}]|(?<![\p{sc=Latin}0-9])')([^\x{201D}"'\x{300D}\x{300F}\n]{2,40})(?:[\x{201D}"\x{300D}\x{300F}]|'(?![\p{sc=Latin}0-9])))"_s,
        options);
    return pattern;
}

// Needs two humps or more, each a capital followed by a lower-case letter or digit: "FooBar"
// matches, "Foo" and "FOOBar" do not.
const QRegularExpression& camelCasePattern() {
    static const QRegularExpression pattern(uR"(\b([A-Z][a-z0-9]+(?:[A-Z][a-z0-9]+)+)\b)"_s, options);
    return pattern;
}

// Matches innermost pairs only, because the content may hold no bracket; removingParenthesized
// repeats it to reach the outer ones.
const QRegularExpression& parenthesizedPattern() {
    static const QRegularExpression pattern(uR"(\([^()]*\))"_s, options);
    return pattern;
}

constexpr std::array<const char16_t*, 13> blockedTokens{
    u"iphone",  u"ipad",    u"ipod",   u"ios",   u"macos",   u"appstore", u"app store",
    u"android", u"windows", u"google", u"apple", u"youtube", u"tavlin"};

// Written in lower case and compared with the lower-cased name. "look at" must stay before "look",
// or "look at Foo" would be cut to "at Foo".
constexpr std::array<const char16_t*, 10> englishLeadIns{u"analyze", u"analyse", u"research", u"study",
                                                         u"compare", u"find",    u"look at",  u"look",
                                                         u"please",  u"app"};

// A longer prefix must stand before its own beginning, since the search stops at the first that
// fits: with "分析" ahead of "分析一下", "分析一下Foo" would end as "一下Foo".
constexpr std::array<const char16_t*, 18> chineseLeadIns{
    u"帮我分析", u"帮我看看", u"帮我", u"分析一下", u"分析", u"调研一下", u"调研", u"研究一下", u"研究",
    u"对比一下", u"对比",     u"看看", u"看一下",   u"查找", u"查一下",   u"了解", u"请",       u"把"};

constexpr std::u16string_view edgeCharacters = u"()（）[]【】,，.。:：;；!！?？\"“”'‘’ ";

// Returns the capture groups of the leftmost match, without the whole match; a group that took no
// part is still there as an empty string, so the positions hold.
std::optional<QStringList> firstMatch(const QString& text, const QRegularExpression& pattern) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QStringList groups;
    for (int group = 1; group <= pattern.captureCount(); ++group)
        groups.append(match.captured(group));
    return groups;
}

bool isValidName(const QString& name) {
    const QString trimmed = name.trimmed();
    const qsizetype length = graphemeCount(trimmed);
    if (length < 2 || length > 40)
        return false;
    // Tests whole code points, because a letter outside the 16-bit range is two QChars, neither of
    // which counts as a letter.
    const QList<uint> codePoints = trimmed.toUcs4();
    return std::any_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return QChar::isLetterOrNumber(char32_t(c)); });
}

QString strippingEdges(QString name) {
    const auto isEdge = [](QChar c) { return edgeCharacters.find(c.unicode()) != std::u16string_view::npos; };
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isEdge(name[begin]))
        ++begin;
    while (end > begin && isEdge(name[end - 1]))
        --end;
    return name.sliced(begin, end - begin);
}

// One pass over the lead-ins: every English word that begins the name, in order, then the first Chinese
// prefix that does.
QString strippingLeadIns(QString name) {
    for (const char16_t* word : englishLeadIns) {
        // The added space keeps a longer word whole: "Finder" does not lose "find".
        const QString leadIn = QString::fromUtf16(word) + u' ';
        if (name.toLower().startsWith(leadIn))
            name = name.sliced(leadIn.size());
    }
    for (const char16_t* prefix : chineseLeadIns) {
        const QString leadIn = QString::fromUtf16(prefix);
        if (!name.startsWith(leadIn))
            continue;
        const QString rest = name.sliced(leadIn.size()).trimmed();
        // Keeps the prefix when too little would remain: "分析师" stays as it is, because "师" alone
        // is shorter than two characters.
        if (isValidName(rest))
            name = rest;
        break;
    }
    return name.trimmed();
}

// Passes repeat until none applies: "please analyze X" loses "please" in the first and "analyze" in the
// second. Each pass that changes the name shortens it, so this ends.
QString cleanName(const QString& raw) {
    QString name = strippingEdges(raw.trimmed());
    for (QString stripped = strippingLeadIns(name); stripped != name; stripped = strippingLeadIns(name))
        name = stripped;
    return name;
}

// Removes up to three levels of nesting, one per pass. The space put in place of the brackets
// keeps the words around them apart; otherwise "Foo(x)Bar" would turn into the CamelCase name
// "FooBar".
QString removingParenthesized(QString text) {
    for (int pass = 0; pass < 3; ++pass) {
        const QString next = QString(text).replace(parenthesizedPattern(), QStringLiteral(" "));
        if (next == text)
            break;
        text = next;
    }
    return text;
}

std::optional<MissionAnchorHint> namedWithMaker(const QString& text, const QRegularExpression& pattern) {
    const auto groups = firstMatch(text, pattern);
    if (!groups || groups->size() < 2)
        return std::nullopt;
    const QString name = cleanName(groups->at(0));
    if (!isValidName(name))
        return std::nullopt;
    // An empty maker does not spoil the hint: "Foo(出品)" still gives "Foo", with no maker.
    const QString maker = cleanName(groups->at(1));
    return MissionAnchorHint{name, maker.isEmpty() ? std::nullopt : std::optional(maker)};
}

// Compares the whole name, so "YouTube" is blocked but a longer name that contains it is not.
bool isBlocked(const QString& name) {
    const QString lowered = name.toLower();
    return std::any_of(blockedTokens.begin(), blockedTokens.end(),
                       [&](const char16_t* token) { return lowered == QStringView(token); });
}

} // namespace

std::optional<MissionAnchorHint> MissionAnchorExtractor::extract(const QString& request) {
    QString text = request;
    // Changes a copy of the request. The maker patterns spell their brackets in ASCII alone, so
    // full-width ones would never match without this step.
    text.replace(u'\xFF08', u'(').replace(u'\xFF09', u')').replace(u'\xFF0C', u',').replace(u'\x3000', u' ');

    if (auto hint = namedWithMaker(text, chineseMakerPattern()))
        return hint;
    if (auto hint = namedWithMaker(text, englishMakerPattern()))
        return hint;
    // A quoted name is taken as deliberate and is not checked against the blocked names.
    if (const auto groups = firstMatch(text, quotedPattern()); groups && !groups->isEmpty()) {
        const QString name = cleanName(groups->front());
        if (isValidName(name))
            return MissionAnchorHint{name, std::nullopt};
    }
    // Looks at the first CamelCase word outside brackets; if that one is blocked or invalid, the
    // request has no anchor.
    if (const auto groups = firstMatch(removingParenthesized(text), camelCasePattern());
        groups && !groups->isEmpty()) {
        const QString name = cleanName(groups->front());
        if (isValidName(name) && !isBlocked(name))
            return MissionAnchorHint{name, std::nullopt};
    }
    return std::nullopt;
}

} // namespace tavlin
