// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/EnglishTagger.h"

#include "core/Log.h"
#include "nlp/WordBreaker.h"

#include <QFile>
#include <QHash>
#include <atomic>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_set>

#ifndef TAVLIN_WORDNET_DIR
// Gives each English word a class and a lemma, using fixed lists for function words and the
// WordNet files for the rest. A word is first analysed without context into a score and a lemma
// for each class, and that analysis is remembered per thread. The tagging loop then chooses a
// class by weighing those scores against the word before, and corrects a few phrases that scores
// alone get wrong. The WordNet data is loaded once, on the first lookup, and a missing file simply
// adds no words.
#define TAVLIN_WORDNET_DIR "/usr/share/wordnet"
#endif

namespace tavlin {
namespace {

// Function words by class. WordNet lists many of them as rare nouns ("a", "i", "it", "can", "may"), so these
// lists come first.
const std::unordered_map<std::string, QString>& closedClasses() {
    // Keys are lower case, which matches the lower-cased words that the tagging loop looks up.
    static const std::unordered_map<std::string, QString> table = [] {
        std::unordered_map<std::string, QString> map;
        const auto add = [&map](const char* words, const char* lexicalClass) {
            const QString name = QString::fromLatin1(lexicalClass);
            std::string_view rest(words);
            while (!rest.empty()) {
                // Words must be parted by exactly one space. Adjacent literals are joined with
                // nothing between them, so a piece that continues on the next line needs its own
                // trailing space.
                const size_t space = rest.find(' ');
                // emplace keeps the first entry, so a word put in two lists has the class of the
                // earlier one.
                map.emplace(std::string(rest.substr(0, space)), name);
                rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            }
        };
        add("a an the this that these those every each some any no all both either neither another such what "
            "whatever which whichever my your his her its our their whose much many few several enough",
            "Determiner");
        add("i me mine myself you yours yourself yourselves he him himself she hers herself it itself we us "
            "ours "
            "ourselves they them theirs themselves who whom whoever something anything nothing everything "
            "someone "
            "anyone everyone nobody somebody anybody everybody one ones",
            "Pronoun");
        add("about above across after against along amid among around as at before behind below beneath "
            "beside "
            "besides between beyond by despite down during except for from in inside into near of off on "
            "onto "
            "out outside over past per since through throughout till to toward towards under underneath "
            "unlike "
            "until up upon via with within without",
            "Preposition");
        add("and or but nor yet so because although though while whereas if unless whether than once lest",
            "Conjunction");
        add("be am is are was were been being have has had having do does did will would shall should can "
            "could "
            "may might must ought cannot don doesn didn isn aren wasn weren won wouldn couldn shouldn haven "
            "hasn "
            "hadn mustn ain gonna wanna gotta",
            "Verb");
        add("not n't t s ll re ve d m", "Particle");
        // Negations written without their apostrophe ("doesnt sync") read as "not".
        add("dont doesnt didnt cant isnt arent wasnt werent wont wouldnt couldnt shouldnt havent hasnt hadnt "
            "mustnt aint",
            "Particle");
        add("oh ohh wow hey hi hello ok okay yes yeah yep nope please lol omg ugh hmm wtf", "Interjection");
        add("two three four five six seven eight nine ten eleven twelve twenty thirty forty fifty hundred "
            "thousand "
            "million billion",
            "Number");
        add("very really too also just only even still already always never often sometimes usually again "
            "ever "
            "quite rather almost here there now then when where why how well soon maybe perhaps probably "
            "however "
            "therefore else instead otherwise",
            "Adverb");
        return map;
    }();
    return table;
}

// A function word that is not listed here is its own lemma. Absence carries meaning too: analyse
// takes a closed-class verb without an entry, other than "have" and "do", for a modal.
const std::unordered_map<std::string, std::string>& closedClassLemmas() {
    static const std::unordered_map<std::string, std::string> lemmas{
        {"am", "be"},       {"is", "be"},       {"are", "be"},       {"was", "be"},     {"were", "be"},
        {"been", "be"},     {"being", "be"},    {"has", "have"},     {"had", "have"},   {"having", "have"},
        {"does", "do"},     {"did", "do"},      {"gonna", "go"},     {"wanna", "want"}, {"gotta", "get"},
        {"ones", "one"},    {"dont", "not"},    {"doesnt", "not"},   {"didnt", "not"},  {"cant", "not"},
        {"isnt", "not"},    {"arent", "not"},   {"wasnt", "not"},    {"werent", "not"}, {"wont", "not"},
        {"wouldnt", "not"}, {"couldnt", "not"}, {"shouldnt", "not"}, {"havent", "not"}, {"hasnt", "not"},
        {"hadnt", "not"},   {"mustnt", "not"},  {"aint", "not"}};
    return lemmas;
}

// Words kept as written although WordNet would reduce them: "ads" to "ad", which is too short to be a topic,
// and plurals whose singular nobody writes ("data" to "datum", "media" to "medium").
bool keepsItsForm(const std::string& word) {
    static const std::unordered_set<std::string> words{
        "ads",       "data",    "media",    "news",      "criteria",    "lyrics",  "graphics",
        "analytics", "physics", "politics", "economics", "mathematics", "species", "series"};
    return words.contains(word);
}

// "be" stands here because it has no entry of its own among the lemmas, so analyse does not mark
// it as a form of "be"; its effect on a following adjective comes through this test.
bool isDegreeWord(const std::string& word) {
    return word == "be" || word == "very" || word == "so" || word == "too" || word == "really" ||
           word == "more" || word == "most" || word == "quite" || word == "extremely";
}

// One ending and what takes its place. An empty replacement also allows a doubled consonant to be
// undone, as in "stopped".
struct Suffix {
    const char* ending;
    const char* replacement;
};

// WordNet's detachment rules for regular inflections.
constexpr Suffix nounSuffixes[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                   {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// Order matters, because the first rule that yields a known verb wins. With "e" tried before
// nothing, "hoped" becomes "hope" and not "hop".
constexpr Suffix verbSuffixes[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                   {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
// Here the bare stem comes first: "nicer" tries "nic", which is unknown, and reaches "nice" by the
// third rule.
constexpr Suffix adjectiveSuffixes[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

// The word must be longer than the ending, so stripping never leaves an empty stem.
bool endsWith(const std::string& word, std::string_view ending) {
    return word.size() > ending.size() &&
           word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

// A doubled final consonant before -ed, -ing, -er or -est ("stopped", "bigger") is undone as a last resort.
std::string undoubled(const std::string& stem) {
    const size_t n = stem.size();
    // Vowels, "l" and "s" are left doubled, since many base forms end that way, such as "call",
    // "miss" and "agree".
    if (n >= 3 && stem[n - 1] == stem[n - 2] && !std::strchr("aeiouls", stem[n - 1]))
        return stem.substr(0, n - 1);
    return {};
}

// Used for words that have no score in any class, so there is no list to check the result against
// and only plain plurals are undone: "chatbots" becomes "chatbot", while endings in "ss", "us" and
// "is" stay.
std::string unknownNounLemma(const std::string& word) {
    if (keepsItsForm(word) || word.size() < 4)
        return word;
    // The length test leaves four-letter words to the next rule, so "pies" becomes "pie" and not
    // "py".
    if (endsWith(word, "ies") && word.size() > 4)
        return word.substr(0, word.size() - 3) + "y";
    if (endsWith(word, "s") && !endsWith(word, "ss") && !endsWith(word, "us") && !endsWith(word, "is"))
        return word.substr(0, word.size() - 1);
    return word;
}

QString className(int pos) {
    // Indexed by class number, so the order must match Pos, as must the file names in
    // dictionary(). The index is not checked; callers pass a class that has already been chosen.
    static const QString names[] = {QStringLiteral("Noun"), QStringLiteral("Verb"),
                                    QStringLiteral("Adjective"), QStringLiteral("Adverb")};
    return names[pos];
}

} // namespace

EnglishTagger::EnglishTagger(QString wordNetFolder)
    : folder_(std::move(wordNetFolder)) {
    // Numbers start at 1, so the memo's initial owner of 0 matches no tagger. A number is compared
    // rather than an address, because a new tagger may be created where an old one was destroyed.
    static std::atomic<std::uint64_t> made = 0;
    identity_ = ++made;
}

QString EnglishTagger::systemFolder() {
    return QStringLiteral(TAVLIN_WORDNET_DIR);
}

const EnglishTagger::Dictionary& EnglishTagger::dictionary() const {
    std::call_once(loading_, [this] {
        static const char* const names[] = {"noun", "verb", "adj", "adv"};
        for (int pos = 0; pos < posCount; ++pos) {
            // The member is handed over directly, since calling dictionary() from inside its own
            // call_once would not return.
            loadIndex(folder_ + QStringLiteral("/index.") + QLatin1String(names[pos]), Pos(pos), dictionary_);
            loadExceptions(folder_ + QLatin1Char('/') + QLatin1String(names[pos]) + QStringLiteral(".exc"),
                           Pos(pos), dictionary_);
        }
        if (dictionary_.index.empty())
            qCWarning(logNLP) << "No WordNet index in" << folder_ << "- English words are read as nouns";
    });
    return dictionary_;
}

// Reads one WordNet index file. Lines that begin with a space are its licence text, and entries
// with an underscore are phrases, which a lookup by single word cannot reach.
void EnglishTagger::loadIndex(const QString& path, Pos pos, Dictionary& into) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        if (line.isEmpty() || line[0] == ' ' || line.contains('_'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 4)
            continue;
        const qsizetype pointers = fields[3].toInt();
        // A variable number of pointer symbols follows field 3, then the sense count, then the
        // tagged count. With 3 pointers the symbols fill fields 4 to 6, so the tagged count is
        // field 8.
        const qsizetype tagged = 4 + pointers + 1;
        if (pointers < 0 || tagged >= fields.size())
            continue;
        // The tagged-sense count, plus a little for each sense so that untagged readings still count.
        const float weight = float(fields[tagged].toInt()) + 0.1f * float(fields[2].toInt()) + 0.01f;
        into.index[fields[0].toStdString()].weight[pos] = weight;
    }
}

// Irregular forms, with the inflected form first and its base after it ("mice mouse"). Further
// bases on the line are ignored, and of repeated forms the first is kept.
void EnglishTagger::loadExceptions(const QString& path, Pos pos, Dictionary& into) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() >= 2 && !fields[0].contains('_'))
            into.exceptions[pos].emplace(fields[0].toStdString(), fields[1].trimmed().toStdString());
    }
}

float EnglishTagger::weight(const std::string& lemma, Pos pos) const {
    const auto& index = dictionary().index;
    const auto found = index.find(lemma);
    return found == index.end() ? 0.f : found->second.weight[pos];
}

// The lemma of the word for each class it can have; empty where it has none.
std::array<std::string, EnglishTagger::posCount> EnglishTagger::lemmas(const std::string& word) const {
    std::array<std::string, posCount> result;
    // Tries the rules in order and returns the first base that the index lists for this class, or
    // an empty string. For "stopped" the forms "stoppe" and "stopp" are unknown, then undoubling
    // gives "stop".
    const auto detach = [&](Pos pos, const Suffix* begin, const Suffix* end) {
        for (const Suffix* rule = begin; rule != end; ++rule) {
            if (!endsWith(word, rule->ending))
                continue;
            const std::string stem = word.substr(0, word.size() - std::strlen(rule->ending));
            std::string base = stem + rule->replacement;
            // The plain base is tested before the undoubled one, so "added" becomes "add" and not
            // "ad".
            if (weight(base, pos) > 0)
                return base;
            if (std::string single = undoubled(stem);
                !single.empty() && !*rule->replacement && weight(single, pos) > 0)
                return single;
        }
        return std::string();
    };
    const auto& exceptions = dictionary().exceptions;
    for (int pos = 0; pos < posCount; ++pos) {
        // An irregular form is taken ahead of the index entry. If its base differs from the word,
        // preferBase leaves it alone, as that replaces only an empty lemma or the word itself.
        if (const auto found = exceptions[pos].find(word); found != exceptions[pos].end())
            result[pos] = found->second;
        else if (weight(word, Pos(pos)) > 0)
            result[pos] = word;
    }
    // An inflected form that WordNet also lists on its own ("years", "things") is usually the inflection of
    // the commoner base.
    const auto preferBase = [&](Pos pos, std::string base) {
        if (!base.empty() &&
            (result[pos].empty() || (result[pos] == word && weight(base, pos) >= weight(word, pos))))
            result[pos] = std::move(base);
    };
    preferBase(noun, detach(noun, std::begin(nounSuffixes), std::end(nounSuffixes)));
    preferBase(verb, detach(verb, std::begin(verbSuffixes), std::end(verbSuffixes)));
    preferBase(adjective, detach(adjective, std::begin(adjectiveSuffixes), std::end(adjectiveSuffixes)));
    return result;
}

// Everything about a word that does not depend on its neighbours, which is what allows the result
// to be remembered.
EnglishTagger::Analysis EnglishTagger::analyse(const std::string& word) const {
    Analysis result;
    result.isTo = word == "to";
    result.isDegreeWord = isDegreeWord(word);
    if (const auto found = closedClasses().find(word); found != closedClasses().end()) {
        const auto aux = closedClassLemmas().find(word);
        result.closedClass = found->second;
        // A closed-class word has one lemma whatever its class; it is kept in the noun slot, and
        // choose reads it from there. The scores are left unset because choose returns before it
        // looks at them.
        result.lemmas[noun] = QString::fromStdString(aux == closedClassLemmas().end() ? word : aux->second);
        result.isBeForm = aux != closedClassLemmas().end() && aux->second == "be";
        result.isDeterminer = found->second == u"Determiner";
        result.isPronoun = found->second == u"Pronoun";
        result.isModal =
            found->second == u"Verb" && aux == closedClassLemmas().end() && word != "have" && word != "do";
        return result;
    }
    const std::array<std::string, posCount> candidates = lemmas(word);
    for (int pos = 0; pos < posCount; ++pos) {
        if (candidates[pos].empty())
            continue;
        // The floor of 0.01 keeps a class possible when its lemma came from the exception list but
        // has no weight in the index.
        result.score[pos] = std::max(weight(candidates[pos], Pos(pos)), 0.01f);
        // The score still comes from the reduced form: "ads" can be weighed as "ad" while its
        // lemma stays "ads".
        result.lemmas[pos] = QString::fromStdString(keepsItsForm(word) ? word : candidates[pos]);
    }
    if (endsWith(word, "ly") && result.score[adverb] > 0)
        result.score[adverb] *= 4;
    result.unknownLemma = QString::fromStdString(unknownNounLemma(word));
    result.isPastParticiple = endsWith(word, "ed");
    // True only if the adjective reading is the word as written, so a form that was reduced to
    // some other adjective does not count.
    result.isParticipleAdjective =
        (endsWith(word, "ing") || result.isPastParticiple) && candidates[adjective] == word;
    // "Amazing" is as often an adjective as "amaze" is a verb: an even score goes to the adjective.
    if (result.isParticipleAdjective && endsWith(word, "ing"))
        result.score[adjective] *= 1.01f;
    return result;
}

// Words are analysed once per thread; the memo is dropped when it grows past what a large crawl needs.
const EnglishTagger::Analysis& EnglishTagger::analysis(const QString& lowerWord) const {
    constexpr qsizetype memoLimit = 200000;
    thread_local QHash<QString, Analysis> memo;
    thread_local std::uint64_t memoOwner = 0;
    // The memo is shared by all taggers used on a thread, so a change of tagger empties it;
    // otherwise one tagger could return lemmas from another's WordNet folder.
    if (memoOwner != identity_ || memo.size() > memoLimit) {
        memo.clear();
        memoOwner = identity_;
    }
    auto found = memo.find(lowerWord);
    if (found == memo.end())
        found = memo.insert(lowerWord, analyse(lowerWord.toStdString()));
    return *found;
}

// The class and lemma of a word given the word before it: after an article, a possessive or an adjective a
// noun is likely; after "to", a modal or a subject pronoun a verb is; after a form of "be" or a degree word,
// a participle such as "amazing" or "interested" is an adjective.
std::pair<QString, QString> EnglishTagger::choose(const Analysis& word, const Analysis* previous,
                                                  bool previousWasAdjective) {
    if (!word.closedClass.isEmpty())
        return {word.closedClass, word.lemmas[noun]};
    // A copy, because the boosts below belong to this one position while the analysis is shared by
    // each occurrence of the word.
    std::array<float, posCount> score = word.score;
    if (previous) {
        // A boost multiplies, so it can tip a choice but not create a class the word lacks. With
        // scores of noun 3 and verb 5, "the" lifts the noun to 12 and it wins; after "to" the verb
        // would have 20.
        if ((previous->isDeterminer || previousWasAdjective) && score[noun] > 0)
            score[noun] *= 4;
        if ((previous->isTo || previous->isModal || previous->isPronoun) && score[verb] > 0)
            score[verb] *= 4;
        // After "be" a past participle is mostly a passive verb ("is based"); after a degree word, or for
        // "-ing" ("is amazing"), an adjective.
        if ((previous->isDegreeWord && !previous->isBeForm) ||
            (previous->isBeForm && !(word.isPastParticiple && score[verb] > 0)))
            score[adjective] *= 4;
        // Decided outright and not by score, so a strong verb reading cannot win in "very
        // interested".
        if (previous->isDegreeWord && !previous->isBeForm && word.isParticipleAdjective)
            return {className(adjective), word.lemmas[adjective]};
    }
    int best = -1;
    for (int pos = 0; pos < posCount; ++pos)
        if (score[pos] > 0 && (best < 0 || score[pos] > score[best]))
            best = pos;
    if (best < 0)
        return {className(noun), word.unknownLemma};
    return {className(best), word.lemmas[best]};
}

std::vector<TaggedWord> EnglishTagger::tag(QStringView text) const {
    std::vector<TaggedWord> words;
    // A copy: the memo may move its entries when it grows.
    std::optional<Analysis> previous;
    bool previousWasAdjective = false;
    const std::vector<WordSpan> spans = wordSpans(text);
    for (size_t index = 0; index < spans.size(); ++index) {
        const WordSpan& span = spans[index];
        const QString written = text.sliced(span.start, span.length).toString();
        // `current` refers into the memo, so no other word may be analysed before the end of this
        // turn of the loop.
        const Analysis& current = analysis(written.toLower());
        auto [lexicalClass, lemma] = choose(current, previous ? &*previous : nullptr, previousWasAdjective);
        // What cleaning leaves of "there's" and "it's": the "s" is "is".
        if (!words.empty() && written.compare(u"s", Qt::CaseInsensitive) == 0 &&
            (previous->isPronoun || words.back().word.compare(u"there", Qt::CaseInsensitive) == 0 ||
             words.back().word.compare(u"here", Qt::CaseInsensitive) == 0)) {
            lexicalClass = QStringLiteral("Verb");
            lemma = QStringLiteral("be");
        }
        // "Like" likes after its subject ("I really like it") and compares elsewhere ("apps like this").
        if (lexicalClass == u"Verb" && previous && written.compare(u"like", Qt::CaseInsensitive) == 0 &&
            !(previous->isPronoun || previous->isTo || previous->isModal ||
              previous->closedClass == u"Verb" || previous->closedClass == u"Particle" ||
              previous->closedClass == u"Adverb"))
            lexicalClass = QStringLiteral("Preposition");
        // "No longer" negates what follows; on its own "longer" would be the adjective "long".
        if (!words.empty() && words.back().word.compare(u"no", Qt::CaseInsensitive) == 0 &&
            written.compare(u"longer", Qt::CaseInsensitive) == 0) {
            // Taken from the text itself, so the merged word keeps the spacing and capitals
            // between the start of "no" and the end of "longer".
            const QString both =
                text.sliced(spans[index - 1].start, span.start + span.length - spans[index - 1].start)
                    .toString();
            // Replaces the "no" already added, so this turn must not add a word of its own. The
            // last word is the previous span at this point, because a merged pair reads "no
            // longer" and no longer matches "no".
            words.back() = {both, QStringLiteral("no longer"), QStringLiteral("Adverb"), {}};
            previous = current;
            previousWasAdjective = false;
            continue;
        }
        // A present participle before a noun describes it: "an amazing app", "annoying ads".
        if (lexicalClass == u"Noun" && !words.empty() && words.back().lexicalClass == u"Verb" && previous &&
            previous->isParticipleAdjective && !previous->isPastParticiple) {
            words.back().lexicalClass = className(adjective);
            words.back().lemma = words.back().word.toLower();
        }
        // The lemma can be moved, but the class is copied because the next line still reads it.
        words.push_back({written, std::move(lemma), lexicalClass, {}});
        // Uses the class after the corrections above, so that the next word sees what was actually
        // stored.
        previousWasAdjective = lexicalClass == className(adjective);
        previous = current;
    }
    return words;
}

} // namespace tavlin
