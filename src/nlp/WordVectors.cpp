// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/WordVectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavlin {
namespace {

// Answers vector and nearest-word queries from one mapped file. The file holds a header, the
// vectors, a list of near words for each word, one bound per list, the word offsets and the word
// bytes. open works out where each part starts and checks the offsets and lists before it hands
// out an object. neighbours first tries the short stored list and compares against every vector
// when that list cannot settle the answer; both ways share similarity and nearerFirst, so they
// rank alike.
constexpr char magic[8] = {'T', 'A', 'V', 'L', 'V', 'E', 'C', '2'};
// The magic takes 8 bytes and the three counts 4 each; the last 4 bytes are not read here.
constexpr qint64 headerSize = 24;
constexpr quint32 largestDimension = 4096;
constexpr quint32 longestList = 1024;
constexpr quint32 vectorsPerRead = 4096;
// The set-up's similarities may differ from ours in the last bits; a list settles an answer only when its
// last word is clearly nearer than every word left out.
constexpr double settledMargin = 1e-9;
// Below the lowest cosine, -1, so a vector without a usable direction sorts after all the others.
constexpr double unrelated = -2;

double norm(std::span<const float> vector) {
    double sum = 0;
    for (const float value : vector)
        sum += double(value) * double(value);
    return std::sqrt(sum);
}

// Equal similarities fall back to the lower index, which makes the order total and the result
// repeatable.
bool nearerFirst(const std::pair<double, quint32>& a, const std::pair<double, quint32>& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
}

} // namespace

std::shared_ptr<const WordVectors> WordVectors::open(const QString& path) {
    std::shared_ptr<WordVectors> vectors(new WordVectors);
    vectors->file_ = MappedFile::open(path);
    if (!vectors->file_ || vectors->file_->size() < headerSize)
        return nullptr;
    const uchar* data = vectors->file_->data();
    const qint64 size = vectors->file_->size();
    quint32 count = 0;
    quint32 dimension = 0;
    quint32 listLength = 0;
    std::memcpy(&count, data + 8, 4);
    std::memcpy(&dimension, data + 12, 4);
    std::memcpy(&listLength, data + 16, 4);
    // With 1000 words, 300 dimensions and lists of 10, the lists start at 24 + 1,200,000 =
    // 1,200,024, the bounds at 1,240,024, the offsets at 1,248,024 and the word bytes at
    // 1,252,028.
    const qint64 listsStart = headerSize + qint64(count) * dimension * 4;
    const qint64 boundsStart = listsStart + qint64(count) * listLength * 4;
    const qint64 offsetsStart = boundsStart + qint64(count) * 8;
    const qint64 blobStart = offsetsStart + (qint64(count) + 1) * 4;
    // A list can name at most the other words, count - 1 of them. The max keeps an empty file from
    // wrapping around: with count 0 the limit is 0.
    if (std::memcmp(data, magic, 8) != 0 || dimension == 0 || dimension > largestDimension ||
        listLength > longestList || listLength > std::max(count, 1u) - 1 || blobStart > size)
        return nullptr;
    vectors->count_ = count;
    vectors->dimension_ = dimension;
    vectors->listLength_ = listLength;
    vectors->listsStart_ = listsStart;
    vectors->boundsStart_ = boundsStart;
    vectors->offsets_ = reinterpret_cast<const quint32*>(data + offsetsStart);
    vectors->blob_ = reinterpret_cast<const char*>(data + blobStart);
    vectors->blobSize_ = size - blobStart;
    // There is one offset more than there are words, so i + 1 is valid for the last one. Ascending
    // offsets, together with the check of the final one against the blob size, keep each range
    // that wordAt forms inside the blob.
    for (quint32 i = 0; i < count; ++i)
        if (vectors->offsets_[i] > vectors->offsets_[i + 1])
            return nullptr;
    if (vectors->offsets_[count] > vectors->blobSize_ || !vectors->listsAreWellFormed())
        return nullptr;
    return vectors;
}

// Refuses lists with an index out of range, a repeated index or the word's own index. fromList
// uses the entries unchecked, so these would lead to reads at a wrong place, a neighbour given
// twice or a word named as its own neighbour.
bool WordVectors::listsAreWellFormed() const {
    if (listLength_ == 0)
        return true;
    std::vector<quint32> chunk(size_t(vectorsPerRead) * listLength_);
    std::vector<quint32> list(listLength_);
    for (quint32 first = 0; first < count_; first += vectorsPerRead) {
        const quint32 words = std::min(vectorsPerRead, count_ - first);
        if (!file_->read(listsStart_ + qint64(first) * listLength_ * 4, chunk.data(),
                         qint64(words) * listLength_ * 4))
            return false;
        for (quint32 w = 0; w < words; ++w) {
            // Sorts a copy, after which the largest index is at the back, repeats stand side by
            // side and the own index can be found by binary search.
            std::copy_n(chunk.begin() + qsizetype(w) * listLength_, listLength_, list.begin());
            std::sort(list.begin(), list.end());
            if (list.back() >= count_ || std::adjacent_find(list.begin(), list.end()) != list.end() ||
                std::binary_search(list.begin(), list.end(), first + w))
                return false;
        }
    }
    return true;
}

// A view into the mapped file, valid as long as this object keeps it.
QByteArrayView WordVectors::wordAt(quint32 index) const {
    return {blob_ + offsets_[index], qsizetype(offsets_[index + 1] - offsets_[index])};
}

