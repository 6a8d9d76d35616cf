// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The prompts the stand-in LLM knows, one rule each: a matcher over the request and a builder of the answer.
// New prompts of the program get a rule here; what no rule matches gets a short plausible text.
#include "tests/support/standins/StandInLlm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace tavlin::standins {

namespace {

// Only a bare "ping" counts: with any system text, or with a second turn, the request goes on to
// the later rules even if its last user text is "ping". The comparison is exact, so "Ping" or
// "ping!" does not match either.
bool isConnectionTest(const LlmPrompt& prompt) {
    return prompt.system.isEmpty() && prompt.messages.size() == 1 &&
           prompt.lastUserText() == QLatin1String("ping");
}

// The first few words of the request, for an answer that visibly belongs to it.
QString gist(const QString& text) {
    // Collapsing white space first turns line feeds and tabs into single blanks, so the answer
    // stays on one line however the request was laid out.
    QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Has to be read before the cut below shortens the list. Eight words come back without an
    // ellipsis, nine come back as eight with one.
    const bool longer = words.size() > 8;
    words = words.mid(0, 8);
    QString joined = words.join(QLatin1Char(' '));
    // Takes off trailing punctuation so the ellipsis or a closing quote follows a letter or digit.
    // A text of nothing but punctuation ends up empty here, which plausibleLlmAnswer checks for.
    while (!joined.isEmpty() && !joined.back().isLetterOrNumber())
        joined.chop(1);
    return longer ? joined + QStringLiteral("…") : joined;
}

// The founder's request between the two lines of three double quotes of a planning message.
QString quotedRequest(const QString& message) {
    // The first opening fence pairs with the last closing one, so a request that itself holds such
    // a fence is kept whole. For a message that is just the fenced text abc, open is 0 and close
    // is 7, and the cut below takes 7 - 0 - 4 = 3 characters from position 4.
    const qsizetype open = message.indexOf(QStringLiteral("\"\"\"\n"));
    const qsizetype close = message.lastIndexOf(QStringLiteral("\n\"\"\""));
    // A message without fences stands for the request as a whole. A single fence line with text
    // around it is found by both searches, the closing one a character earlier than the opening
    // one, and comes back whole here too.
    if (open < 0 || close <= open)
        return message;
    return message.mid(open + 4, close - open - 4);
}

// The planner needs the opening turn: on its second call the last user text holds the tool
// results, no longer the request. Empty when there is no user turn.
QString firstUserText(const LlmPrompt& prompt) {
    for (const auto& [role, text] : prompt.messages)
        if (role == QLatin1String("user"))
            return text;
    return {};
}

// Gives a complete JSON string literal with its quotes, so callers put the result into their
// templates without adding any. The hand-written JSON answers below depend on texts from the
// request passing through here: a bare quote in an app name would end the string early.
QString jsonText(const QString& text) {
    QString escaped;
    for (const QChar character : text) {
        // The backslash goes in before the character itself, so say "hi" becomes "say \"hi\"".
        if (character == u'"' || character == u'\\')
            escaped += u'\\';
        // JSON forbids raw control characters inside a string. They become blanks instead of
        // escapes, so a line feed in the text is lost but two lines do not run together.
        if (character.unicode() < 0x20)
            escaped += QLatin1Char(' ');
        else
            escaped += character;
    }
    return u'"' + escaped + u'"';
}

// A request written in Chinese, as a planner reads it for a storefront that speaks English: what the
// product is first (its subject, then its kind: "habit tracker"), then who it is for and how it is built,
// each in the order the request gives it. Any other request is returned as it is.
QString readableRequest(const QString& request) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    // One Chinese character anywhere is enough to take the word-list path, and from there only
    // listed words survive: Latin words in a mixed request are dropped, and a request with no
    // listed word gives an empty text. The callers cope with that, as searchKeywordsOf falls back
    // to "planner" and categoryFor to Productivity.
    if (!han.match(request).hasMatch())
        return request;
    // The order of these values is the order of the words in the result, since the sort below
    // compares the role first. Moving one changes which word becomes the product's head word.
    enum Role { subject, kind, other };
    struct Word {
        const char16_t* chinese;
        const char* english;
        Role role;
    };
    static constexpr Word words[] = {
        {u"习惯", "habit", subject},   {u"打卡", "habit", subject},      {u"记账", "budget", subject},
        {u"预算", "budget", subject},  {u"笔记", "notes", subject},      {u"待办", "to-do", subject},
        {u"健身", "workout", subject}, {u"运动", "workout", subject},    {u"照片", "photo", subject},
        {u"天气", "weather", subject}, {u"音乐", "music", subject},      {u"游戏", "game", subject},
        {u"菜谱", "recipe", subject},  {u"食谱", "recipe", subject},     {u"语言", "language", subject},
        {u"睡眠", "sleep", subject},   {u"冥想", "meditation", subject}, {u"专注", "focus", subject},
        {u"日记", "journal", subject}, {u"番茄钟", "timer", kind},       {u"追踪", "tracker", kind},
        {u"跟踪", "tracker", kind},    {u"记录", "tracker", kind},       {u"提醒", "reminders", kind},
        {u"护士", "nurses", other},    {u"夜班", "night shift", other},  {u"自由职业", "freelancers", other},
        {u"收入", "income", other},    {u"离线", "offline", other},      {u"隐私", "privacy", other}};
    std::vector<std::tuple<Role, qsizetype, QString>> found;
    // Collects each occurrence with its position; the search resumes one character after the last
    // hit. The order of the table does not matter here because the sort decides.
    for (const Word& word : words) {
        const QString chinese = QString::fromUtf16(word.chinese);
        for (qsizetype at = request.indexOf(chinese); at >= 0; at = request.indexOf(chinese, at + 1))
            found.emplace_back(word.role, at, QString::fromLatin1(word.english));
    }
    // Tuples compare by role, then by position. In 护士夜班习惯追踪 the words are found at 0, 2, 4 and 6
    // as nurses, night shift, habit and tracker; sorted, they read "habit tracker nurses night
    // shift", which puts the product in front for the functions that take the first words.
    std::sort(found.begin(), found.end());
    QStringList english;
    // Several Chinese words share one English word, so 习惯打卡 yields "habit" once instead of twice.
    for (const auto& entry : found)
        if (!english.contains(std::get<2>(entry)))
            english << std::get<2>(entry);
    return english.join(QLatin1Char(' '));
}

// The store category a request's words suggest, with Productivity for anything else.
QString categoryFor(const QString& request) {
    // The order of the rows decides when several words occur: "a budget game" is filed under Games
    // because the game row comes before the budget row. The test is for a substring, so
    // "photography" counts as "photo" and plurals need no rows of their own.
    static const std::vector<std::pair<QString, QString>> words{
        {QStringLiteral("photo"), QStringLiteral("Photo & Video")},
        {QStringLiteral("game"), QStringLiteral("Games")},
        {QStringLiteral("budget"), QStringLiteral("Finance")},
        {QStringLiteral("workout"), QStringLiteral("Health & Fitness")},
        {QStringLiteral("recipe"), QStringLiteral("Food & Drink")},
        {QStringLiteral("language"), QStringLiteral("Education")},
        {QStringLiteral("weather"), QStringLiteral("Weather")},
        {QStringLiteral("music"), QStringLiteral("Music")}};
    const QString lower = request.toLower();
    for (const auto& [word, category] : words)
        if (lower.contains(word))
            return category;
    return QStringLiteral("Productivity");
}

// Up to three longer words of a text, as search keywords.
QStringList keywordsOf(const QString& request) {
    // Keeps the first three different words of four characters or more, in text order. Function
    // words are not filtered as they are in contentWordsOf: "Track your daily water intake" gives
    // track, your and daily.
    QStringList keywords;
    for (const QString& word :
         request.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
        if (word.size() > 3 && !keywords.contains(word) && keywords.size() < 3)
            keywords << word;
    // The result is never empty. A caller that wants no keywords for an empty text has to test the
    // text itself, as productTypeAnswer does.
    if (keywords.isEmpty())
        keywords << QStringLiteral("planner");
    return keywords;
}

// The store category an idea names outright ("menu bar utilities"): a fact the planner keeps, whatever
// the searches suggest. Empty when it names none.
QString namedCategory(const QString& request) {
    // Looked up as whole words, unlike the table of categoryFor, so that "gamer" does not name
    // Games; that is why "utility" and "game" have rows beside their plurals. With two categories
    // in one idea the earlier row wins: "travel weather" gives Weather.
    static const std::vector<std::pair<QString, QString>> names{
        {QStringLiteral("utilities"), QStringLiteral("Utilities")},
        {QStringLiteral("utility"), QStringLiteral("Utilities")},
        {QStringLiteral("productivity"), QStringLiteral("Productivity")},
        {QStringLiteral("finance"), QStringLiteral("Finance")},
        {QStringLiteral("weather"), QStringLiteral("Weather")},
        {QStringLiteral("education"), QStringLiteral("Education")},
        {QStringLiteral("navigation"), QStringLiteral("Navigation")},
        {QStringLiteral("travel"), QStringLiteral("Travel")},
        {QStringLiteral("music"), QStringLiteral("Music")},
        {QStringLiteral("games"), QStringLiteral("Games")},
        {QStringLiteral("game"), QStringLiteral("Games")}};
    const QStringList words =
        request.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts);
    for (const auto& [name, category] : names)
        if (words.contains(name))
            return category;
    return {};
}

