#include "nlp/WordVectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavlin {
namespace {

constexpr char magic[8] = {'T', 'A', 'V', 'L', 'V', 'E', 'C', '1'};
constexpr qint64 headerSize = 16;
constexpr quint32 largestDimension = 4096;
constexpr qsizetype answerLimit = 8192;

double norm(std::span<const float> vector) {
    double sum = 0;
    for (const float value : vector)
        sum += double(value) * double(value);
    return std::sqrt(sum);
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
    std::memcpy(&count, data + 8, 4);
    std::memcpy(&dimension, data + 12, 4);
    const qint64 vectorBytes = qint64(count) * dimension * 4;
    const qint64 offsetBytes = (qint64(count) + 1) * 4;
    if (std::memcmp(data, magic, 8) != 0 || dimension == 0 || dimension > largestDimension ||
        headerSize + vectorBytes + offsetBytes > size)
        return nullptr;
    vectors->count_ = count;
    vectors->dimension_ = dimension;
    vectors->vectors_ = reinterpret_cast<const float*>(data + headerSize);
    vectors->offsets_ = reinterpret_cast<const quint32*>(data + headerSize + vectorBytes);
    vectors->blob_ = reinterpret_cast<const char*>(data + headerSize + vectorBytes + offsetBytes);
    vectors->blobSize_ = size - (headerSize + vectorBytes + offsetBytes);
    for (quint32 i = 0; i < count; ++i)
        if (vectors->offsets_[i] > vectors->offsets_[i + 1])
            return nullptr;
    if (vectors->offsets_[count] > vectors->blobSize_)
        return nullptr;
    return vectors;
}

QByteArrayView WordVectors::wordAt(quint32 index) const {
    return {blob_ + offsets_[index], qsizetype(offsets_[index + 1] - offsets_[index])};
}

std::span<const float> WordVectors::vectorAt(quint32 index) const {
    return {vectors_ + size_t(index) * dimension_, dimension_};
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

std::vector<QString> WordVectors::neighbours(const QString& word, int maximumCount) const {
    const auto index = find(word.toUtf8());
    if (!index || maximumCount <= 0)
        return {};
    const QPair<quint32, int> key(*index, maximumCount);
    {
        std::scoped_lock lock(answersLock_);
        if (const auto known = answers_.constFind(key); known != answers_.constEnd())
            return *known;
    }
    std::vector<QString> words = scan(*index, maximumCount);
    std::scoped_lock lock(answersLock_);
    // The words of a few thousand review sets; beyond that the oldest answers are simply dropped.
    if (answers_.size() >= answerLimit)
        answers_.clear();
    answers_.insert(key, words);
    return words;
}

std::vector<QString> WordVectors::scan(quint32 index, int maximumCount) const {
    std::call_once(normsMeasured_, [this] {
        norms_.resize(count_);
        for (quint32 i = 0; i < count_; ++i)
            norms_[i] = norm(vectorAt(i));
    });
    const std::span<const float> query = vectorAt(index);
    const double queryNorm = norms_[index];
    if (!(queryNorm > 0))
        return {};
    std::vector<std::pair<double, quint32>> scored;
    scored.reserve(count_);
    for (quint32 i = 0; i < count_; ++i) {
        if (i == index)
            continue;
        const std::span<const float> other = vectorAt(i);
        double dot = 0;
        for (quint32 d = 0; d < dimension_; ++d)
            dot += double(query[d]) * double(other[d]);
        const double otherNorm = norms_[i];
        const double cosine = otherNorm > 0 ? dot / (queryNorm * otherNorm) : -2;
        scored.emplace_back(std::isfinite(cosine) ? cosine : -2, i);
    }
    const size_t keep = std::min(scored.size(), size_t(maximumCount));
    // Ties go to the word that sorts first, so one file always gives one answer.
    std::partial_sort(scored.begin(), scored.begin() + qsizetype(keep), scored.end(),
                      [](const auto& a, const auto& b) {
                          return a.first != b.first ? a.first > b.first : a.second < b.second;
                      });
    std::vector<QString> words;
    for (size_t i = 0; i < keep; ++i)
        words.push_back(QString::fromUtf8(wordAt(scored[i].second)));
    return words;
}

} // namespace tavlin