// Empty when the file can no longer be read.
std::vector<float> WordVectors::vectorAt(quint32 index) const {
    std::vector<float> values(dimension_);
    if (!file_->read(headerSize + qint64(index) * dimension_ * 4, values.data(), qint64(dimension_) * 4))
        return {};
    return values;
}

// Binary search over the half-open range from low to high. It needs the words stored in ascending
// order of their UTF-8 bytes, and the match is exact, including case.
std::optional<quint32> WordVectors::find(const QByteArray& utf8) const {
    quint32 low = 0;
    quint32 high = count_;
    const QByteArrayView key(utf8);
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const int order = QByteArrayView(wordAt(middle)).compare(key);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

// None means either an unknown word or a failed read.
std::optional<std::vector<float>> WordVectors::vector(const QString& word) const {
    const auto index = find(word.toUtf8());
    if (!index)
        return std::nullopt;
    std::vector<float> values = vectorAt(*index);
    if (values.empty())
        return std::nullopt;
    return values;
}

// The cosine of the two vectors. The caller passes the query's norm, worked out once for all
// comparisons, and it must be above zero.
double WordVectors::similarity(std::span<const float> query, double queryNorm,
                               std::span<const float> other) const {
    double dot = 0;
    for (quint32 d = 0; d < dimension_; ++d)
        dot += double(query[d]) * double(other[d]);
    const double otherNorm = norm(other);
    const double cosine = otherNorm > 0 ? dot / (queryNorm * otherNorm) : unrelated;
    // A NaN must not reach the sort, since comparisons with it would break the ordering that
    // std::sort requires.
    return std::isfinite(cosine) ? cosine : unrelated;
}

std::vector<QString> WordVectors::neighbours(const QString& word, int maximumCount) const {
    const auto index = find(word.toUtf8());
    if (!index || maximumCount <= 0)
        return {};
    const std::vector<float> query = vectorAt(*index);
    const double queryNorm = query.empty() ? 0 : norm(query);
    // Written as a negation so that a NaN norm is turned away along with zero.
    if (!(queryNorm > 0))
        return {};
    // The word itself is no neighbour, so with 5 words a request for 10 keeps 4. find has
    // succeeded, so count_ is at least 1 and the subtraction cannot wrap.
    const size_t keep = std::min(size_t(maximumCount), size_t(count_ - 1));
    if (auto listed = fromList(*index, query, queryNorm, keep))
        return wordsOf(*listed);
    return wordsOf(scan(*index, query, queryNorm, keep));
}

// The list's words ranked exactly as the scan ranks them; settled when the last one kept is nearer than
// any word the list leaves out.
std::optional<std::vector<WordVectors::Scored>>
WordVectors::fromList(quint32 index, std::span<const float> query, double queryNorm, size_t keep) const {
    // A list shorter than the request cannot answer it, so the caller goes on to the scan.
    if (keep > listLength_)
        return std::nullopt;
    std::vector<quint32> list(listLength_);
    double bound = 0;
    if (!file_->read(listsStart_ + qint64(index) * listLength_ * 4, list.data(), qint64(listLength_) * 4) ||
        !file_->read(boundsStart_ + qint64(index) * 8, &bound, 8))
        return std::nullopt;
    std::vector<Scored> scored;
    scored.reserve(listLength_);
    for (const quint32 other : list) {
        const std::vector<float> vector = vectorAt(other);
        if (vector.empty())
            return std::nullopt;
        scored.emplace_back(similarity(query, queryNorm, vector), other);
    }
    std::sort(scored.begin(), scored.end(), nearerFirst);
    scored.resize(keep);
    // With a bound of 0.8, a last kept similarity of 0.81 settles the answer, while 0.8 itself
    // does not, as a word left out might tie with it. A NaN bound also fails the test and leads to
    // the scan.
    if (keep > 0 && !(scored.back().first > bound + settledMargin))
        return std::nullopt;
    return scored;
}

// Compares the query with every other vector, reading them in blocks to limit memory. A failed
// read gives up the whole result, because a ranking of just some words could miss nearer ones.
std::vector<WordVectors::Scored> WordVectors::scan(quint32 index, std::span<const float> query,
                                                   double queryNorm, size_t keep) const {
    std::vector<Scored> scored;
    scored.reserve(count_);
    std::vector<float> chunk(size_t(vectorsPerRead) * dimension_);
    for (quint32 first = 0; first < count_; first += vectorsPerRead) {
        const quint32 words = std::min(vectorsPerRead, count_ - first);
        if (!file_->read(headerSize + qint64(first) * dimension_ * 4, chunk.data(),
                         qint64(words) * dimension_ * 4))
            return {};
        for (quint32 w = 0; w < words; ++w)
            if (first + w != index)
                scored.emplace_back(
                    similarity(query, queryNorm, {chunk.data() + size_t(w) * dimension_, dimension_}),
                    first + w);
    }
    // Just the first keep places need ordering. neighbours limits keep to count_ - 1, exactly the
    // number of entries here, so the middle iterator stays in range.
    std::partial_sort(scored.begin(), scored.begin() + qsizetype(keep), scored.end(), nearerFirst);
    scored.resize(keep);
    return scored;
}

// fromUtf8 copies the bytes, so the words do not depend on the mapped file.
std::vector<QString> WordVectors::wordsOf(const std::vector<Scored>& scored) const {
    std::vector<QString> words;
    words.reserve(scored.size());
    for (const Scored& entry : scored)
        words.push_back(QString::fromUtf8(wordAt(entry.second)));
    return words;
}

} // namespace tavlin