// The words of an idea that name what the product is and does, in order: no function words, no filler.
QStringList contentWordsOf(const QString& request) {
    // Entries must be lower case, as the words are compared after toLower. Words of one or two
    // letters need no entry because the length test below drops them anyway.
    static const QSet<QString> filler{
        QStringLiteral("for"), QStringLiteral("and"), QStringLiteral("the"), QStringLiteral("who"),
        QStringLiteral("you"), QStringLiteral("our"), QStringLiteral("its"), QStringLiteral("app"),
        QStringLiteral("all"), QStringLiteral("any"), QStringLiteral("can"), QStringLiteral("get"),
        QStringLiteral("has"), QStringLiteral("not"), QStringLiteral("but"), QStringLiteral("new"),
        QStringLiteral("use"), QStringLiteral("one"), QStringLiteral("way"), QStringLiteral("own"),
        QStringLiteral("that"), QStringLiteral("this"), QStringLiteral("with"), QStringLiteral("from"),
        QStringLiteral("which"), QStringLiteral("what"), QStringLiteral("when"), QStringLiteral("where"),
        QStringLiteral("while"), QStringLiteral("keep"), QStringLiteral("keeps"), QStringLiteral("help"),
        QStringLiteral("helps"), QStringLiteral("lets"), QStringLiteral("want"), QStringLiteral("need"),
        QStringLiteral("make"), QStringLiteral("makes"), QStringLiteral("build"), QStringLiteral("using"),
        QStringLiteral("your"), QStringLiteral("into"), QStringLiteral("over"), QStringLiteral("about"),
        QStringLiteral("just"), QStringLiteral("like"), QStringLiteral("some"), QStringLiteral("more"),
        QStringLiteral("than"), QStringLiteral("very"), QStringLiteral("also"), QStringLiteral("only"),
        QStringLiteral("every"), QStringLiteral("they"), QStringLiteral("them"), QStringLiteral("their"),
        QStringLiteral("there"), QStringLiteral("here"), QStringLiteral("would"), QStringLiteral("could"),
        QStringLiteral("should"), QStringLiteral("apps"), QStringLiteral("please"), QStringLiteral("simple"),
        QStringLiteral("easy"), QStringLiteral("people"),
        // German function words, for ideas written in German
        QStringLiteral("der"), QStringLiteral("die"), QStringLiteral("das"), QStringLiteral("den"),
        QStringLiteral("dem"), QStringLiteral("des"), QStringLiteral("ein"), QStringLiteral("eine"),
        QStringLiteral("einen"), QStringLiteral("einem"), QStringLiteral("einer"), QStringLiteral("eines"),
        QStringLiteral("für"), QStringLiteral("mit"), QStringLiteral("und"), QStringLiteral("oder"),
        QStringLiteral("von"), QStringLiteral("auf"), QStringLiteral("dass"), QStringLiteral("wenn"),
        QStringLiteral("als"), QStringLiteral("wie"), QStringLiteral("sich"), QStringLiteral("ist"),
        QStringLiteral("sind")};
    // Order and uniqueness matter to the callers: the first word is taken as the head word and the
    // first two as the product's phrase. "An app that helps nurses track night shifts" leaves
    // nurses, track, night, shifts.
    QStringList words;
    for (const QString& word :
         request.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts))
        if (word.size() > 2 && !filler.contains(word) && !words.contains(word))
            words << word;
    return words;
}

// The form constraints an idea states, as the planner's vocabulary names them, with the word it used.
std::vector<std::pair<QString, QString>> formConstraintsOf(const QString& request) {
    // Maps the word an idea uses to the constraint's name. Where two words share a constraint the
    // earlier row is the one recorded, and the results come in the order of this table, not in
    // that of the request.
    static const std::vector<std::pair<QString, QString>> forms{
        {QStringLiteral("offline"), QStringLiteral("offline")},
        {QStringLiteral("lightweight"), QStringLiteral("lightweight")},
        {QStringLiteral("minimal"), QStringLiteral("lightweight")},
        {QStringLiteral("standalone"), QStringLiteral("standalone")},
        {QStringLiteral("private"), QStringLiteral("privacy-first")},
        {QStringLiteral("privacy"), QStringLiteral("privacy-first")}};
    const QStringList words =
        request.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), Qt::SkipEmptyParts);
    std::vector<std::pair<QString, QString>> found;
    // The second test keeps each constraint to one entry: an idea that says both "private" and
    // "privacy" gets just the pair private and privacy-first. Without it the planner's answer
    // would list the same constraint twice.
    for (const auto& [word, constraint] : forms)
        if (words.contains(word) && std::none_of(found.begin(), found.end(), [&](const auto& entry) {
                return entry.second == constraint;
            }))
            found.emplace_back(word, constraint);
    return found;
}

// The idea's words without those that only state its form: they say how it is built, not what it is.
QStringList productWordsOf(const QString& request) {
    // Starts from the content words and takes out the words formConstraintsOf recorded, so
    // "Offline habit tracker" becomes habit, tracker and the head word is "habit", not "offline".
    // The result is empty for an idea made of form words and filler alone.
    QStringList words = contentWordsOf(request);
    for (const auto& [word, constraint] : formConstraintsOf(request))
        words.removeAll(word);
    return words;
}

// What a careful planner searches for: the product's own phrase, its head word and its most telling
// other word.
QStringList searchKeywordsOf(const QString& request) {
    // Works on the product words, so the phrase is never led by a recorded form word. "Habit
    // tracker for nurses on night shifts" has the words habit, tracker, nurses, night and shifts,
    // and gives "habit tracker", "habit" and "nurses".
    const QStringList words = productWordsOf(request);
    // Guarantees at least one keyword. plannerAnswer takes the front of this list when there are
    // no product words, which is exactly this case.
    if (words.isEmpty())
        return {QStringLiteral("planner")};
    QStringList keywords;
    if (words.size() >= 2)
        keywords << words[0] + QLatin1Char(' ') + words[1];
    keywords << words[0];
    // The longest word after the first two counts as the most telling. The strict comparison keeps
    // the earlier one on equal length, so "nurses" beats "shifts". With two words or fewer nothing
    // is left to choose from and no third keyword is added.
    QString telling;
    for (const QString& word : words.mid(2))
        if (word.size() > telling.size())
            telling = word;
    if (!telling.isEmpty())
        keywords << telling;
    return keywords;
}

// Words a phrase must not end on: it would be cut in the middle of a clause ("…with celiac disease that").
bool isDangling(const QString& word) {
    static const QSet<QString> dangling{
        QStringLiteral("a"),     QStringLiteral("an"),    QStringLiteral("the"),   QStringLiteral("and"),
        QStringLiteral("or"),    QStringLiteral("but"),   QStringLiteral("so"),    QStringLiteral("that"),
        QStringLiteral("which"), QStringLiteral("who"),   QStringLiteral("when"),  QStringLiteral("where"),
        QStringLiteral("while"), QStringLiteral("with"),  QStringLiteral("for"),   QStringLiteral("to"),
        QStringLiteral("of"),    QStringLiteral("from"),  QStringLiteral("in"),    QStringLiteral("on"),
        QStringLiteral("at"),    QStringLiteral("by"),    QStringLiteral("your"),  QStringLiteral("their"),
        QStringLiteral("ein"),   QStringLiteral("eine"),  QStringLiteral("einen"), QStringLiteral("einem"),
        QStringLiteral("einer"), QStringLiteral("eines"), QStringLiteral("der"),   QStringLiteral("die"),
        QStringLiteral("das"),   QStringLiteral("den"),   QStringLiteral("dem"),   QStringLiteral("des"),
        QStringLiteral("und"),   QStringLiteral("oder"),  QStringLiteral("mit"),   QStringLiteral("für"),
        QStringLiteral("von"),   QStringLiteral("zu"),    QStringLiteral("auf"),   QStringLiteral("dass"),
        QStringLiteral("wenn"),  QStringLiteral("als")};
    // Compares without case and trailing punctuation, so "The" and "with," are recognised too. A
    // token of punctuation alone shrinks to nothing, is not in the set and therefore does not
    // count as dangling.
    QString bare = word.toLower();
    while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
        bare.chop(1);
    return dangling.contains(bare);
}

// Words that open a new clause of an idea: a summary that must be short stops before one of them.
bool opensClause(const QString& word) {
    // "for" is left out of this set, so a shortened summary is not cut before its audience, and
    // audienceOf does not stop at a second "for". Several entries are dangling words as well, but
    // the two sets answer different questions: where a text may be cut, and what it may not end
    // on.
    static const QSet<QString> openers{
        QStringLiteral("that"),  QStringLiteral("which"), QStringLiteral("who"),     QStringLiteral("when"),
        QStringLiteral("where"), QStringLiteral("while"), QStringLiteral("with"),    QStringLiteral("and"),
        QStringLiteral("but"),   QStringLiteral("so"),    QStringLiteral("because"), QStringLiteral("die"),
        QStringLiteral("der"),   QStringLiteral("das"),   QStringLiteral("mit"),     QStringLiteral("und"),
        QStringLiteral("dass"),  QStringLiteral("wenn")};
    // Only the case is evened out here; punctuation stays, so "and," is not taken for an opener,
    // whereas isDangling would recognise it.
    return openers.contains(word.toLower());
}

// The phrase without what it must not end on: dangling words and trailing punctuation.
QString withoutDanglingEnd(QStringList words) {
    // Has to loop, as removing one word can bare another: "photos of the" loses "the" and then
    // "of". When all words dangle the result is empty, and callers must be ready for that.
    while (!words.isEmpty() && isDangling(words.back()))
        words.removeLast();
    QString phrase = words.join(QLatin1Char(' '));
    while (!phrase.isEmpty() && !phrase.back().isLetterOrNumber())
        phrase.chop(1);
    return phrase;
}

// The longest run of whole words from the start of `text` within `limit` characters, ending on a word that
// can end a phrase.
QString wholeWordsWithin(const QString& text, qsizetype limit) {
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList taken;
    for (const QString& word : words) {
        // Counts the blank that would join the next word. With a limit of 10, "habit" takes 5
        // characters and adding "tracker" would make 5 + 1 + 7 = 13, so only "habit" is taken.
        const qsizetype length =
            taken.join(QLatin1Char(' ')).size() + (taken.isEmpty() ? 0 : 1) + word.size();
        if (length > limit)
            break;
        taken << word;
    }
    if (taken.isEmpty() && !words.isEmpty()) // one word longer than the limit, as a sentence in Chinese is
        return words.front().left(limit);
    // Dropping dangling words and punctuation can only shorten the text, so the limit still holds
    // afterwards.
    return withoutDanglingEnd(taken);
}

