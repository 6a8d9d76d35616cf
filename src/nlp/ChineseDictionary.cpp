// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ChineseDictionary.h"

#include "core/MappedFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavlin {

namespace {

// Answers how frequent a Chinese word is and which class it has, from a memory-mapped table or
// from a hash filled by parsing text lines. Loading tries the table first and parses the text only
// when the table fails its checks. Either way the dictionary ends up with a total frequency, for
// turning frequencies into probabilities, and a longest word length, for bounding lookups. Words
// inserted later go into the hash, which is searched before the table, so they override it while
// the mapped bytes stay as they are.
constexpr char magic[8] = {'T', 'A', 'V', 'L', 'Z', 'H', 'D', '1'};
constexpr qint64 headerSize = 24;
constexpr qint64 tagSize = 4;

} // namespace

// Layout (little-endian): "TAVLZHD1", the word count and the longest word as 32-bit integers, the sum of
// the frequencies as a double; the frequencies as doubles in word order, each word's class tag in 4 bytes,
// count + 1 offsets (32-bit) into the UTF-8 word blob that follows; words sorted by their bytes.
class ChineseDictionary::Table {
public:
    static std::shared_ptr<const Table> open(const QString& path) {
        std::shared_ptr<Table> table(new Table);
        table->file_ = MappedFile::open(path);
        if (!table->file_ || table->file_->size() < headerSize)
            return nullptr;
        const uchar* data = table->file_->data();
        const qint64 size = table->file_->size();
        // The header fields are read before the magic is compared; that needs only the size check
        // above, since nothing is looked up through them until all checks have passed.
        std::memcpy(&table->count_, data + 8, 4);
        std::memcpy(&table->longest_, data + 12, 4);
        std::memcpy(&table->total_, data + 16, 8);
        const qint64 count = table->count_;
        // Worked in 64 bits so that a huge count cannot wrap round and slip under the file size. A
        // count of 1000 gives 24 + 1000 * 12 + 1001 * 4 = 16028.
        const qint64 blobStart = headerSize + count * (8 + tagSize) + (count + 1) * 4;
        if (std::memcmp(data, magic, 8) != 0 || blobStart > size || !std::isfinite(table->total_) ||
            table->longest_ < 1 || table->longest_ > quint32(longestLookup))
            return nullptr;
        // The doubles come straight after the 24-byte header, at a multiple of 8, and the offsets
        // at a multiple of 4, so both arrays can be read in place.
        table->frequencies_ = reinterpret_cast<const double*>(data + headerSize);
        table->tags_ = reinterpret_cast<const char*>(data + headerSize + count * 8);
        table->offsets_ = reinterpret_cast<const quint32*>(data + headerSize + count * (8 + tagSize));
        table->blob_ = reinterpret_cast<const char*>(data + blobStart);
        // Offsets that never fall, together with the bound on the last one below, keep each word
        // that wordAt returns inside the blob.
        for (qint64 i = 0; i < count; ++i)
            if (table->offsets_[i] > table->offsets_[i + 1])
                return nullptr;
        if (table->offsets_[count] > size - blobStart)
            return nullptr;
        return table;
    }

