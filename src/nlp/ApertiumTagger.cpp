// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ApertiumTagger.h"

#include "core/ChildEnvironment.h"
#include "core/Clock.h"
#include "core/Log.h"

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#ifndef TAVLIN_APERTIUM_DIR
#define TAVLIN_APERTIUM_DIR "/usr/share/apertium"
#endif

namespace tavlin {
namespace {

// A pipeline that makes no progress for this long is taken for hung.
constexpr int stallMilliseconds = 20000;
// Between the pieces of one request: a blank the programs pass through untouched.
constexpr char pieceMark[] = "[|] ";
// Pieces read are remembered up to this many; then the memo starts again.
constexpr qsizetype memoLimit = 100000;

QString languageName(const QString& language) {
    if (language == u"fr")
        return QStringLiteral("French");
    if (language == u"es")
        return QStringLiteral("Spanish");
    if (language == u"pt")
        return QStringLiteral("Portuguese");
    return QStringLiteral("Italian");
}

bool isReserved(QChar c) {
    switch (c.unicode()) {
    case u'\\':
    case u'[':
    case u']':
    case u'^':
    case u'$':
    case u'/':
    case u'@':
    case u'<':
    case u'>':
    case u'{':
    case u'}':
    case u'*':
    case u'#':
    case u'+':
    case u'~':
        return true;
    default:
        return false;
    }
}

bool startsWithVowel(QStringView word) {
    if (word.isEmpty())
        return false;
    const QChar first = word.front().toLower();
    const QString base = QString(first).normalized(QString::NormalizationForm_D);
    return QStringView(u"aeiouyh").contains(base.front());
}

// The short words that French and Italian write with an apostrophe before a vowel ("l'appli", "dell'app").
// Cleaning turns the apostrophe into a space; it is put back so that the analyser reads the pair as written.
bool isElided(const QString& language, QStringView word) {
    static const QStringList french{u"l"_qs,      u"d"_qs,      u"j"_qs,      u"m"_qs,  u"n"_qs,
                                    u"s"_qs,      u"t"_qs,      u"c"_qs,      u"qu"_qs, u"jusqu"_qs,
                                    u"lorsqu"_qs, u"puisqu"_qs, u"aujourd"_qs};
    static const QStringList italian{u"l"_qs,    u"dell"_qs, u"all"_qs, u"nell"_qs,  u"dall"_qs,
                                     u"sull"_qs, u"un"_qs,   u"c"_qs,   u"m"_qs,     u"t"_qs,
                                     u"s"_qs,    u"v"_qs,    u"d"_qs,   u"quest"_qs, u"quell"_qs};
    const QStringList& list = language == u"fr" ? french : language == u"it" ? italian : QStringList();
    for (const QString& elided : list)
        if (word.compare(elided, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isElidedPronoun(QStringView word) {
    for (const QStringView pronoun : {u"c", u"j", u"m", u"t", u"s", u"qu"})
        if (word.compare(pronoun, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The piece with its elisions joined again; of the same length, so that offsets stay those of the piece.
QString joinElisions(const QString& language, const QString& piece) {
    if (language != u"fr" && language != u"it")
        return piece;
    QString joined = piece;
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (!joined[i].isLetter()) {
            if (joined[i] == u' ' && i > wordStart && i + 1 < joined.size() &&
                (wordStart == 0 || !joined[wordStart - 1].isLetter()) &&
                isElided(language, QStringView(joined).sliced(wordStart, i - wordStart)) &&
                startsWithVowel(QStringView(joined).sliced(i + 1)))
                joined[i] = u'\'';
            wordStart = i + 1;
        }
    }
    return joined;
}

void appendEscaped(QString& out, const QString& text) {
    for (const QChar c : text) {
        if (c == QChar(0))
            out.append(u' ');
        else {
            if (isReserved(c))
                out.append(u'\\');
            out.append(c);
        }
    }
}

// One lexical unit of the tagger's output: "^surface/lemma<tag><tag>+lemma<tag># queue$".
struct Unit {
    QString surface;
    QString lemma;
    QStringList tags; // of the first part
    bool unknown = false;
    bool endsWithDeterminer = false; // a contraction such as "del" (de+el) or "na" (em+a)
};

class StreamReader {
public:
    explicit StreamReader(const QString& text)
        : text_(text) {}

    // The units of every piece, in order.
    std::vector<std::vector<Unit>> read() {
        std::vector<std::vector<Unit>> pieces(1);
        while (at_ < text_.size()) {
            const QChar c = text_[at_];
            if (c == u'\\') {
                at_ += 2;
            } else if (c == u'^') {
                ++at_;
                pieces.back().push_back(unit());
            } else if (c == u'[') {
                skipPast(u']');
                pieces.emplace_back();
            } else {
                ++at_;
            }
        }
        return pieces;
    }

private:
    // Text up to one of the stop characters (not consumed), escapes undone.
    QString until(QStringView stops) {
        QString out;
        while (at_ < text_.size() && !stops.contains(text_[at_])) {
            if (text_[at_] == u'\\' && at_ + 1 < text_.size())
                ++at_;
            out.append(text_[at_++]);
        }
        return out;
    }

    void skipPast(QChar end) {
        while (at_ < text_.size() && text_[at_] != end)
            at_ += text_[at_] == u'\\' ? 2 : 1;
        ++at_;
    }

    Unit unit() {
        Unit result;
        result.surface = until(u"/$");
        if (at_ < text_.size() && text_[at_] == u'/')
            ++at_;
        if (at_ < text_.size() && (text_[at_] == u'*' || text_[at_] == u'@' || text_[at_] == u'#')) {
            result.unknown = true;
            ++at_;
        }
        result.lemma = until(u"<+#/$");
        while (at_ < text_.size() && text_[at_] == u'<') {
            ++at_;
            result.tags.append(until(u">$"));
            if (at_ < text_.size() && text_[at_] == u'>')
                ++at_;
        }
        // Further parts ("+le<det>") and other readings are not needed; a queue ("# à jour") ends the lemma.
        while (at_ < text_.size() && text_[at_] != u'$') {
            if (text_[at_] == u'#') {
                ++at_;
                result.lemma += until(u"<+/$");
            } else if (text_[at_] == u'+') {
                ++at_;
                until(u"<+/$");
                result.endsWithDeterminer = QStringView(text_).sliced(at_).startsWith(u"<det>");
            } else if (text_[at_] == u'\\') {
                at_ += 2;
            } else {
                ++at_;
            }
        }
        ++at_;
        return result;
    }

    const QString& text_;
    qsizetype at_ = 0;
};

bool endsWithAny(const QString& word, std::initializer_list<QStringView> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](QStringView e) { return word.endsWith(e); });
}

// Verbs that link or help more than they name a topic, though the analysers list some readings as lexical
// verbs ("está lenta", "ce serait").
bool isLinkingVerb(const QString& lemma) {
    static const QSet<QString> verbs{u"être"_qs,   u"avoir"_qs, u"ser"_qs,   u"estar"_qs,
                                     u"haber"_qs,  u"ter"_qs,   u"haver"_qs, u"ficar"_qs,
                                     u"essere"_qs, u"avere"_qs, u"stare"_qs};
    return verbs.contains(lemma);
}

// Verbs that say little on their own: they lead the verb after them ("ça fait planter", "je vais devoir la
// désinstaller", "il faut attendre") or carry a noun ("faire une sauvegarde"), and never name a topic.
bool isLightVerb(const QString& lemma) {
    static const QSet<QString> verbs{u"faire"_qs,   u"aller"_qs, u"pouvoir"_qs, u"vouloir"_qs, u"devoir"_qs,
                                     u"falloir"_qs, u"hacer"_qs, u"fazer"_qs,   u"fare"_qs};
    return verbs.contains(lemma);
}

QString lexicalClass(const Unit& unit) {
    // A word the analyser does not know is mostly a name or a borrowed noun ("bug", "login"); one in
    // "-ment" or "-mente" is an adverb.
    if (unit.unknown)
        return unit.surface.size() > 6 && endsWithAny(unit.surface.toLower(), {u"ment", u"mente"})
                   ? QStringLiteral("Adverb")
                   : QStringLiteral("Noun");
    const QString first = unit.tags.value(0);
    if (first == u"n" || first == u"np")
        return QStringLiteral("Noun");
    if (first == u"vblex")
        return isLinkingVerb(unit.lemma) || isLightVerb(unit.lemma) ? QStringLiteral("Auxiliary")
                                                                    : QStringLiteral("Verb");
    if (first == u"vbser" || first == u"vbhaver" || first == u"vbmod" || first == u"vaux")
        return QStringLiteral("Auxiliary");
    // Ordinals ("primera", "último") describe like adjectives, though some analysers file them as
    // determiners.
    if (first == u"adj" || unit.tags.contains(u"ord"_qs))
        return QStringLiteral("Adjective");
    if (first == u"adv" || first == u"preadv")
        return QStringLiteral("Adverb");
    if (first == u"det" || first == u"predet" || first == u"detnt")
        return QStringLiteral("Determiner");
    if (first == u"prn")
        return QStringLiteral("Pronoun");
    if (first == u"pr")
        return QStringLiteral("Preposition");
    if (first.startsWith(u"cnj"))
        return QStringLiteral("Conjunction");
    if (first == u"ij")
        return QStringLiteral("Interjection");
    if (first == u"num")
        return QStringLiteral("Number");
    if (first == u"sent")
        return QStringLiteral("SentenceTerminator");
    if (first == u"cm" || first == u"lpar" || first == u"rpar" || first == u"lquest" || first == u"guio" ||
        first == u"apos" || first == u"quot")
        return QStringLiteral("Punctuation");
    return QStringLiteral("OtherWord");
}

// An unknown plural stands for its singular ("bugs", "widgets", Spanish "fluviales"); "ads" would become too
// short to be a topic.
QString unknownLemma(const QString& language, const QString& written) {
    const QString lower = written.toLower();
    if (lower.size() <= 4 || !lower.endsWith(u's') || endsWithAny(lower, {u"ss", u"us", u"is"}) ||
        lower.contains(u' '))
        return written;
    if (language == u"es" && endsWithAny(lower, {u"les", u"res", u"nes", u"des"}))
        return written.chopped(2);
    if (language == u"pt" && lower.endsWith(u"ais"))
        return written.chopped(2) + u'l';
    return written.chopped(1);
}

QString singular(const QString& language, const QString& word) {
    return language != u"it" && word.endsWith(u's') ? word.chopped(1) : word;
}

// A feminine noun keeps its form where the analysers give the masculine ("chica", not "chico";
// "présidente", not "président").
QString nounLemma(const QString& language, const QString& written, const QString& lemma) {
    const QString one = singular(language, written.toLower());
    if (language == u"fr")
        return one == lemma + u'e' ? one : lemma;
    return lemma.endsWith(u'o') && one == lemma.chopped(1) + u'a' ? one : lemma;
}

// Lemmas the analysers leave in a short or inflected form: Spanish "primer", "hay"; Portuguese "há".
QString dictionaryForm(const QString& language, const QString& lemma) {
    static const QHash<QString, QString> spanish{
        {u"hay"_qs, u"haber"_qs}, {u"primer"_qs, u"primero"_qs}, {u"tercer"_qs, u"tercero"_qs}};
    static const QHash<QString, QString> portuguese{{u"há"_qs, u"haver"_qs}};
    const QHash<QString, QString>& forms = language == u"es" ? spanish : portuguese;
    return language == u"es" || language == u"pt" ? forms.value(lemma, lemma) : lemma;
}

// Readings the analysers get wrong for words reviewers use all the time: French "il faut" and "il faudrait"
// are "falloir", not "faillir"; lemmas left short or inflected take their dictionary form before the class
// is chosen ("hay" is "haber").
void correctReading(const QString& language, Unit& unit) {
    if (language == u"fr" && unit.lemma == u"faillir" &&
        (unit.surface.startsWith(u"fau", Qt::CaseInsensitive) ||
         unit.surface.startsWith(u"fall", Qt::CaseInsensitive)))
        unit.lemma = QStringLiteral("falloir");
    if (!unit.unknown && !unit.lemma.isEmpty())
        unit.lemma = dictionaryForm(language, unit.lemma);
}

// A French infinitive the analyser does not know ("me connecter", "peut synchroniser") after a pronoun or a
// helping verb.
bool isUnknownInfinitive(const QString& language, const Unit& unit, const std::vector<TaggedWord>& before) {
    return language == u"fr" && unit.unknown && unit.surface.size() > 4 &&
           unit.surface.endsWith(u"er", Qt::CaseInsensitive) && !before.empty() &&
           (before.back().lexicalClass == u"Pronoun" || before.back().lexicalClass == u"Auxiliary");
}

// Short forms reviewers type that the analysers do not know, with the class and lemma of what they stand
// for: "svp" (s'il vous plaît), "bcp" (beaucoup), "maj" (mise à jour), Spanish "porfa", Portuguese "vcs"
// (vocês), "pro" (para o) and "nao" written without its tilde, which negates as "não" does.
std::optional<std::pair<QString, QString>> typedForm(const QString& language, const QString& written) {
    struct Form {
        const char16_t* written;
        const char16_t* lemma;
        const char16_t* lexicalClass;
    };
    static const Form french[] = {{u"svp", u"svp", u"Interjection"},   {u"stp", u"stp", u"Interjection"},
                                  {u"bcp", u"beaucoup", u"Adverb"},    {u"mdr", u"mdr", u"Interjection"},
                                  {u"ptdr", u"ptdr", u"Interjection"}, {u"maj", u"mise à jour", u"Noun"}};
    static const Form spanish[] = {{u"porfa", u"porfa", u"Interjection"},
                                   {u"xfa", u"xfa", u"Interjection"},
                                   {u"tmb", u"también", u"Adverb"}};
    static const Form portuguese[] = {{u"vcs", u"vocês", u"Pronoun"},     {u"pro", u"para", u"Preposition"},
                                      {u"pros", u"para", u"Preposition"}, {u"tbm", u"também", u"Adverb"},
                                      {u"mto", u"muito", u"Adverb"},      {u"nao", u"não", u"Adverb"}};
    const auto find = [&](const auto& forms) -> std::optional<std::pair<QString, QString>> {
        for (const Form& form : forms)
            if (written.compare(QStringView(form.written), Qt::CaseInsensitive) == 0)
                return std::pair{QString::fromUtf16(form.lemma), QString::fromUtf16(form.lexicalClass)};
        return std::nullopt;
    };
    if (language == u"fr")
        return find(french);
    if (language == u"es")
        return find(spanish);
    if (language == u"pt")
        return find(portuguese);
    return std::nullopt;
}

// Nouns the Portuguese analyser knows only as verb forms ("o suporte", "falta suporte"); after a pronoun they
// stay verbs ("que eu suporte").
bool isMissingNoun(const QString& language, const QString& written) {
    static const QSet<QString> portuguese{u"suporte"_qs, u"cadastro"_qs, u"alerta"_qs};
    return language == u"pt" && portuguese.contains(written.toLower());
}

// A negation the analyser reads together with the adverb before it ("ya no", "même pas") negates as the
// negation alone.
std::optional<QString> trailingNegation(const QString& lemma) {
    const qsizetype space = lemma.lastIndexOf(u' ');
    if (space < 0)
        return std::nullopt;
    QString last = lemma.sliced(space + 1).toLower();
    if (last == u"no" || last == u"nunca" || last == u"não" || last == u"non" || last == u"pas" ||
        last == u"jamais")
        return last;
    return std::nullopt;
}

bool isPastParticiple(const Unit& unit) {
    return unit.tags.value(0) == u"vblex" && unit.tags.contains(u"pp"_qs);
}

// French negation surrounds the verb ("ne marche pas", "n'est plus fiable") or, spoken, follows it
// ("marche pas"). The negated word carries it as it reads in a phrase: "ne pas marcher", "plus fiable".
void attachFrenchNegations(std::vector<TaggedWord>& words) {
    // "pas du tout" negates as "pas" does.
    const auto lower = [&](size_t i) { return words[i].lemma.toLower().section(u' ', 0, 0); };
    const auto isParticle = [&](size_t i) {
        const QString w = lower(i);
        return w == u"pas" || w == u"plus" || w == u"jamais" || w == u"rien";
    };
    const auto negate = [&](size_t target, const QString& particle) {
        TaggedWord& word = words[target];
        const QString lemma = word.lemma.toLower();
        word.negated = word.lexicalClass == u"Verb" || particle == u"plus"
                           ? QStringLiteral("ne %1 %2").arg(particle, lemma)
                           : particle + u' ' + lemma;
    };
    const auto isContent = [&](size_t i) {
        const QString& c = words[i].lexicalClass;
        return c == u"Verb" || c == u"Adjective" || c == u"Noun";
    };
    std::vector<bool> used(words.size(), false);
    for (size_t i = 0; i < words.size(); ++i) {
        const QString w = lower(i);
        if (w != u"ne")
            continue;
        size_t particle = i + 1;
        while (particle < words.size() && particle <= i + 5 && !isParticle(particle))
            ++particle;
        if (particle >= words.size() || particle > i + 5)
            continue;
        used[particle] = true;
        std::optional<size_t> target;
        for (size_t k = i + 1; k < particle && !target; ++k)
            if (words[k].lexicalClass == u"Verb")
                target = k;
        for (size_t k = particle + 1; k < words.size() && k <= particle + 3 && !target; ++k)
            if (isContent(k))
                target = k;
        if (target)
            negate(*target, lower(particle));
    }
    // Spoken French drops the "ne": "marche pas", "ça marche plus", "je peux pas me connecter", "c'est pas
    // fiable", and a bare "pas de" before a noun ("pas de mode sombre"). "Plus" negates only after a verb and
    // where it compares nothing ("marche plus vite", "plus de thèmes" compare; "plus du tout" does not).
    const auto compares = [&](size_t i) {
        if (i + 1 >= words.size())
            return false;
        if (lower(i + 1) == u"de")
            return i + 2 >= words.size() || lower(i + 2) != u"tout";
        return words[i + 1].lexicalClass == u"Adjective" || words[i + 1].lexicalClass == u"Adverb" ||
               lower(i + 1) == u"que";
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const QString w = lower(i);
        if (used[i] || (w != u"pas" && w != u"jamais" && w != u"plus"))
            continue;
        if (w == u"plus") {
            if (words[i].lemma.compare(u"plus", Qt::CaseInsensitive) != 0)
                continue;
            if (i > 0 && words[i - 1].lexicalClass == u"Verb" && words[i - 1].negated.isEmpty() &&
                !compares(i))
                negate(i - 1, w);
            continue;
        }
        size_t before = i;
        while (before > 0 && words[before - 1].lexicalClass == u"Adverb")
            --before;
        if (before > 0 && words[before - 1].lexicalClass == u"Verb") {
            if (words[before - 1].negated.isEmpty())
                negate(before - 1, w);
            continue;
        }
        const bool leads = before == 0 || words[before - 1].lexicalClass == u"Auxiliary" ||
                           (i + 1 < words.size() && lower(i + 1) == u"de");
        if (!leads)
            continue;
        for (size_t k = i + 1; k < words.size() && k <= i + 3; ++k)
            if (isContent(k)) {
                if (words[k].negated.isEmpty())
                    negate(k, w);
                break;
            }
    }
}

struct Reading {
    QString lemma;
    QString lexicalClass;
};

// The lemma and class of a unit as the reviewer means it, given the words before it.
Reading readingOf(const QString& language, const Unit& unit, const QString& written,
                  const std::vector<TaggedWord>& before, bool afterDeterminer) {
    Reading reading{unit.unknown || unit.lemma.isEmpty() ? unknownLemma(language, written) : unit.lemma,
                    lexicalClass(unit)};
    if (isUnknownInfinitive(language, unit, before))
        reading = {written.toLower(), QStringLiteral("Verb")};
    if (const auto typed = unit.unknown ? typedForm(language, written) : std::nullopt)
        reading = {typed->first, typed->second};
    if (reading.lexicalClass == u"Adverb")
        reading.lemma = trailingNegation(reading.lemma).value_or(reading.lemma);
    if (unit.tags.value(0) == u"vblex" && isMissingNoun(language, written) &&
        (before.empty() || before.back().lexicalClass != u"Pronoun"))
        reading = {written.toLower(), QStringLiteral("Noun")};
    if (reading.lexicalClass == u"Noun" && !unit.unknown)
        reading.lemma = nounLemma(language, written, reading.lemma);
    // After an article a verb form names a thing: "la mise à jour" is the update, not "mettre à jour";
    // "la gira" is the tour.
    if (afterDeterminer && unit.tags.value(0) == u"vblex")
        reading = {isPastParticiple(unit) ? written : unknownLemma(language, written),
                   QStringLiteral("Noun")};
    // "Mise à jour" and "mises à jour" are the update, after an article or not.
    if (language == u"fr" && unit.lemma == u"mettre à jour" && isPastParticiple(unit) &&
        unit.tags.contains(u"f"_qs))
        reading = {QStringLiteral("mise à jour"), QStringLiteral("Noun")};
    // "Plus" reads as a noun only in "un plus"; before an adjective it grades it.
    if (language == u"fr" && reading.lemma == u"plus")
        reading.lexicalClass = QStringLiteral("Adverb");
    return reading;
}

std::vector<TaggedWord> wordsOf(const QString& language, const QString& piece, const QString& sent,
                                const std::vector<Unit>& units) {
    std::vector<TaggedWord> words;
    qsizetype cursor = 0;
    bool afterDeterminer = false;
    for (Unit unit : units) {
        correctReading(language, unit);
        if (const QString lexical = lexicalClass(unit);
            lexical == u"Punctuation" || lexical == u"SentenceTerminator")
            continue;
        const qsizetype at = unit.surface.isEmpty() ? -1 : sent.indexOf(unit.surface, cursor);
        QString written = unit.surface;
        if (at >= 0) {
            written = piece.sliced(at, unit.surface.size());
            cursor = at + unit.surface.size();
        }
        if (written.trimmed().isEmpty())
            continue;
        Reading reading = readingOf(language, unit, written, words, afterDeterminer);
        afterDeterminer = reading.lexicalClass == u"Determiner" || unit.endsWithDeterminer ||
                          (afterDeterminer && reading.lexicalClass == u"Adjective");
        // The analyser reads some elisions with their verb as one word ("c'est", "j'ai"); the pronoun is a
        // word of its own.
        if (const qsizetype apostrophe = unit.surface.indexOf(u'\'');
            apostrophe > 0 && written[apostrophe] == u' ' &&
            isElidedPronoun(QStringView(written).first(apostrophe))) {
            const QString pronoun = written.first(apostrophe);
            words.push_back({pronoun, pronoun, QStringLiteral("Pronoun"), {}});
            written = written.sliced(apostrophe + 1);
        }
        // "Mode" is the noun of "pas de mode sombre", which the analyser reads as the adjective "de mode".
        if (language == u"fr" && reading.lemma.compare(u"de mode", Qt::CaseInsensitive) == 0 &&
            written.size() == 7) {
            words.push_back({written.first(2), QStringLiteral("de"), QStringLiteral("Preposition"), {}});
            words.push_back({written.sliced(3), QStringLiteral("mode"), QStringLiteral("Noun"), {}});
            afterDeterminer = false;
            continue;
        }
        words.push_back({written, std::move(reading.lemma), std::move(reading.lexicalClass), {}});
    }
    if (language == u"fr")
        attachFrenchNegations(words);
    return words;
}

QString primaryLanguage(const QString& code) {
    return code.section(u'-', 0, 0).toLower();
}

ApertiumTagger::Files filesOf(const QString& language) {
    const QString base = QStringLiteral(TAVLIN_APERTIUM_DIR);
    const auto files = [&](const char* pair, const char* direction) {
        const QString stem = base + u'/' + QLatin1String(pair) + u'/' + QLatin1String(direction);
        return ApertiumTagger::Files{stem + u".automorf.bin"_qs, stem + u".prob"_qs};
    };
    if (language == u"fr")
        return files("apertium-fr-es", "fr-es");
    if (language == u"es")
        return files("apertium-eng-spa", "spa-eng");
    if (language == u"pt")
        return files("apertium-es-pt", "pt-es");
    return files("apertium-spa-ita", "ita-spa");
}

} // namespace

class ApertiumTagger::Pipeline {
public:
    ~Pipeline() {
        if (input_ >= 0)
            ::close(input_);
        if (output_ >= 0)
            ::close(output_);
        for (const pid_t child : children_) {
            ::kill(child, SIGTERM);
            ::waitpid(child, nullptr, 0);
        }
    }

    // The analyser reads from a socket of ours and writes to the tagger, which writes to a socket of ours.
    static std::unique_ptr<Pipeline> start(const Files& files, QString& error) {
        const QString analyser = QStandardPaths::findExecutable(QStringLiteral("lt-proc"));
        const QString tagger = QStandardPaths::findExecutable(QStringLiteral("apertium-tagger"));
        if (analyser.isEmpty() || tagger.isEmpty()) {
            error = QStringLiteral("lt-proc or apertium-tagger is not installed");
            return nullptr;
        }
        for (const QString& file : {files.analyser, files.model})
            if (!QFileInfo(file).isReadable()) {
                error = file + u" is missing"_qs;
                return nullptr;
            }
        int toAnalyser[2], fromTagger[2], between[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, toAnalyser) != 0)
            return failed(error);
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fromTagger) != 0) {
            closeAll({toAnalyser[0], toAnalyser[1]});
            return failed(error);
        }
        if (::pipe2(between, O_CLOEXEC) != 0) {
            closeAll({toAnalyser[0], toAnalyser[1], fromTagger[0], fromTagger[1]});
            return failed(error);
        }
        auto pipeline = std::unique_ptr<Pipeline>(new Pipeline);
        pipeline->input_ = toAnalyser[0];
        pipeline->output_ = fromTagger[0];
        const ChildEnvironment environment = ChildEnvironment::ofThisProcess();
        const bool started = pipeline->spawn(analyser, {"-w", "-z", files.analyser.toLocal8Bit()},
                                             environment, toAnalyser[1], between[1]) &&
                             pipeline->spawn(tagger, {"-g", "-p", "-z", files.model.toLocal8Bit()},
                                             environment, between[0], fromTagger[1]);
        closeAll({toAnalyser[1], fromTagger[1], between[0], between[1]});
        if (!started)
            return failed(error);
        ::fcntl(pipeline->input_, F_SETFL, ::fcntl(pipeline->input_, F_GETFL) | O_NONBLOCK);
        return pipeline;
    }