// The request restated briefly, as a planner sums a goal up: no leading article, and when it is long, its
// first clauses up to twelve words, never ending in the middle of one.
QString goalSummaryOf(const QString& request) {
    QStringList words = request.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList articles{QStringLiteral("a"),   QStringLiteral("an"),   QStringLiteral("the"),
                                      QStringLiteral("ein"), QStringLiteral("eine"), QStringLiteral("einen")};
    // Removes one article at most, and only when something follows it, so a request of the single
    // word "The" does not become empty here.
    if (words.size() > 1 && articles.contains(words.front().toLower()))
        words.removeFirst();
    constexpr qsizetype most = 12;
    if (words.size() > most) {
        qsizetype end = most;
        // Searches backwards from the twelfth word so that the latest clause boundary wins and the
        // summary keeps as much as it can; stopping above 2 leaves three words at least. In "habit
        // tracker for nurses who work night shifts and want quiet reminders before bed" the
        // boundary is "and" at index 8, which leaves "habit tracker for nurses who work night
        // shifts". With no boundary the plain cut at twelve words stands.
        for (qsizetype at = most; at > 2; --at)
            if (opensClause(words[at]) || words[at - 1].endsWith(QLatin1Char(','))) {
                end = at;
                break;
            }
        words = words.mid(0, end);
    }
    QString summary = withoutDanglingEnd(words);
    // Reached when the words were all dangling or plain punctuation: the request itself is better
    // than an empty goal, as the summary ends up in the report's title.
    if (summary.isEmpty())
        summary = request.simplified();
    // An empty request still leaves the summary empty, and an empty string has no first character
    // to change.
    if (!summary.isEmpty())
        summary[0] = summary[0].toUpper();
    return summary;
}

// The rows of one tool's results in the planner's tool message ("#1 Name — Developer | Category | …").
QStringList toolRows(const QString& toolResults, const QString& tool) {
    // Finds the first block of that tool. The heading is matched by its beginning, so whatever
    // follows the tool's name on that line does not matter.
    const qsizetype start = toolResults.indexOf(QStringLiteral("TOOL RESULT ") + tool);
    if (start < 0)
        return {};
    QStringList rows;
    // Skips the rest of the heading line, then takes lines until one does not start with "#". That
    // stop keeps the rows of the next tool's block out of this result.
    for (const QString& line : toolResults.mid(start).split(QLatin1Char('\n')).mid(1)) {
        if (!line.startsWith(QLatin1Char('#')))
            break;
        rows << line;
    }
    return rows;
}

// The texts most often given, first seen first on equal counts.
QStringList mostCommon(const QStringList& texts, qsizetype count) {
    // A list of pairs instead of a map, because its order records which text was seen first.
    std::vector<std::pair<QString, int>> tally;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        auto found =
            std::find_if(tally.begin(), tally.end(), [&](const auto& entry) { return entry.first == text; });
        if (found == tally.end())
            tally.emplace_back(text, 1);
        else
            ++found->second;
    }
    // The sort must be stable to keep that first-seen order on equal counts. For Games, Music,
    // Music, Games, Weather both leaders have two, and Games comes out first.
    std::stable_sort(tally.begin(), tally.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList most;
    for (std::size_t i = 0; i < tally.size() && most.size() < count; ++i)
        most << tally[i].first;
    return most;
}

// The category most of the store's answers to the app search fall in; empty when it found nothing.
QString searchedCategory(const QString& toolResults) {
    QStringList categories;
    for (const QString& row : toolRows(toolResults, QStringLiteral("search_apps"))) {
        // The first field holds rank, name and developer and the second the category. A row
        // without the separator has no category to offer and casts no vote.
        const QStringList fields = row.split(QStringLiteral(" | "));
        if (fields.size() >= 2)
            categories << fields[1].trimmed();
    }
    const QStringList most = mostCommon(categories, 1);
    return most.isEmpty() ? QString() : most.front();
}