    // Binary search by bytes, so it relies on the words being sorted in the same byte order that
    // compare uses. The range is half-open: an empty table ends the loop at once.
    std::optional<Entry> find(const QByteArray& utf8) const {
        const QByteArrayView key(utf8);
        quint32 low = 0;
        quint32 high = count_;
        while (low < high) {
            const quint32 middle = low + (high - low) / 2;
            const int order = wordAt(middle).compare(key);
            if (order == 0) {
                // A short tag is padded with zero bytes and cut at the first one; a tag that fills
                // all 4 bytes has no zero and is taken whole.
                const QByteArrayView tag(tags_ + qsizetype(middle) * tagSize, tagSize);
                const qsizetype end = tag.indexOf('\0');
                return Entry{frequencies_[middle], lexicalClass(end < 0 ? tag : tag.first(end))};
            }
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return std::nullopt;
    }

    double total() const { return total_; }
    qsizetype longest() const { return qsizetype(longest_); }

private:
    Table() = default;
    QByteArrayView wordAt(quint32 index) const {
        return {blob_ + offsets_[index], qsizetype(offsets_[index + 1] - offsets_[index])};
    }

    // Owns the bytes that the four pointers below point into, so it must live as long as they are
    // used.
    std::unique_ptr<MappedFile> file_;
    quint32 count_ = 0;
    quint32 longest_ = 1;
    double total_ = 0;
    const double* frequencies_ = nullptr;
    const char* tags_ = nullptr;
    const quint32* offsets_ = nullptr;
    const char* blob_ = nullptr;
};

ChineseDictionary ChineseDictionary::load(const QString& tablePath, const QString& textPath) {
    if (auto table = mapped(tablePath))
        return std::move(*table);
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromText(file.readAll());
}

std::optional<ChineseDictionary> ChineseDictionary::mapped(const QString& tablePath) {
    auto table = Table::open(tablePath);
    if (!table)
        return std::nullopt;
    ChineseDictionary dictionary;
    // Both values are read before the move below, which leaves `table` null.
    dictionary.total_ = table->total();
    dictionary.longest_ = table->longest();
    dictionary.table_ = std::move(table);
    return dictionary;
}

ChineseDictionary ChineseDictionary::fromText(const QByteArray& text) {
    ChineseDictionary dictionary;
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        const double frequency = fields[1].toDouble();
        // Written as a negation so that a NaN is dropped along with zero and negative frequencies;
        // the logarithm taken during segmentation needs a positive one.
        if (!(frequency > 0) || !std::isfinite(frequency))
            continue;
        const QString word = QString::fromUtf8(fields[0]);
        dictionary.words_.insert(word,
                                 {frequency, lexicalClass(fields.size() > 2 ? fields[2] : QByteArray())});
        dictionary.total_ += frequency;
        // Capped at 16 because longer words are not looked up, and a single long entry would
        // otherwise lengthen each search.
        dictionary.longest_ = std::max(dictionary.longest_, std::min(word.size(), longestLookup));
    }
    return dictionary;
}

std::optional<ChineseDictionary::Entry> ChineseDictionary::find(const QString& word) const {
    if (const auto own = words_.constFind(word); own != words_.constEnd())
        return *own;
    if (table_)
        return table_->find(word.toUtf8());
    return std::nullopt;
}

void ChineseDictionary::add(const QString& word, Entry entry) {
    total_ += entry.frequency;
    longest_ = std::max(longest_, std::min(word.size(), longestLookup));
    words_.insert(word, entry);
}

void ChineseDictionary::reclassify(const QString& word, const QString& lexicalClass) {
    // The changed entry is written to the hash even when it came from the table, where it then
    // hides the table's own. The total stays the same because the frequency does.
    if (auto known = find(word)) {
        known->lexicalClass = lexicalClass;
        words_.insert(word, *known);
    }
}

// The first letter decides, so "nrfg" is a noun like "n"; "vn" is the one longer tag told apart
// from its first letter.
QString ChineseDictionary::lexicalClass(QByteArrayView tag) {
    if (tag.isEmpty())
        return QStringLiteral("Noun");
    switch (tag[0]) {
    case 'n':
    case 't':
    case 's':
    case 'f':
    case 'g':
    case 'j':
        return QStringLiteral("Noun");
    case 'v':
        return tag == "vn" ? QStringLiteral("Noun") : QStringLiteral("Verb");
    case 'a':
    case 'b':
    case 'z':
        return QStringLiteral("Adjective");
    case 'd':
        return QStringLiteral("Adverb");
    case 'p':
        return QStringLiteral("Preposition");
    case 'c':
        return QStringLiteral("Conjunction");
    case 'u':
    case 'k':
    case 'h':
        return QStringLiteral("Particle");
    case 'r':
        return QStringLiteral("Pronoun");
    case 'm':
        return QStringLiteral("Number");
    case 'q':
        return QStringLiteral("Classifier");
    case 'e':
    case 'y':
    case 'o':
        return QStringLiteral("Interjection");
    case 'i':
    case 'l':
        return QStringLiteral("Idiom");
    default:
        return QStringLiteral("OtherWord");
    }
}

} // namespace tavlin