    // Sends the request, which must end with a null character, and returns what comes back up to the null
    // the tagger writes when it has read that far.
    std::optional<QByteArray> exchange(const QByteArray& request) {
        qsizetype written = 0;
        QByteArray answer;
        std::array<char, 65536> buffer{};
        while (true) {
            std::array<pollfd, 2> polled{};
            nfds_t count = 0;
            polled[count++] = {output_, POLLIN, 0};
            if (written < request.size())
                polled[count++] = {input_, POLLOUT, 0};
            const int ready = ::poll(polled.data(), count, stallMilliseconds);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return std::nullopt;
            if (count > 1 && (polled[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
                const ssize_t sent =
                    ::send(input_, request.constData() + written,
                           size_t(std::min<qsizetype>(request.size() - written, 65536)), MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EINTR)
                    return std::nullopt;
                written += std::max<ssize_t>(sent, 0);
            }
            if (polled[0].revents & (POLLIN | POLLERR | POLLHUP)) {
                const ssize_t got = ::read(output_, buffer.data(), buffer.size());
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return std::nullopt;
                const char* end = static_cast<const char*>(std::memchr(buffer.data(), '\0', size_t(got)));
                answer.append(buffer.data(), end ? end - buffer.data() : got);
                if (end)
                    return answer;
            }
        }
    }

private:
    Pipeline() = default;

    static std::unique_ptr<Pipeline> failed(QString& error) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }

    static void closeAll(std::initializer_list<int> fds) {
        for (const int fd : fds)
            ::close(fd);
    }

    bool spawn(const QString& program, std::vector<QByteArray> arguments, const ChildEnvironment& environment,
               int input, int output) {
        const QByteArray path = program.toLocal8Bit();
        std::vector<char*> argv{const_cast<char*>(path.constData())};
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int result =
            ::posix_spawn(&child, path.constData(), &actions, nullptr, argv.data(), environment.entries());
        posix_spawn_file_actions_destroy(&actions);
        if (result != 0) {
            errno = result;
            return false;
        }
        children_.push_back(child);
        return true;
    }

    int input_ = -1;
    int output_ = -1;
    std::vector<pid_t> children_;
};

ApertiumTagger::ApertiumTagger(QString language, Files files)
    : language_(std::move(language))
    , files_(std::move(files)) {}

ApertiumTagger::~ApertiumTagger() = default;

ApertiumTagger* ApertiumTagger::forLanguage(const QString& languageCode) {
    static std::array<ApertiumTagger, 4>* const taggers = new std::array<ApertiumTagger, 4>{
        ApertiumTagger(u"fr"_qs, filesOf(u"fr"_qs)), ApertiumTagger(u"es"_qs, filesOf(u"es"_qs)),
        ApertiumTagger(u"pt"_qs, filesOf(u"pt"_qs)), ApertiumTagger(u"it"_qs, filesOf(u"it"_qs))};
    QString language = primaryLanguage(languageCode);
    // Short Spanish reviews are often taken for Galician, which has no storefront of its own.
    if (language == u"gl")
        language = QStringLiteral("es");
    for (ApertiumTagger& tagger : *taggers)
        if (tagger.language_ == language)
            return &tagger;
    return nullptr;
}

void ApertiumTagger::fail(const QString& why) {
    pipeline_.reset();
    retryAt_ = Clock::shared().now().addSecs(retryPause.count());
    if (std::exchange(failing_, true))
        return;
    qCWarning(logNLP).noquote() << "✕ No" << languageName(language_) << "tagger:" << why << "-"
                                << languageName(language_) << "reviews are left unread until it answers";
}

bool ApertiumTagger::ensureStarted() {
    if (pipeline_)
        return true;
    if (retryAt_ && Clock::shared().now() < *retryAt_)
        return false;
    QString error;
    pipeline_ = Pipeline::start(files_, error);
    if (!pipeline_) {
        fail(error);
        return false;
    }
    retryAt_.reset();
    return true;
}

std::optional<std::vector<std::vector<TaggedWord>>> ApertiumTagger::tag(const QStringList& pieces) {
    std::vector<std::vector<TaggedWord>> words(size_t(pieces.size()));
    // The pieces not read before, each once.
    QStringList unread;
    {
        std::scoped_lock guard(memoMutex_);
        QSet<QString> asked;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (const auto found = memo_.constFind(pieces[i]); found != memo_.constEnd())
                words[size_t(i)] = *found;
            else if (!asked.contains(pieces[i])) {
                asked.insert(pieces[i]);
                unread.append(pieces[i]);
            }
        }
    }
    if (unread.isEmpty())
        return words;
    auto read = readPieces(unread);
    if (!read)
        return std::nullopt;
    QHash<QString, std::vector<TaggedWord>> fresh;
    fresh.reserve(unread.size());
    for (qsizetype i = 0; i < unread.size(); ++i)
        fresh.insert(unread[i], (*read)[size_t(i)]);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (const auto found = fresh.constFind(pieces[i]); found != fresh.constEnd())
            words[size_t(i)] = *found;
    std::scoped_lock guard(memoMutex_);
    if (memo_.size() + fresh.size() > memoLimit)
        memo_.clear();
    memo_.insert(fresh);
    return words;
}

std::optional<std::vector<std::vector<TaggedWord>>> ApertiumTagger::readPieces(const QStringList& pieces) {
    std::vector<QString> sent;
    sent.reserve(size_t(pieces.size()));
    // Each piece stands between two full stops, so that the tagger reads it the same in any company.
    QString request = QStringLiteral(". ");
    for (const QString& piece : pieces) {
        sent.push_back(joinElisions(language_, piece));
        if (sent.size() > 1)
            request.append(QLatin1String(pieceMark));
        appendEscaped(request, sent.back());
        request.append(QLatin1String(" ."));
    }
    QByteArray bytes = request.toUtf8();
    bytes.append('\0');
    std::optional<QByteArray> answer;
    {
        std::scoped_lock guard(mutex_);
        if (!ensureStarted())
            return std::nullopt;
        answer = pipeline_->exchange(bytes);
        if (!answer) {
            fail(QStringLiteral("the pipeline stopped answering"));
            return std::nullopt;
        }
        if (std::exchange(failing_, false))
            qCInfo(logNLP).noquote() << "✓" << languageName(language_) << "tagger answers again";
    }
    const QString text = QString::fromUtf8(*answer);
    std::vector<std::vector<Unit>> units = StreamReader(text).read();
    if (units.size() != size_t(pieces.size()))
        return std::nullopt;
    std::vector<std::vector<TaggedWord>> words;
    words.reserve(units.size());
    for (qsizetype i = 0; i < pieces.size(); ++i)
        words.push_back(wordsOf(language_, pieces[i], sent[size_t(i)], units[size_t(i)]));
    return words;
}

} // namespace tavlin