// How the apps a tool found describe themselves after their name ("Zen Habits: Daily Planner"): the
// store's own words for the kind of product, which a careful planner searches for too.
QStringList kindsFound(const QString& toolResults, const QString& tool) {
    // A hyphen needs white space on both sides to separate, so a name like "To-Do List" is not
    // split in the middle; a colon, bar or dash needs it only behind.
    static const QRegularExpression separator(QStringLiteral("\\s*(?::|\\||\u2013|\\s-)\\s+"));
    // With Unicode properties on, an accented or non-Latin letter counts as a word character.
    // Without them such letters at the start of a description would be stripped together with the
    // separator.
    static const QRegularExpression leading(QStringLiteral("^\\W+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QStringList kinds;
    for (const QString& row : toolRows(toolResults, tool)) {
        // Everything before the first long dash, still with its "#1 " in front, which is harmless
        // because only what follows the separator is kept. "#1 Zen Habits: Daily Planner" is cut
        // at the colon, and ": Daily Planner" becomes "daily planner".
        const QString name = row.section(QStringLiteral(" \u2014 "), 0, 0);
        const qsizetype at = name.indexOf(separator);
        if (at > 0)
            kinds << name.mid(at).remove(leading).trimmed().toLower();
    }
    return mostCommon(kinds, 2);
}

// Recognises the prompt by the exact opening of its system text, as the later matchers do for
// theirs. If the program rewords that sentence the rule no longer matches, and the request gets
// the general plausible text, which is not the JSON answered here.
bool isPlannerPrompt(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are the senior product manager of an App Store competitor research tool."));
}

// First a look at the store: the chart of the category the words suggest and a search for the product's
// head word. Once the tool results are in, the blueprint, in the category the store's answers point to.
QString plannerAnswer(const LlmPrompt& prompt) {
    // The request is kept in two forms: as it was written, for the summary shown to the user, and
    // in readable English, for the tables and keywords, which know English words.
    const QString asked = quotedRequest(firstUserText(prompt));
    const QString request = readableRequest(asked);
    const QString guessed = namedCategory(request).isEmpty() ? categoryFor(request) : namedCategory(request);
    const QStringList keywords = searchKeywordsOf(request);
    const QStringList words = productWordsOf(request);
    // The system text is not among the messages, so one turn is the request alone and three are
    // the request, the tool calls answered here and their results. Below three there are no
    // results to read yet and the answer is to ask for them.
    if (prompt.messages.size() < 3)
        return QStringLiteral("{\"toolCalls\": [{\"name\": \"search_chart\", \"arguments\": {\"genre\": %1, "
                              "\"feed\": \"topfree\", \"limit\": 10}}, {\"name\": \"search_apps\", "
                              "\"arguments\": {\"term\": %2, \"limit\": 5}}]}")
            .arg(jsonText(guessed), jsonText(words.isEmpty() ? keywords.front() : words.front()));
    const QString results = prompt.lastUserText();
    const QString named = namedCategory(request);
    const QString searched = searchedCategory(results);
    // A category the idea names outright beats what the search found, and that beats the guess
    // from single words. For "menu bar utilities" the answer stays Utilities even when the rows
    // found are mostly Productivity.
    const QString category = !named.isEmpty() ? named : !searched.isEmpty() ? searched : guessed;
    QStringList candidates{jsonText(category)};
    // The guess is offered as a second candidate only when it differs, so the list holds no
    // duplicate and the chosen category is always first.
    if (guessed != category)
        candidates << jsonText(guessed);
    // Makes the inside of a JSON array. An empty list gives an empty text, so the template around
    // it still reads as a valid empty array.
    const auto quoted = [](const QStringList& texts) {
        QStringList list;
        for (const QString& text : texts)
            list << jsonText(text);
        return list.join(QStringLiteral(", "));
    };
    // The core entry is unconditional and must stay first: the optional entries appended below
    // bring their own leading comma.
    QString matrix = QStringLiteral("{\"dimension\": \"core\", \"keywords\": [%1], \"purpose\": \"Find the "
                                    "apps people already use for this.\"}")
                         .arg(quoted(keywords));
    // The search's own apps show the kind of product, unless they lie outside the category the idea
    // names; then that category's chart does.
    const QString kindsTool =
        searched == category ? QStringLiteral("search_apps") : QStringLiteral("search_chart");
    if (const QStringList kinds = kindsFound(results, kindsTool); !kinds.isEmpty())
        matrix += QStringLiteral(", {\"dimension\": \"adjacent\", \"keywords\": [%1], \"purpose\": \"The "
                                 "words the store's own apps for it use.\"}")
                      .arg(quoted(kinds));
    // Two parallel lists for two uses: the idea's own words are searched for, the planner's names
    // for them are reported as constraints. "Minimal private timer" searches for minimal and
    // private and reports lightweight and privacy-first.
    QStringList formWords;
    QStringList constraints;
    for (const auto& [word, constraint] : formConstraintsOf(request)) {
        formWords << word;
        constraints << constraint;
    }
    if (!formWords.isEmpty())
        matrix += QStringLiteral(", {\"dimension\": \"form\", \"keywords\": [%1], \"purpose\": \"Apps built "
                                 "the same way.\"}")
                      .arg(quoted(formWords));
    // The values go in with one arg call, which replaces the markers in a single pass. With
    // chained calls a "%2" typed into the request would be taken for a marker and filled with the
    // next value. The summary comes from the request as written, so a Chinese idea keeps a Chinese
    // summary.
    return QStringLiteral(
               "{\"intentMode\": \"EXPLORE_NICHE_OPPORTUNITY\", \"userGoalSummary\": %1, "
               "\"appStoreCategory\": %2, \"categoryCandidates\": [%3], \"productConstraints\": [%4], "
               "\"marketScope\": \"mid\", \"targetRegions\": [\"us\"], \"searchMatrix\": [%5], "
               "\"nlpFocusTags\": [\"pricing\"], \"reportOutline\": [\"Market\", \"Rivals\"], "
               "\"excludeTraits\": [\"casino\"]}")
        .arg(jsonText(goalSummaryOf(asked)), jsonText(category), candidates.join(QStringLiteral(", ")),
             quoted(constraints), matrix);
}

bool isCategoryRescue(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a senior product manager classifying an App Store research request."));
}

// Answers with exactly one category, never with an empty list, since categoryFor ends in
// Productivity. The request is not passed through readableRequest here, so one without any of the
// table's English words gets that default.
QString categoryRescueAnswer(const LlmPrompt& prompt) {
    return QStringLiteral("{ \"categories\": [%1] }")
        .arg(jsonText(categoryFor(quotedRequest(prompt.lastUserText()))));
}

bool isFitJudge(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a strict relevance reviewer for an App Store competitor research tool."));
}

// What one list line says about a candidate. The two last fields serve only to weigh the
// categories in scoutedGenre; the verdict itself rests on the category.
struct JudgedCandidate {
    QString appId;
    QString name;
    QString category;
    bool ranked = false;
    qsizetype matchedTerms = 0;
};

std::vector<JudgedCandidate> judgedCandidates(const QString& message) {
    // The name is matched greedily up to the last quote that "; category=" follows, so a name with
    // quotes of its own stays in one piece. The dot does not cross a line end, which keeps a match
    // within its own line; lines of another shape are skipped.
    static const QRegularExpression line(
        QStringLiteral("^- appId=([^;]*); name=\"(.*)\"; category=([^;]*); rank=([^;]*); matched=([^;]*);"),
        QRegularExpression::MultilineOption);
    std::vector<JudgedCandidate> candidates;
    for (auto match = line.globalMatch(message); match.hasNext();) {
        const auto found = match.next();
        const QString matched = found.captured(5);
        // A rank counts as charted when it begins with "#". The matched terms are counted by their
        // separators: "habit / tracker" is 2, and "none" has to be handled apart because splitting
        // it would give 1.
        candidates.push_back(
            {found.captured(1), found.captured(2), found.captured(3),
             found.captured(4).startsWith(QLatin1Char('#')),
             matched == QLatin1String("none") ? 0 : matched.split(QStringLiteral(" / ")).size()});
    }
    return candidates;
}

// The genre the list was scouted in: the one the goal names; else, as the charts searched are those of
// the chosen direction, the category of the charted candidates; with none charted, the category whose
// candidates matched the most search terms. Ties go to the category seen first.
QString scoutedGenre(const QString& goal, const std::vector<JudgedCandidate>& candidates) {
    // A category named in the goal ends the search at once, even if no candidate belongs to it;
    // fitJudgeAnswer then drops them all.
    if (const QString named = namedCategory(goal); !named.isEmpty())
        return named;
    const bool anyRanked =
        std::any_of(candidates.begin(), candidates.end(), [](const auto& c) { return c.ranked; });
    std::vector<std::pair<QString, qsizetype>> weights;
    for (const JudgedCandidate& candidate : candidates) {
        // As soon as one candidate is charted the others lose their vote, however many terms they
        // matched.
        if (anyRanked && !candidate.ranked)
            continue;
        auto found = std::find_if(weights.begin(), weights.end(),
                                  [&](const auto& weight) { return weight.first == candidate.category; });
        if (found == weights.end())
            found = weights.insert(weights.end(), {candidate.category, 0});
        // Charted candidates weigh 1 each, so the biggest group wins. Without charts the matched
        // terms are added up, with 1 as the least: two games that matched one term each weigh 2
        // and lose to a single productivity app that matched three.
        found->second += anyRanked ? 1 : std::max<qsizetype>(candidate.matchedTerms, 1);
    }
    // max_element returns the first of equal maxima, and the weights stand in the order their
    // categories were first seen, which settles ties. An empty candidate list gives the end
    // iterator and so an empty genre.
    const auto most = std::max_element(weights.begin(), weights.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == weights.end() ? QString() : most->first;
}

// Keeps the candidates of the genre the list was scouted in, each with a sentence that names it, and
// drops those of other domains that only shared a word with the goal.
QString fitJudgeAnswer(const LlmPrompt& prompt) {
    const QString message = prompt.lastUserText();
    const std::vector<JudgedCandidate> candidates = judgedCandidates(message);
    const QString genre = scoutedGenre(quotedRequest(message), candidates);
    QStringList verdicts;
    for (const JudgedCandidate& candidate : candidates) {
        // The categories are compared as whole strings. The fit, the verdict and the sentence
        // below all follow from this one flag, so they cannot contradict each other.
        const bool peer = candidate.category == genre;
        // In the second sentence arg applies to the literal alone, before the name is put in
        // front, so a percent sign in an app's name is left untouched.
        const QString why =
            peer ? candidate.name + QStringLiteral(" serves the same core need.")
                 : candidate.name +
                       QStringLiteral(" is a %1 app, not a peer of this goal.").arg(candidate.category);
        verdicts << QStringLiteral("{\"appId\": %1, \"fit\": %2, \"verdict\": %3, \"why\": %4}")
                        .arg(jsonText(candidate.appId),
                             peer ? QStringLiteral("0.85") : QStringLiteral("0.15"),
                             peer ? QStringLiteral("\"keep\"") : QStringLiteral("\"drop\""), jsonText(why));
    }
    return QStringLiteral("{\"verdicts\": [%1]}").arg(verdicts.join(QStringLiteral(", ")));
}

bool isProductTypePrompt(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a product analyst for an App Store competitor research tool."));
}

// The value of a "Label: value" line of the anchored product's message.
QString labelled(const QString& message, const QString& label) {
    // The label is escaped because it is used inside a pattern. The multiline option lets the
    // anchors match at each line, and the first line with that label wins.
    const QRegularExpression line(u'^' + QRegularExpression::escape(label) + QStringLiteral(": (.*)$"),
                                  QRegularExpression::MultilineOption);
    // A missing line, an empty value and the word "unknown" all come out as an empty string, so
    // callers have a single case to test.
    const QString value = line.match(message).captured(1).trimmed();
    return value == QLatin1String("unknown") ? QString() : value;
}

// The anchor's category and name make the positioning; the longer words of its description and its
// category are the searches for its peers.
QString productTypeAnswer(const LlmPrompt& prompt) {
    const QString message = prompt.lastUserText();
    const QString name = labelled(message, QStringLiteral("Name"));
    const QString category = labelled(message, QStringLiteral("Store category"));
    const QString description = quotedRequest(message);
    // An empty description must not reach keywordsOf, which would answer "planner" for it.
    // Keywords already contained in the product's name are left out, since searching for them
    // would lead back to the product itself.
    QStringList terms;
    for (const QString& keyword : description.trimmed().isEmpty() ? QStringList() : keywordsOf(description))
        if (!name.contains(keyword, Qt::CaseInsensitive))
            terms << jsonText(keyword);
    if (!category.isEmpty())
        terms << jsonText(category);
    // With the category "Weather" and the name "Skylark" the type reads "weather app like
    // Skylark"; with neither known it reads "mobile app like it".
    const QString kind = category.isEmpty() ? QStringLiteral("mobile") : category.toLower();
    return QStringLiteral("{\"productType\": %1, \"competitorQueryTerms\": [%2]}")
        .arg(jsonText(kind + QStringLiteral(" app like ") + (name.isEmpty() ? QStringLiteral("it") : name)),
             terms.join(QStringLiteral(", ")));
}

bool isRadarBrief(const LlmPrompt& prompt) {
    return prompt.system.startsWith(QLatin1String(
        "You are an App Store market analyst writing a short daily brief for an indie developer."));
}

// One numbered finding line of the radar's prompt: "1. Rising — Name (Region) · rank 3 · …".
struct RadarBriefLine {
    QString kind;
    QString name;
    QString region;
};

std::vector<RadarBriefLine> radarBriefLines(const QString& message) {
    // The kind is matched lazily and ends at the first long dash, so a dash in the name stays with
    // the name. The name is greedy and the region may hold no parentheses, so the last group
    // before the rank is the region: "1. Rising — Notes (Lite) (Japan) · rank 3" gives "Notes
    // (Lite)" and "Japan".
    static const QRegularExpression line(
        QStringLiteral("^\\d+\\. (.+?) \u2014 (.+) \\(([^()]*)\\) \u00B7 rank "),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    std::vector<RadarBriefLine> lines;
    for (auto match = line.globalMatch(message); match.hasNext();) {
        const auto found = match.next();
        lines.push_back({found.captured(1), found.captured(2), found.captured(3)});
    }
    return lines;
}

// A headline on the best finding and one bullet for each of the first four, naming only what it was given.
QString radarBriefAnswer(const LlmPrompt& prompt) {
    // Findings are read in the order of the prompt and the first one is taken as the best. With no
    // readable finding the answer is still a complete brief with one bullet, only with the lower
    // confidence of 0.3.
    const std::vector<RadarBriefLine> lines = radarBriefLines(prompt.lastUserText());
    if (lines.empty())
        return QStringLiteral("{\"headline\": \"A quiet day on the charts\", \"bullets\": [\"No finding "
                              "stood out in today's scan.\"], \"confidence\": 0.3}");
    QStringList bullets;
    // The type is spelled out for min because both arguments must have the same one. Fewer than
    // four findings simply give fewer bullets.
    for (std::size_t index = 0; index < std::min<std::size_t>(lines.size(), 4); ++index)
        bullets << jsonText(lines[index].kind + QStringLiteral(": ") + lines[index].name +
                            QStringLiteral(" in ") + lines[index].region +
                            QStringLiteral(" is worth a closer look."));
    return QStringLiteral("{\"headline\": %1, \"bullets\": [%2], \"confidence\": 0.7}")
        .arg(jsonText(lines.front().name + QStringLiteral(" leads today's radar in ") + lines.front().region),
             bullets.join(QStringLiteral(", ")));
}

bool isRadarClustering(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You group App Store market findings that describe the same opportunity."));
}

// Findings of one store category make a cluster, when there are at least two of them.
QString radarClusteringAnswer(const LlmPrompt& prompt) {
    // Kept as a list of pairs, so the clusters come out in the order in which their categories
    // first appear in the prompt.
    std::vector<std::pair<QString, QStringList>> byCategory;
    for (const QString& line : prompt.lastUserText().split(QLatin1Char('\n'))) {
        // A finding has at least five fields, with its id in the first and its category in the
        // fourth. The count also filters out the prompt's ordinary sentences, which have no such
        // separators, and a finding without a category joins no group.
        const QStringList fields = line.split(QStringLiteral(" | "));
        if (fields.size() < 5 || fields[3].trimmed().isEmpty())
            continue;
        auto found = std::find_if(byCategory.begin(), byCategory.end(),
                                  [&](const auto& group) { return group.first == fields[3]; });
        // The iterator has to be taken from the insertion: adding to the vector may move its
        // elements, and the old one pointed at the end in any case.
        if (found == byCategory.end())
            found = byCategory.insert(byCategory.end(), {fields[3], {}});
        found->second << jsonText(fields[0]);
    }
    QStringList clusters;
    // A category with one finding describes no shared opportunity and is left out. When no
    // category has two, the answer is an empty list of clusters.
    for (const auto& [category, ids] : byCategory)
        if (ids.size() >= 2)
            clusters << QStringLiteral("{\"theme\": %1, \"ids\": [%2]}")
                            .arg(jsonText(category.toLower() + QStringLiteral(" demand")),
                                 ids.join(QStringLiteral(", ")));
    return QStringLiteral("{\"clusters\": [%1]}").arg(clusters.join(QStringLiteral(", ")));
}

bool isReportWriter(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a senior mobile product strategist writing an MVP opportunity report."));
}

// The "- …" lines right under the line that starts with `header`.
QStringList listUnder(const QString& message, const QString& header) {
    // The heading is matched by its beginning because it goes on with a count, as in "Rivals
    // (3):". The list ends at the first line without a dash, a blank one included, so a later
    // block is never mixed in. A missing heading gives an empty list.
    const QStringList lines = message.split(QLatin1Char('\n'));
    QStringList items;
    bool inside = false;
    for (const QString& line : lines) {
        if (!inside) {
            inside = line.startsWith(header);
            continue;
        }
        if (!line.startsWith(QStringLiteral("- ")))
            break;
        items << line.mid(2);
    }
    return items;
}

// The rating stays text as it is only ever printed, which also lets the writer use a dash for a
// rating that is not known.
struct WrittenRival {
    QString name;
    QString category;
    QString rating;
};

// "Name — Category, rating 4.5" lines of the writer's "Rivals (n):" block.
std::vector<WrittenRival> writtenRivals(const QString& message) {
    // The name ends at the first long dash and the category at the last ", rating ", so a category
    // with a comma in it survives. The category may be empty; reportWriterAnswer puts Productivity
    // in its place.
    static const QRegularExpression line(QStringLiteral("^(.+?) \u2014 (.*), rating (\\S+)$"));
    std::vector<WrittenRival> rivals;
    for (const QString& item : listUnder(message, QStringLiteral("Rivals ("))) {
        const auto match = line.match(item);
        if (match.hasMatch())
            rivals.push_back({match.captured(1), match.captured(2), match.captured(3)});
    }
    return rivals;
}

// The whole line is kept beside its parts because the report cites it word for word as evidence.
// The mention keeps its percent sign for printing; switcherShare takes it off to calculate.
struct WrittenCluster {
    QString line; // as the evidence gave it, without its dash
    QString term;
    QString quadrant;
    QString mention;
    qint64 rivals = 0;
};

// "term [Quadrant] mention 21% (527 reviews · 10/10 rivals · …)" lines of the topic clusters.
std::vector<WrittenCluster> writtenClusters(const QString& message) {
    // The part in parentheses is optional. In "sync issues [Pain Point] mention 21% (527 reviews ·
    // 10/10 rivals)" the last group skips 527, which no slash follows, and takes the 10 before it.
    // Without the parentheses the group is empty and the count becomes 0.
    static const QRegularExpression line(
        QStringLiteral("^(.+?) \\[([^\\]]+)\\] mention (\\d+%)(?: \\(.*?(\\d+)/\\d+ rivals.*\\))?"));
    std::vector<WrittenCluster> clusters;
    for (const QString& item : listUnder(message, QStringLiteral("On-device topic clusters ("))) {
        const auto match = line.match(item);
        if (match.hasMatch())
            clusters.push_back({item, match.captured(1), match.captured(2), match.captured(3),
                                match.captured(4).toLongLong()});
    }
    return clusters;
}

// The first cluster of the quadrant, else the first of all.
const WrittenCluster* clusterIn(const std::vector<WrittenCluster>& clusters, const QString& quadrant,
                                const WrittenCluster* other = nullptr) {
    // Clusters are told apart by address, so passing the first pick as `other` keeps one cluster
    // from being reported as both pain and praise. The result points into the vector, which must
    // outlive it and must not grow meanwhile.
    for (const WrittenCluster& cluster : clusters)
        if (cluster.quadrant == quadrant && &cluster != other)
            return &cluster;
    // Any other cluster serves when the quadrant is missing, so the pain may come from a different
    // quadrant. With a single cluster in the message the pain takes it and the praise is null.
    for (const WrittenCluster& cluster : clusters)
        if (&cluster != other)
            return &cluster;
    return nullptr;
}

// The source count is raised to at least 1, because a cluster line without its parentheses, or a
// message without a review line, arrives here with 0.
QJsonObject assertion(const char* priority, const QString& statement, const QString& evidence,
                      qint64 sources) {
    return QJsonObject{{QStringLiteral("priority"), QString::fromLatin1(priority)},
                       {QStringLiteral("statement"), statement},
                       {QStringLiteral("evidence"), evidence},
                       {QStringLiteral("sourceCount"), std::max<qint64>(sources, 1)}};
}

QJsonObject section(const QString& heading, const QString& body, const char* source) {
    return QJsonObject{{QStringLiteral("heading"), heading},
                       {QStringLiteral("body"), body},
                       {QStringLiteral("source"), QString::fromLatin1(source)}};
}

QJsonArray textArray(const QStringList& texts) {
    QJsonArray array;
    for (const QString& text : texts)
        array.append(text);
    return array;
}

struct PricedRival {
    QString name;
    double price = 0; // 0 for a free app
};

// The rivals of the writer's landscape block ("- Name — Category · price · ★4.5 · description"), each with
// the price it is sold at.
std::vector<PricedRival> pricedRivals(const QString& message) {
    // The price is the field between the first two middle dots, since neither the category nor the
    // price may contain one.
    static const QRegularExpression line(
        QStringLiteral("^(.+?) \u2014 [^\u00b7]*\u00b7 ([^\u00b7]*) \u00b7"));
    static const QRegularExpression amount(QStringLiteral("(\\d+)[.,](\\d{2})"));
    std::vector<PricedRival> rivals;
    for (const QString& item : listUnder(message, QStringLiteral("Rival landscape ("))) {
        const auto match = line.match(item);
        if (!match.hasMatch())
            continue;
        const auto price = amount.match(match.captured(2));
        rivals.push_back(
            {match.captured(1).trimmed(),
             price.hasMatch() ? (price.captured(1) + u'.' + price.captured(2)).toDouble() : 0.0});
    }
    return rivals;
}

// A product name made of the idea's own head word, as founders name a first version.
QString productNameOf(const QStringList& words, int variant) {
    if (words.isEmpty())
        return variant == 0 ? QStringLiteral("Plainly") : QStringLiteral("Plainly Go");
    QString stem = words.front();
    // Such a word has no English ending to cut, so it keeps its first two characters and gets one
    // of two Chinese endings, chosen by the variant. This return also comes before the changes
    // below, which are meant for words in letters.
    if (!stem.front().isLetter() || stem.front().unicode() >= 0x2E80)
        return stem.left(2) + (variant == 0 ? QStringLiteral("记") : QStringLiteral("通"));
    // Cuts at most one ending, and only when four letters or more remain: "tracker" becomes
    // "track" and "notes" becomes "note", while "king" stays as it is.
    for (const QString& ending : {QStringLiteral("ing"), QStringLiteral("er"), QStringLiteral("s")})
        if (stem.size() > ending.size() + 3 && stem.endsWith(ending)) {
            stem.chop(ending.size());
            break;
        }
    stem[0] = stem[0].toUpper();
    static const std::array<const char*, 4> endings{"ly", "io", "ful", "wise"};
    // The choice rests on the length of the idea's words, so the same idea always gets the same
    // name. Habit and tracker have 12 letters, 12 % 4 = 0 picks "ly" and the name is Habitly;
    // variant 1 moves one ending on and gives Habitio.
    const std::size_t first = std::size_t(words.join(QString()).size()) % endings.size();
    return stem + QLatin1String(endings[(first + std::size_t(variant)) % endings.size()]);
}

QString capitalized(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString usd(double amount) {
    return QStringLiteral("$") + QString::number(amount, 'f', 2);
}

// The stems must be given in lower case, since only the text is lowered. They match inside words,
// so "diagnos" finds both "diagnoses" and "Diagnosis"; a very short stem would match by accident,
// and answerTo compares "ad" as a whole word for that reason.
bool holdsAnyOf(const QString& text, std::initializer_list<const char*> stems) {
    const QString lower = text.toLower();
    return std::any_of(stems.begin(), stems.end(),
                       [&](const char* stem) { return lower.contains(QString::fromUtf8(stem)); });
}

// What the idea does beyond being its kind of product: the clause after "that", "which" or "who" (it
// does something: "diagnoses problems from a photo"), else the words after "with" (it has something:
// "live transcripts"). Each stops where the next clause begins.
struct Feature {
    // The two flags choose the sentence a feature fits into: a clause can follow "that", a thing
    // can follow "with", and a feature in German is quoted or stands alone. The language is that
    // of the marker word, not of the text behind it.
    QString text;
    bool isClause = false;
    bool isEnglish = false;
};

Feature featureOf(const QString& request) {
    const QStringList words = request.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The position in these lists tells the language: the first three clause markers and the first
    // thing marker are English. A new marker must go on the proper side, and the limits 3 and 1
    // below must be changed along with it.
    static const QStringList clauses{QStringLiteral("that"), QStringLiteral("which"), QStringLiteral("who"),
                                     QStringLiteral("die"),  QStringLiteral("der"),   QStringLiteral("das")};
    static const QStringList things{QStringLiteral("with"), QStringLiteral("mit")};
    // The whole request is searched for a clause before any "with" is considered, so a later
    // "that" wins over an earlier "with". A marker as the first or the last word is passed over.
    for (const QStringList* markers : {&clauses, &things})
        for (qsizetype at = 1; at + 1 < words.size(); ++at) {
            const QString marker = words[at].toLower();
            if (!markers->contains(marker))
                continue;
            // An English clause ends where the next one opens; a German one runs to its verb at the end.
            const bool english = markers->indexOf(marker) < (markers == &clauses ? 3 : 1);
            QStringList rest;
            for (const QString& next : words.mid(at + 1)) {
                // The next clause's opener is not part of the phrase. "Plant care app that
                // diagnoses problems from a photo and sends reminders" stops at "and" and gives
                // "diagnoses problems from a photo".
                if (english ? opensClause(next) : next == u"und" || next == u"oder")
                    break;
                rest << next;
                // The word that carries the comma still belongs to the clause, so it is added
                // before the loop ends; withoutDanglingEnd removes the comma itself.
                if (!english && next.endsWith(QLatin1Char(',')))
                    break;
            }
            // When a marker is followed by nothing usable the search goes on with the next one, so
            // a feature that is returned from here always has a text.
            if (const QString phrase = withoutDanglingEnd(rest); !phrase.isEmpty())
                return {phrase, markers == &clauses,
                        markers->indexOf(marker) < (markers == &clauses ? 3 : 1)};
        }
    return {};
}

// Who the idea is for: the words after "for" up to the next clause; a feature told with "with" ends it too.
QString audienceOf(const QString& request, const Feature& feature) {
    // The feature must be known first because it decides how "with" is read. "Recipe finder for
    // people with celiac disease that scans labels" has a clause as its feature and the audience
    // keeps "with celiac disease"; in "recorder for students with live transcripts" the
    // transcripts are the feature and the audience is just "students".
    const QStringList words = request.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype at = 0; at + 1 < words.size(); ++at) {
        const QString marker = words[at].toLower();
        if (marker != u"for" && marker != u"für")
            continue;
        QStringList audience;
        for (const QString& next : words.mid(at + 1)) {
            // "people with celiac disease" keeps its "with" when the feature is a clause of its own.
            const bool keeps = feature.isClause && (next == u"with" || next == u"mit");
            if (opensClause(next) && !keeps)
                break;
            audience << next;
            if (next.endsWith(QLatin1Char(',')))
                break;
        }
        // Only the first "for" with a word behind it is looked at, even if nothing is left once
        // the dangling words are gone.
        return withoutDanglingEnd(audience);
    }
    return {};
}

// The feature as a shopper reads it in a subtitle: "Diagnose problems from a photo".
QString featureAsCallToAction(const Feature& feature) {
    if (!feature.isClause || !feature.isEnglish)
        return capitalized(feature.text);
    // Turns the third person into the imperative by taking off one "s": "diagnoses" becomes
    // "diagnose". Words of three letters or fewer, such as "has", and words in "ss" are left
    // alone. The first word is there to be read because a clause feature is never empty.
    QStringList words = feature.text.split(QLatin1Char(' '));
    if (words.front().size() > 3 && words.front().endsWith(QLatin1Char('s')) &&
        !words.front().endsWith(QLatin1String("ss")))
        words.front().chop(1);
    return capitalized(words.join(QLatin1Char(' ')));
}

// The feature as something the product does: "Diagnoses problems from a photo", "Comes with live
// transcripts".
QString featureAsDoing(const Feature& feature) {
    // A German thing is given as it stands, since the English "Comes with" would not fit in front
    // of it.
    return feature.isClause || !feature.isEnglish ? capitalized(feature.text)
                                                  : QStringLiteral("Comes with ") + feature.text;
}

// What the writer's message says about the idea: its words and form, what it does and for whom, what the
// rivals charge and how much the reviews said. The brief and the charter are written from it, so two
// ideas get two plans.
struct Idea {
    QString goal;
    QString category;
    WrittenRival leader;
    QStringList words;
    QStringList keywords;
    Feature feature;
    QString audience;
    bool offline = false;
    std::optional<PricedRival> cheapestPaid;
    qint64 reviews = 0;

    QString name(int variant = 0) const { return productNameOf(words, variant); }
    // The first two product words, the same pair that makes the first search phrase. An idea
    // without product words falls back on the category in coreOrCategory, so sentences built on
    // that one have a noun.
    QString core() const { return words.mid(0, 2).join(QLatin1Char(' ')); }
    QString coreOrCategory() const { return core().isEmpty() ? category.toLower() : core(); }
    // Whether what it does costs to run: pictures or speech to understand, data to keep in step.
    bool isHeavy() const {
        return holdsAnyOf(feature.text + u' ' + words.join(u' '),
                          {"photo", "foto", "camera", "scan", "diagnos", "image", "transcri", "speech",
                           "voice", "live", "video", "sync"});
    }
    // A monthly price needs both: no rival that charges, and a feature that costs something to
    // run. Against a paid rival the product is sold once, heavy or not.
    bool isSubscription() const { return !cheapestPaid && isHeavy(); }
    double unitPrice() const {
        // Goes just under the whole dollars of the cheapest paid rival: 4.99 gives 4 - 0.01 = 3.99
        // and 5.00 gives 4.99. The floor of 0.99 holds for cheap ones, so against a rival at 0.99
        // the price is equal, not lower; charterOf words its basis for both cases.
        if (cheapestPaid)
            return std::max(0.99, std::floor(cheapestPaid->price) - 0.01);
        return isSubscription() ? 3.99 : 2.99;
    }
    // Each part is added when the idea's own words call for it, so "live transcripts" brings in
    // the speech part. The stems are close to those of isHeavy but not the same; a new kind of
    // costly feature has to be added in both.
    QString techStack() const {
        QStringList parts{QStringLiteral("Native UI")};
        const QString said = feature.text + u' ' + words.join(u' ');
        if (holdsAnyOf(said, {"photo", "foto", "camera", "scan", "diagnos", "image"}))
            parts << QStringLiteral("on-device image model");
        if (holdsAnyOf(said, {"transcri", "speech", "voice", "podcast", "audio"}))
            parts << QStringLiteral("streaming speech-to-text");
        if (holdsAnyOf(said, {"sync", "share", "family", "team", "roommate", "friend", "freund"}))
            parts << QStringLiteral("CloudKit sync");
        parts << (offline ? QStringLiteral("on-device database") : QStringLiteral("local database"));
        return parts.join(QStringLiteral(", "));
    }
    // Has two items at least and four at most. The number is used too: charterOf adds one week for
    // each item.
    QStringList scope() const {
        QStringList items{capitalized(coreOrCategory())};
        if (!feature.text.isEmpty())
            items << featureAsDoing(feature);
        items << (offline ? QStringLiteral("Works with no connection")
                          : QStringLiteral("Home-screen widget"));
        if (!audience.isEmpty())
            items << QStringLiteral("Made for %1").arg(audience);
        return items;
    }
    // A subtitle of whole words within the store's 30 characters that says what the product does.
    QString subtitle() const {
        // Tried from the most telling to the plainest, and the first that fits is used. The goal
        // is always among them, so there is a front to shorten when none fits. "Diagnose problems
        // from a photo" is exactly 30 characters and passes, while "Diagnoses" would make it 31.
        QStringList candidates;
        if (!feature.text.isEmpty()) {
            if (!feature.isClause && !audience.isEmpty())
                candidates << capitalized(feature.text) + QStringLiteral(" for ") + audience;
            candidates << featureAsCallToAction(feature);
        }
        candidates << goal << goal.section(QLatin1Char(','), 0, 0);
        for (const QString& candidate : candidates)
            if (candidate.size() <= 30)
                return candidate;
        return wholeWordsWithin(candidates.front(), 30);
    }
    QString hook() const {
        if (feature.text.isEmpty())
            return offline ? QStringLiteral("Works offline, no account") : goal;
        // An English clause follows "that", an English thing follows "with", and a German feature
        // stands by itself. For a plant care idea that works offline this gives "The plant care
        // app that diagnoses problems from a photo, offline".
        const QString hook = feature.isClause && feature.isEnglish
                                 ? QStringLiteral("The %1 app that %2").arg(coreOrCategory(), feature.text)
                             : feature.isEnglish
                                 ? QStringLiteral("The %1 with %2").arg(coreOrCategory(), feature.text)
                                 : capitalized(feature.text);
        return offline ? hook + QStringLiteral(", offline") : hook;
    }
};

Idea ideaOf(const QString& message, const QString& goal, const QString& category, const WrittenRival& leader,
            qint64 reviews) {
    const QString asked = quotedRequest(message);
    const QString request = readableRequest(asked);
    // Words and keywords come from the readable request, the feature from the one as written:
    // readableRequest turns a Chinese text into a bare row of words, in which no clause could be
    // found.
    Idea idea{goal,
              category,
              leader,
              productWordsOf(request),
              searchKeywordsOf(request),
              featureOf(asked),
              QString(),
              false,
              std::nullopt,
              reviews};
    // Can only be set now, as audienceOf depends on the feature found above.
    idea.audience = audienceOf(asked, idea.feature);
    for (const auto& form : formConstraintsOf(request))
        idea.offline = idea.offline || form.second == u"offline";
    // Free rivals are skipped, so the value stays unset when nobody charges, and that absence
    // selects the free pricing models. The strict comparison keeps the first of two equally cheap
    // rivals.
    for (const PricedRival& rival : pricedRivals(message))
        if (rival.price > 0 && (!idea.cheapestPaid || rival.price < idea.cheapestPaid->price))
            idea.cheapestPaid = rival;
    return idea;
}

// What the evidence says most and best: the pain users raise most, and what they praise in the leaders.
struct Findings {
    // Both point into the vector of clusters that reportWriterAnswer holds and may be null. They
    // are valid only as long as that vector is alive and unchanged.
    const WrittenCluster* pain = nullptr;
    const WrittenCluster* praise = nullptr;
};

// A differentiator that answers the pain in words that fit it: a crash is outlasted, ads kept away, a
// wish added, anything else fixed.
QString answerTo(const WrittenCluster& pain, const WrittenRival& leader) {
    // The first test that fits decides, so the order matters: "crash during sync" is answered as a
    // crash, not as a sync problem.
    const QString term = pain.term;
    const QStringList words = term.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto says = [&](std::initializer_list<const char*> stems) { return holdsAnyOf(term, stems); };
    if (says({"crash"}))
        return QStringLiteral("Stays stable where %1 crashes").arg(leader.name);
    // Compared as whole words, because the letters "ad" also occur in words like "loading" or
    // "download".
    if (words.contains(u"ad"_qs) || words.contains(u"ads"_qs))
        return QStringLiteral("Keeps ads out of the way");
    if (says({"price", "subscription", "expensive", "paywall"}))
        return QStringLiteral("Charges once instead of a rising subscription");
    if (says({"sync"}))
        return QStringLiteral("Syncs without losing data");
    if (says({"login", "log in", "password", "account"}))
        return QStringLiteral("Works without an account");
    if (says({"battery"}))
        return QStringLiteral("Stays light on the battery");
    // Comes after the topic tests, so a wish that concerns the price or syncing still gets the
    // sentence for that topic.
    if (pain.quadrant == u"Hidden Gem")
        return QStringLiteral("Adds %1").arg(term);
    return QStringLiteral("Fixes the %1 problems %2 users report").arg(term, leader.name);
}

// Listed by weight: the idea's own feature, then the answer to the pain, then what to keep. The
// fallback makes sure the list is never empty, and playsOf relies on that when it takes the front.
QStringList differentiatorsOf(const Idea& idea, const Findings& found) {
    QStringList differentiators;
    if (!idea.feature.text.isEmpty())
        differentiators << featureAsDoing(idea.feature);
    if (found.pain)
        differentiators << answerTo(*found.pain, idea.leader);
    if (found.praise)
        differentiators
            << QStringLiteral("Keeps the %1 users praise in %2").arg(found.praise->term, idea.leader.name);
    if (differentiators.isEmpty())
        differentiators << QStringLiteral("One clear core flow");
    return differentiators;
}

// How many of the buyers come from the rivals: more when their users complain more.
int switcherShare(const Findings& found) {
    // Takes the percent sign off: a mention of "21%" gives 30 + 21 = 51. Without a pain the sum is
    // 30 and is raised to 35; a mention of 60% would give 90 and is held at 70.
    const int mentioned = found.pain ? QStringView(found.pain->mention).chopped(1).toInt() : 0;
    return std::clamp(30 + mentioned, 35, 70);
}

QJsonArray segmentsOf(const Idea& idea, const Findings& found) {
    const auto& paid = idea.cheapestPaid;
    const QString switchers =
        paid ? QStringLiteral("They already pay %1 %2.").arg(paid->name, usd(paid->price))
             : QStringLiteral("They use %1 for free and hit its limits.").arg(idea.leader.name);
    // One sentence for each form of the feature, as the grammar differs: a clause follows "that",
    // a thing follows the verb, and German text is quoted.
    const QString wanting =
        idea.feature.text.isEmpty() ? QStringLiteral("They spread the word.")
        : !idea.feature.isEnglish   ? QStringLiteral("They look for \u201c%1\u201d.").arg(idea.feature.text)
        : idea.feature.isClause     ? QStringLiteral("They want an app that %1.").arg(idea.feature.text)
                                    : QStringLiteral("They want %1.").arg(idea.feature.text);
    // The second segment gets the remainder, so the two shares always add up to 100; the limits of
    // switcherShare leave it between 30 and 65.
    const int share = switcherShare(found);
    return QJsonArray{
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Switchers")},
                    {QStringLiteral("share"), share},
                    {QStringLiteral("detail"), switchers}},
        QJsonObject{{QStringLiteral("name"), idea.audience.isEmpty()
                                                 ? QStringLiteral("New to %1").arg(idea.coreOrCategory())
                                                 : capitalized(idea.audience)},
                    {QStringLiteral("share"), 100 - share},
                    {QStringLiteral("detail"), wanting}}};
}

QJsonArray playsOf(const Idea& idea, const Findings& found, const QStringList& differentiators) {
    // The forum play speaks about the topic users complain of, or about the product's core words
    // when the message has no clusters.
    const QString about = found.pain ? found.pain->term : idea.coreOrCategory();
    const QString showing = idea.feature.text.isEmpty() ? QString()
                            : !idea.feature.isEnglish
                                ? QStringLiteral(" with a short clip: \u201c%1\u201d").arg(idea.feature.text)
                            : idea.feature.isClause
                                ? QStringLiteral(" with a short clip of how it %1").arg(idea.feature.text)
                                : QStringLiteral(" with a short clip of its %1").arg(idea.feature.text);
    // Quotes the phrase and the head word at most. searchKeywordsOf never returns an empty list,
    // so the sentence about ranking always has something to rank for.
    QStringList quoted;
    for (const QString& keyword : idea.keywords.mid(0, 2))
        quoted << QStringLiteral("\u201c%1\u201d").arg(keyword);
    return QJsonArray{
        QJsonObject{
            {QStringLiteral("channel"), idea.audience.isEmpty()
                                            ? capitalized(idea.coreOrCategory()) + QStringLiteral(" forums")
                                            : QStringLiteral("Communities of %1").arg(idea.audience)},
            {QStringLiteral("tactic"), QStringLiteral("Answer questions about %1%2").arg(about, showing)}},
        QJsonObject{
            {QStringLiteral("channel"), QStringLiteral("App Store search")},
            {QStringLiteral("tactic"), QStringLiteral("Rank for %1 with a subtitle that says what it does")
                                           .arg(quoted.join(QStringLiteral(" and ")))}},
        QJsonObject{{QStringLiteral("channel"), QStringLiteral("Switch guide")},
                    {QStringLiteral("tactic"),
                     QStringLiteral("A page for %1 users: \u201c%2\u201d")
                         .arg(idea.leader.name,
                              found.pain ? answerTo(*found.pain, idea.leader) : differentiators.front())}}};
}

QJsonObject charterOf(const Idea& idea, const Findings& found, const QStringList& differentiators) {
    const QString name = idea.name();
    const auto& paid = idea.cheapestPaid;
    const double unitPrice = idea.unitPrice();
    // Keeps 85 percent of the price, rounded to whole cents: 2.99 * 85 = 254.15, rounded to 254,
    // gives 2.54.
    const double net = std::round(unitPrice * 85.0) / 100.0;
    // Scales the forecast with the amount of review evidence in whole numbers: 527 reviews give
    // 300 + 263 = 563 downloads, and the baseline tier below triples that to 1689. With no reviews
    // the figure is 300.
    const qint64 conservativeDownloads = 300 + idea.reviews / 2;
    // Decided by the same two questions as formAndPricing in reportWriterAnswer, a paid rival
    // first and then a subscription. A new model must be added in both places, or brief and
    // charter would disagree.
    const QString pricingModel = paid ? QStringLiteral("One-time purchase")
                                 : idea.isSubscription()
                                     ? QStringLiteral("Free trial, then a monthly subscription")
                                     : QStringLiteral("Free with a one-time Pro unlock");
    // The first wording is for a price truly below the rival's. At the floor of 0.99 the price can
    // equal the rival's, and then the second applies.
    const QString basis =
        paid ? QString::fromLatin1(unitPrice < paid->price ? "Priced under %1, the cheapest paid rival"
                                                           : "Priced as low as %1, the cheapest paid rival")
                   .arg(paid->name)
        : idea.isSubscription()
            ? QStringLiteral("Every rival is free, but %1 costs to run: a small monthly price")
                  .arg(idea.feature.text.isEmpty() ? idea.coreOrCategory() : idea.feature.text)
            : QStringLiteral("Every rival is free: a Pro unlock, not a price tag");
    // The timeline is four weeks, one more for each scope item and three for a heavy feature: four
    // items and a photo feature make 4 + 4 + 3 = 11 weeks.
    return QJsonObject{
        {QStringLiteral("naming"),
         QJsonObject{{QStringLiteral("name"), name},
                     {QStringLiteral("alternates"), textArray({idea.name(1)})},
                     {QStringLiteral("genre"), idea.category},
                     {QStringLiteral("pitch"),
                      QStringLiteral("%1, without what %2 gets wrong.").arg(idea.goal, idea.leader.name)},
                     {QStringLiteral("timeline"),
                      QStringLiteral("%1 weeks").arg(4 + idea.scope().size() + (idea.isHeavy() ? 3 : 0))},
                     {QStringLiteral("techStack"), idea.techStack()}}},
        {QStringLiteral("revenue"),
         QJsonObject{{QStringLiteral("pricingModel"), pricingModel},
                     {QStringLiteral("unitPriceUSD"), unitPrice},
                     {QStringLiteral("netUnitRevenueUSD"), net},
                     {QStringLiteral("tiers"),
                      QJsonArray{QJsonObject{{QStringLiteral("level"), QStringLiteral("conservative")},
                                             {QStringLiteral("monthlyDownloads"), conservativeDownloads},
                                             {QStringLiteral("conversionPercent"), paid ? 3 : 2}},
                                 QJsonObject{{QStringLiteral("level"), QStringLiteral("baseline")},
                                             {QStringLiteral("monthlyDownloads"), conservativeDownloads * 3},
                                             {QStringLiteral("conversionPercent"), paid ? 5 : 4}}}},
                     {QStringLiteral("basis"), basis}}},
        {QStringLiteral("roadmap"),
         QJsonArray{QJsonObject{{QStringLiteral("version"), QStringLiteral("v1.0")},
                                {QStringLiteral("title"), QStringLiteral("Sharp MVP")},
                                {QStringLiteral("badge"), QStringLiteral("MVP")},
                                {QStringLiteral("items"), textArray(differentiators)}}}},
        {QStringLiteral("segments"), segmentsOf(idea, found)},
        {QStringLiteral("plays"), playsOf(idea, found, differentiators)},
        {QStringLiteral("aso"), QJsonObject{{QStringLiteral("title"), name},
                                            {QStringLiteral("subtitle"), idea.subtitle()},
                                            {QStringLiteral("hook"), idea.hook()}}}};
}

// A report built only from the evidence the message gives: its rivals, its review count and its topic
// clusters, each assertion citing the line it rests on.
QString reportWriterAnswer(const LlmPrompt& prompt) {
    const QString message = prompt.lastUserText();
    const QString goal = goalSummaryOf(quotedRequest(message));
    std::vector<WrittenRival> rivals = writtenRivals(message);
    // Gives the references below something to bind to and the sentences a name to use when the
    // message lists no rivals. The vector must not grow after this, as leader and runnerUp refer
    // to its elements.
    if (rivals.empty())
        rivals.push_back({QStringLiteral("the leading apps"), QString(), QStringLiteral("\u2014")});
    const WrittenRival& leader = rivals.front();
    // With a single rival both references name the same one.
    const WrittenRival& runnerUp = rivals.size() > 1 ? rivals[1] : leader;
    const QString category = leader.category.isEmpty() ? QStringLiteral("Productivity") : leader.category;
    static const QRegularExpression reviewLine(
        QStringLiteral("Review evidence: (\\d+) reviews across (\\d+) rivals"));
    // Without the review line both counts read as zero and the report is still written in full.
    const auto reviewMatch = reviewLine.match(message);
    const QString reviews = reviewMatch.hasMatch() ? reviewMatch.captured(1) : QStringLiteral("0");
    const qint64 reviewedRivals = reviewMatch.hasMatch() ? reviewMatch.captured(2).toLongLong() : 0;
    // Must stay alive and unchanged to the end of the function, because `found` keeps pointers
    // into it that the charter still follows.
    const std::vector<WrittenCluster> clusters = writtenClusters(message);
    Findings found;
    // The pain is picked first so that the praise can exclude it. In the other order a lone
    // cluster would be reported as praise and the pain would be lost.
    found.pain = clusterIn(clusters, QStringLiteral("Pain Point"));
    found.praise = clusterIn(clusters, QStringLiteral("Moat"), found.pain);
    const WrittenCluster* pain = found.pain;
    const WrittenCluster* praise = found.praise;

    QStringList leaders;
    for (std::size_t i = 0; i < std::min<std::size_t>(rivals.size(), 3); ++i)
        leaders << QStringLiteral("%1 (%2)").arg(rivals[i].name, rivals[i].rating);
    // The clusters' lines are cited word for word and the last assertion quotes the review counts,
    // so the figures can be found again in the gathered text by a check like citesGathered. With
    // no clusters the P2 assertion is the only one, and the list is never empty.
    QJsonArray assertions;
    QString reviewBody =
        QStringLiteral("%1 reviews of %2 rivals were mined on the device.").arg(reviews).arg(reviewedRivals);
    if (pain) {
        assertions.append(assertion(
            "P0", QStringLiteral("Fix what rival users raise most: \u201c%1\u201d.").arg(pain->term),
            pain->line, pain->rivals));
        reviewBody += QStringLiteral(" Most raised: %1 (%2 of reviews).").arg(pain->term, pain->mention);
    }
    if (praise) {
        assertions.append(assertion(
            "P1", QStringLiteral("Keep what users praise in the leaders: \u201c%1\u201d.").arg(praise->term),
            praise->line, praise->rivals));
        reviewBody += QStringLiteral(" Most praised: %1 (%2).").arg(praise->term, praise->mention);
    }
    assertions.append(assertion(
        "P2", QStringLiteral("%1 and %2 set the bar in %3.").arg(leader.name, runnerUp.name, category),
        QStringLiteral("%1 reviews across %2 rivals").arg(reviews).arg(reviewedRivals), reviewedRivals));

    const Idea idea = ideaOf(message, goal, category, leader, reviews.toLongLong());
    const QStringList differentiators = differentiatorsOf(idea, found);
    // Goes into the middle of a sentence, after "that", hence the small first letter: "Keeps ads
    // out of the way" becomes "keeps ads out of the way". Both sources give a non-empty text, so
    // there is a first character to change.
    QString wedge = pain ? answerTo(*pain, leader) : QStringLiteral("does the core job well");
    wedge[0] = wedge[0].toLower();
    QStringList notDoing{QStringLiteral("Social feed")};
    notDoing
        << (idea.offline
                ? QStringLiteral("Cloud accounts and sync")
                : QStringLiteral("Everything %1 does besides %2").arg(leader.name, idea.coreOrCategory()));
    // Uses the same unit price as the charter and the same order of cases, so the brief's line and
    // the charter's revenue block tell one story.
    const QString formAndPricing =
        (idea.offline ? QStringLiteral("Offline iPhone app, ") : QStringLiteral("iPhone app, ")) +
        (idea.cheapestPaid ? usd(idea.unitPrice()) + QStringLiteral(" once")
         : idea.isSubscription()
             ? QStringLiteral("free to try, then ") + usd(idea.unitPrice()) + QStringLiteral(" a month")
             : QStringLiteral("free with a ") + usd(idea.unitPrice()) + QStringLiteral(" Pro unlock"));
    const QString firstMetric =
        QStringLiteral("Weekly %1 sessions per active user").arg(idea.coreOrCategory());
    // Built from JSON objects, so escaping is left to the library here; passing these texts
    // through jsonText as well would escape them twice.
    const QJsonObject report{
        {QStringLiteral("title"), QStringLiteral("MVP opportunity: ") + goal},
        {QStringLiteral("sections"),
         QJsonArray{section(QStringLiteral("Market"),
                            QStringLiteral("%1 rivals in %2; %3 lead.")
                                .arg(rivals.size())
                                .arg(category, leaders.join(QStringLiteral(", "))),
                            "local"),
                    section(QStringLiteral("What reviews say"), reviewBody, "ondevice"),
                    section(QStringLiteral("Opening"),
                            QStringLiteral(
                                "A focused %1 app for \u201c%2\u201d that %3, where %4 leaves users wanting.")
                                .arg(category.toLower(), goal, wedge, leader.name),
                            "ai")}},
        {QStringLiteral("assertions"), assertions},
        {QStringLiteral("productBrief"),
         QJsonObject{
             {QStringLiteral("concept"),
              QStringLiteral("%1, focused where %2 falls short.").arg(goal, leader.name)},
             {QStringLiteral("targetUser"),
              idea.audience.isEmpty()
                  ? QStringLiteral("People who tried %1 and left").arg(leader.name)
                  : QStringLiteral("%1 who tried %2 and left").arg(capitalized(idea.audience), leader.name)},
             {QStringLiteral("notDoing"), textArray(notDoing)},
             {QStringLiteral("differentiators"), textArray(differentiators)},
             {QStringLiteral("mvpScope"), textArray(idea.scope())},
             {QStringLiteral("formAndPricing"), formAndPricing},
             {QStringLiteral("firstMetric"), firstMetric}}},
        {QStringLiteral("charter"), charterOf(idea, found, differentiators)},
    };
    return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
}

bool isReportAuditor(const LlmPrompt& prompt) {
    return prompt.system.startsWith(
        QLatin1String("You are a skeptical research editor auditing someone else's report."));
}

// Whether the cited evidence is there in what was gathered: a rival, a topic or a figure of it.
bool citesGathered(const QString& evidence, const QString& gathered) {
    // Empty evidence cites nothing and is refused before the searches.
    if (evidence.trimmed().isEmpty())
        return false;
    // Single digits are ignored, since they turn up in almost any text. One figure of two digits
    // or more is enough, and it may be part of a longer number: "527 reviews across 10 rivals"
    // passes as soon as 527 occurs in the gathered text.
    static const QRegularExpression figure(QStringLiteral("\\d{2,}"));
    for (auto match = figure.globalMatch(evidence); match.hasNext();)
        if (gathered.contains(match.next().captured()))
            return true;
    // The reverse search, for evidence without a known figure: the topics are read from the
    // gathered cluster lines, and one of them named in the evidence is enough.
    static const QRegularExpression topic(QStringLiteral("^- (.+?) \\["),
                                          QRegularExpression::MultilineOption);
    for (auto match = topic.globalMatch(gathered); match.hasNext();)
        if (evidence.contains(match.next().captured(1)))
            return true;
    return false;
}

// Passes each listed assertion whose evidence is found in what the message gathered, and rejects one that
// cites nothing of it.
QString reportAuditorAnswer(const LlmPrompt& prompt) {
    // The evidence runs to the last quote of its line, so quotes inside the statement or the
    // evidence do not end the match early.
    static const QRegularExpression line(
        QStringLiteral("^- id=([^;]*); priority=[^;]*; sources=\\d+; statement=\"(.*)\"; evidence=\"(.*)\"$"),
        QRegularExpression::MultilineOption);
    const QString message = prompt.lastUserText();
    // Only the part before the list may count as gathered. With the list included, each assertion
    // would find its own evidence in its own line and nothing would be rejected.
    const QString gathered = message.left(message.indexOf(QStringLiteral("Assertions to audit:")));
    QStringList verdicts;
    for (auto match = line.globalMatch(message); match.hasNext();) {
        const auto found = match.next();
        // This one result sets the flag, the outcome and the note alike, so they always agree. The
        // challenge quotes the statement through gist, at most eight words of it.
        const bool supported = citesGathered(found.captured(3), gathered);
        verdicts << QStringLiteral("{\"assertionId\": %1, \"challenge\": %2, \"evidenceSupported\": %3, "
                                   "\"outcome\": %4, \"note\": %5}")
                        .arg(jsonText(found.captured(1)),
                             jsonText(QStringLiteral("Does the evidence really show: %1?")
                                          .arg(gist(found.captured(2)))),
                             supported ? QStringLiteral("true") : QStringLiteral("false"),
                             supported ? QStringLiteral("\"pass\"") : QStringLiteral("\"reject\""),
                             jsonText(supported ? QStringLiteral("Backed by the gathered evidence.")
                                                : QStringLiteral("Nothing gathered backs this.")));
    }
    return QStringLiteral("{\"verdicts\": [%1]}").arg(verdicts.join(QStringLiteral(", ")));
}

} // namespace

// Built once on the first call and kept until the program ends, so callers may hold on to the
// reference. The connection test needs an empty system text while the other rules need a certain
// opening of it, so it can never take a request from them; a new rule with a looser matcher
// belongs after the specific ones.
const std::vector<LlmPromptRule>& knownLlmPrompts() {
    static const std::vector<LlmPromptRule> rules{
        {QStringLiteral("connection test"), isConnectionTest,
         [](const LlmPrompt&) { return QStringLiteral("pong"); }},
        {QStringLiteral("research planner"), isPlannerPrompt, plannerAnswer},
        {QStringLiteral("category rescue"), isCategoryRescue, categoryRescueAnswer},
        {QStringLiteral("competitor fit judge"), isFitJudge, fitJudgeAnswer},
        {QStringLiteral("product type"), isProductTypePrompt, productTypeAnswer},
        {QStringLiteral("radar brief"), isRadarBrief, radarBriefAnswer},
        {QStringLiteral("radar clustering"), isRadarClustering, radarClusteringAnswer},
        {QStringLiteral("report writer"), isReportWriter, reportWriterAnswer},
        {QStringLiteral("report auditor"), isReportAuditor, reportAuditorAnswer},
    };
    return rules;
}

QString plausibleLlmAnswer(const LlmPrompt& prompt) {
    const QString topic = gist(prompt.lastUserText());
    // With no words to quote, the sentence is given without its opening, which would otherwise
    // hold an empty pair of quotation marks.
    if (topic.isEmpty())
        return QStringLiteral(
            "There is room for a small, focused app here: keep the first version simple and "
            "listen to what early reviews ask for.");
    return QStringLiteral("On “%1”: there is room for a small, focused app. Keep the first version simple, "
                          "price it plainly and listen to what early reviews ask for.")
        .arg(topic);
}

} // namespace tavlin::standins
