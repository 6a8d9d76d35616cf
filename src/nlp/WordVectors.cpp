#include "nlp/WordVectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavlin {
namespace {

constexpr char magic[8] = {'T', 'A', 'V', 'L', 'V', 'E', 'C', '2'};
constexpr qint64 headerSize = 24;
constexpr quint32 largestDimension = 4096;
constexpr quint32 longestList = 1024;
// The set-up's similarities may differ from ours in the last bits; a list settles an answer only when its
// last word is clearly nearer than every word left out.
constexpr double settledMargin = 1e-9;
constexpr double unrelated = -2;

double norm(std::span<const float> vector) {
    double sum = 0;
    for (const float value : vector)
        sum += double(value) * double(value);
    return std::sqrt(sum);
}

bool nearerFirst(const std::pair<double, quint32>& a, const std::pair<double, quint32>& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
}

} // namespace

WordVectors::~WordVectors() {
    if (data_)
        file_.unmap(const_cast<uchar*>(data_));
}

std::shared_ptr<const WordVectors> WordVectors::open(const QString& path) {
    std::shared_ptr<WordVectors> vectors(new WordVectors);
    vectors->file_.setFileName(path);
    if (!vectors->file_.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = vectors->file_.size();
    if (size < headerSize)
        return nullptr;
    const uchar* data = vectors->file_.map(0, size);
    if (!data)
        return nullptr;
    vectors->data_ = data;
    quint32 count = 0;
    quint32 dimension = 0;
    quint32 listLength = 0;
    std::memcpy(&count, data + 8, 4);
    std::memcpy(&dimension, data + 12, 4);
    std::memcpy(&listLength, data + 16, 4);
    const qint64 vectorBytes = qint64(count) * dimension * 4;
    const qint64 listBytes = qint64(count) * listLength * 4;
    const qint64 boundBytes = qint64(count) * 8;
    const qint64 offsetBytes = (qint64(count) + 1) * 4;
    const qint64 blobStart = headerSize + vectorBytes + listBytes + boundBytes + offsetBytes;
    if (std::memcmp(data, magic, 8) != 0 || dimension == 0 || dimension > largestDimension ||
        listLength > longestList || listLength > std::max(count, 1u) - 1 || blobStart > size)
        return nullptr;
    vectors->count_ = count;
    vectors->dimension_ = dimension;
    vectors->listLength_ = listLength;
    vectors->vectors_ = reinterpret_cast<const float*>(data + headerSize);
    vectors->listsStart_ = headerSize + vectorBytes;
    vectors->lists_ = reinterpret_cast<const quint32*>(data + vectors->listsStart_);
    vectors->bounds_ = data + vectors->listsStart_ + listBytes;
    vectors->offsets_ = reinterpret_cast<const quint32*>(vectors->bounds_ + boundBytes);
    vectors->blob_ = reinterpret_cast<const char*>(data + blobStart);
    vectors->blobSize_ = size - blobStart;
    for (quint32 i = 0; i < count; ++i)
        if (vectors->offsets_[i] > vectors->offsets_[i + 1])
            return nullptr;
    if (vectors->offsets_[count] > vectors->blobSize_ || !vectors->listsAreWellFormed())
        return nullptr;
    return vectors;
}

// Read through the file rather than the mapping, so that checking the lists does not keep them resident.
bool WordVectors::listsAreWellFormed() {
    if (listLength_ == 0)
        return true;
    if (!file_.seek(listsStart_))
        return false;
    constexpr quint32 wordsPerRead = 4096;
    std::vector<quint32> chunk(size_t(wordsPerRead) * listLength_);
    std::vector<quint32> list(listLength_);
    for (quint32 first = 0; first < count_; first += wordsPerRead) {
        const quint32 words = std::min(wordsPerRead, count_ - first);
        const qint64 bytes = qint64(words) * listLength_ * 4;
        if (file_.read(reinterpret_cast<char*>(chunk.data()), bytes) != bytes)
            return false;
        for (quint32 w = 0; w < words; ++w) {
            std::copy_n(chunk.begin() + qsizetype(w) * listLength_, listLength_, list.begin());
            std::sort(list.begin(), list.end());
            if (list.back() >= count_ || std::adjacent_find(list.begin(), list.end()) != list.end() ||
                std::binary_search(list.begin(), list.end(), first + w))
                return false;
        }
    }
    return true;
}

QByteArrayView WordVectors::wordAt(quint32 index) const {
    return {blob_ + offsets_[index], qsizetype(offsets_[index + 1] - offsets_[index])};
}

std::span<const float> WordVectors::vectorAt(quint32 index) const {
    return {vectors_ + size_t(index) * dimension_, dimension_};
}

std::span<const quint32> WordVectors::listOf(quint32 index) const {
    return {lists_ + size_t(index) * listLength_, listLength_};
}

double WordVectors::boundBeyondList(quint32 index) const {
    double bound = 0;
    std::memcpy(&bound, bounds_ + size_t(index) * 8, 8);
    return bound;
}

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

std::optional<std::span<const float>> WordVectors::vector(const QString& word) const {
    const auto index = find(word.toUtf8());
    if (!index)
        return std::nullopt;
    return vectorAt(*index);
}

double WordVectors::similarity(std::span<const float> query, double queryNorm, quint32 other) const {
    const std::span<const float> vector = vectorAt(other);
    double dot = 0;
    for (quint32 d = 0; d < dimension_; ++d)
        dot += double(query[d]) * double(vector[d]);
    const double otherNorm = norm(vector);
    const double cosine = otherNorm > 0 ? dot / (queryNorm * otherNorm) : unrelated;
    return std::isfinite(cosine) ? cosine : unrelated;
}

std::vector<QString> WordVectors::neighbours(const QString& word, int maximumCount) const {
    const auto index = find(word.toUtf8());
    if (!index || maximumCount <= 0)
        return {};
    const double queryNorm = norm(vectorAt(*index));
    if (!(queryNorm > 0))
        return {};
    const size_t keep = std::min(size_t(maximumCount), size_t(count_ - 1));
    if (auto listed = fromList(*index, queryNorm, keep))
        return wordsOf(*listed);
    return wordsOf(scan(*index, queryNorm, keep));
}

// The list's words ranked exactly as the scan ranks them; settled when the last one kept is nearer than
// any word the list leaves out.
std::optional<std::vector<WordVectors::Scored>> WordVectors::fromList(quint32 index, double queryNorm,
                                                                      size_t keep) const {
    if (keep > listLength_)
        return std::nullopt;
    const std::span<const float> query = vectorAt(index);
    std::vector<Scored> scored;
    scored.reserve(listLength_);
    for (const quint32 other : listOf(index))
        scored.emplace_back(similarity(query, queryNorm, other), other);
    std::sort(scored.begin(), scored.end(), nearerFirst);
    scored.resize(keep);
    if (keep > 0 && !(scored.back().first > boundBeyondList(index) + settledMargin))
        return std::nullopt;
    return scored;
}

std::vector<WordVectors::Scored> WordVectors::scan(quint32 index, double queryNorm, size_t keep) const {
    const std::span<const float> query = vectorAt(index);
    std::vector<Scored> scored;
    scored.reserve(count_);
    for (quint32 i = 0; i < count_; ++i)
        if (i != index)
            scored.emplace_back(similarity(query, queryNorm, i), i);
    std::partial_sort(scored.begin(), scored.begin() + qsizetype(keep), scored.end(), nearerFirst);
    scored.resize(keep);
    return scored;
}

std::vector<QString> WordVectors::wordsOf(const std::vector<Scored>& scored) const {
    std::vector<QString> words;
    words.reserve(scored.size());
    for (const auto& [similarity, index] : scored)
        words.push_back(QString::fromUtf8(wordAt(index)));
    return words;
}

} // namespace tavlin
