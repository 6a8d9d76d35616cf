// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPEmbeddingStore.h"
#include "tests/support/TextEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace tavlin;

namespace {

using Vectors = std::vector<std::pair<QByteArray, std::vector<float>>>; // commonest first

// Converts `vectors` as set-up does, from a file shaped like the downloaded one; empty when the script
// failed.
QString convertedVectorFile(const QTemporaryDir& folder, const QString& name, const Vectors& vectors,
                            int dimension) {
    QJsonArray words;
    QJsonObject table;
    for (const auto& [word, vector] : vectors) {
        words.append(QString::fromUtf8(word));
        QJsonArray values;
        for (const float value : vector)
            values.append(double(value));
        table.insert(QString::fromUtf8(word), values);
    }
    const QString source = folder.filePath(name + QStringLiteral(".json"));
    const QString target = folder.filePath(name);
    QFile file(source);
    const QByteArray json =
        QJsonDocument(
            QJsonObject{{u"dimensions"_qs, dimension}, {u"words"_qs, words}, {u"vectors"_qs, table}})
            .toJson(QJsonDocument::Compact);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
        return {};
    file.close();
    const QByteArray command = "'" TAVLIN_SYSTEM_PYTHON "' '" TAVLIN_SCRIPTS_DIR "/convert-vectors.py' '" +
                               source.toUtf8() + "' '" + target.toUtf8() + "'";
    return std::system(command.constData()) == 0 ? target : QString();
}

class Embedding : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_FALSE(convertedVectorFile(folder, QStringLiteral("en.bin"),
                                         {{"photo", {1, 0.9f, 0.1f, 0}},
                                          {"picture", {0.9f, 1, 0.1f, 0}},
                                          {"image", {0.8f, 0.8f, 0.3f, 0}},
                                          {"invoice", {0, 0.1f, 1, 0.2f}},
                                          {"banana", {0, 0, 0.2f, 1}},
                                          {"up", {0, 0, 0, 1}},
                                          {"down", {0, 0, 0, -1}}},
                                         4)
                         .isEmpty());
    }

    QTemporaryDir folder;
    int asked = 0;
    NLPEmbeddingStore store{[this](const QString& language) {
        ++asked;
        return language == u"en" ? folder.filePath(QStringLiteral("en.bin")) : QString();
    }};
    LocalNLPEngine engine{test::textTagger(), store};
};

} // namespace

TEST_F(Embedding, EqualWordsNeedNoVectors) {
    EXPECT_EQ(
        engine.semanticSimilarity(QStringLiteral("Login"), QStringLiteral("login"), QStringLiteral("de")),
        1.0);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(engine.semanticSimilarity(QString(), QStringLiteral("login"), QStringLiteral("en")));
}

TEST_F(Embedding, CosineOfVectors) {
    EXPECT_NEAR(
        *engine.semanticSimilarity(QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("en")), -1.0,
        1e-9);
    EXPECT_GT(
        *engine.semanticSimilarity(QStringLiteral("photo"), QStringLiteral("Picture"), QStringLiteral("en")),
        0.9);
    EXPECT_FALSE(
        engine.semanticSimilarity(QStringLiteral("photo"), QStringLiteral("unknown"), QStringLiteral("en")));
}

TEST_F(Embedding, NeighboursAreNearestFirstWithoutTheWordItself) {
    EXPECT_EQ(engine.nearestNeighbors(QStringLiteral("Photo"), QStringLiteral("en"), 2),
              (QStringList{u"picture"_qs, u"image"_qs}));
    EXPECT_TRUE(engine.nearestNeighbors(QStringLiteral("photo"), QStringLiteral("en"), 0).isEmpty());
    EXPECT_TRUE(engine.nearestNeighbors(QStringLiteral("unknown"), QStringLiteral("en"), 3).isEmpty());
}

TEST_F(Embedding, LanguageWithoutVectorsIsAskedAgain) {
    EXPECT_FALSE(
        engine.semanticSimilarity(QStringLiteral("foto"), QStringLiteral("bild"), QStringLiteral("de")));
    EXPECT_TRUE(engine.nearestNeighbors(QStringLiteral("foto"), QStringLiteral("de"), 3).isEmpty());
    EXPECT_EQ(asked, 2);
    engine.nearestNeighbors(QStringLiteral("photo"), QStringLiteral("en"), 3);
    engine.nearestNeighbors(QStringLiteral("photo"), QStringLiteral("en"), 3);
    EXPECT_EQ(asked, 3); // English loaded once and kept
}

// Vectors with plain, tied, repeated, scaled and empty directions, converted as set-up does.
class NeighbourLists : public ::testing::Test {
protected:
    static constexpr int dimension = 5;
    static constexpr quint32 count = 160;
    static constexpr qint64 headerSize = 24;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        std::mt19937 random(27);
        std::normal_distribution<float> normal;
        std::uniform_int_distribution<int> small(-2, 2);
        std::vector<std::vector<float>> values(count, std::vector<float>(dimension));
        for (quint32 i = 0; i < count; ++i)
            for (float& value : values[i])
                value = i < 100 ? normal(random) : i < 140 ? float(small(random)) : 0;
        for (quint32 i = 140; i < 150; ++i)
            values[i] = values[(i - 140) * 3];
        for (quint32 i = 151; i < count; ++i)
            for (int d = 0; d < dimension; ++d)
                values[i][d] = 3 * values[i - 151][d];
        Vectors vectors;
        for (quint32 i = 0; i < count; ++i)
            vectors.emplace_back(QByteArray::number(1000 + i).prepend('w'), values[i]);
        path = convertedVectorFile(folder, QStringLiteral("vectors.bin"), vectors, dimension);
        ASSERT_FALSE(path.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
        std::memcpy(&listLength, bytes.constData() + 16, 4);
        ASSERT_EQ(listLength, 16u);
    }

    static QString word(quint32 index) { return QStringLiteral("w%1").arg(1000 + index); }
    qint64 vectorAt(quint32 index) const { return headerSize + qint64(index) * dimension * 4; }
    qint64 listAt(quint32 index) const { return vectorAt(count) + qint64(index) * listLength * 4; }
    quint32 listed(quint32 index, quint32 position) const {
        quint32 other = 0;
        std::memcpy(&other, bytes.constData() + listAt(index) + position * 4, 4);
        return other;
    }
    QString written(const QByteArray& content, const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? file.fileName()
                                                                                        : QString();
    }

    // The answer by comparing the word with every other, ties to the word that sorts first.
    static std::vector<QString> comparedWithEveryWord(const WordVectors& vectors, quint32 index, int most) {
        const auto norm = [](std::span<const float> v) {
            double sum = 0;
            for (const float x : v)
                sum += double(x) * double(x);
            return std::sqrt(sum);
        };
        const std::vector<float> query = *vectors.vector(word(index));
        if (!(norm(query) > 0))
            return {};
        std::vector<std::pair<double, quint32>> scored;
        for (quint32 other = 0; other < count; ++other) {
            if (other == index)
                continue;
            const std::vector<float> vector = *vectors.vector(word(other));
            double dot = 0;
            for (int d = 0; d < dimension; ++d)
                dot += double(query[d]) * double(vector[d]);
            const double cosine = norm(vector) > 0 ? dot / (norm(query) * norm(vector)) : -2;
            scored.emplace_back(std::isfinite(cosine) ? cosine : -2, other);
        }
        std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::vector<QString> words;
        for (int i = 0; i < most && i < int(scored.size()); ++i)
            words.push_back(word(scored[i].second));
        return words;
    }

    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
    quint32 listLength = 0;
};

TEST_F(NeighbourLists, AnswerAsAComparisonWithEveryWord) {
    const auto vectors = WordVectors::open(path);
    ASSERT_TRUE(vectors);
    for (quint32 index = 0; index < count; ++index)
        for (const int most : {1, 3, 10, 16, 17, 200})
            ASSERT_EQ(vectors->neighbours(word(index), most), comparedWithEveryWord(*vectors, index, most))
                << word(index).toStdString() << " " << most;
}

TEST_F(NeighbourLists, AnAnswerReadsOnlyTheWordsListed) {
    // Another word given the first word's vector would be its nearest, but only a full comparison sees it.
    const std::vector<QString> before = WordVectors::open(path)->neighbours(word(0), 10);
    const auto isListed = [&](quint32 other) {
        for (quint32 position = 0; position < listLength; ++position)
            if (listed(0, position) == other)
                return true;
        return false;
    };
    quint32 outside = 1;
    while (isListed(outside))
        ++outside;
    QByteArray changed = bytes;
    std::memcpy(changed.data() + vectorAt(outside), bytes.constData() + vectorAt(0), dimension * 4);
    const auto vectors = WordVectors::open(written(changed, QStringLiteral("changed.bin")));
    ASSERT_TRUE(vectors);
    const std::vector<QString> compared = comparedWithEveryWord(*vectors, 0, 10);
    EXPECT_NE(std::find(compared.begin(), compared.end(), word(outside)), compared.end());
    EXPECT_EQ(vectors->neighbours(word(0), 10), before);
}

TEST_F(NeighbourLists, CutOrDamagedFilesAreRefused) {
    const auto putWord = [](QByteArray& content, qint64 at, quint32 value) {
        std::memcpy(content.data() + at, &value, 4);
    };
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> damages{
        {"cut in the words", [](QByteArray& c) { c.chop(1); }},
        {"cut in the lists", [&](QByteArray& c) { c.truncate(listAt(3)); }},
        {"cut in the header", [](QByteArray& c) { c.truncate(20); }},
        {"layout without lists", [](QByteArray& c) { c[7] = '1'; }},
        {"huge word count", [&](QByteArray& c) { putWord(c, 8, 0x7fffffff); }},
        {"list longer than the other words", [&](QByteArray& c) { putWord(c, 16, count); }},
        {"listed word beyond the last", [&](QByteArray& c) { putWord(c, listAt(7), count); }},
        {"word listed as its own neighbour", [&](QByteArray& c) { putWord(c, listAt(7) + 8, 7); }},
        {"word listed twice", [&](QByteArray& c) { putWord(c, listAt(7) + 4, listed(7, 0)); }},
    };
    ASSERT_TRUE(WordVectors::open(written(bytes, QStringLiteral("copy.bin"))));
    for (const auto& [damage, apply] : damages) {
        QByteArray content = bytes;
        apply(content);
        EXPECT_FALSE(WordVectors::open(written(content, QStringLiteral("damaged.bin")))) << damage;
    }
    EXPECT_FALSE(WordVectors::open(folder.filePath(QStringLiteral("missing.bin"))));
}

// The converted English vectors, when the set-up has written them on this machine.
TEST(EnglishVectors, NeighboursOfPhotoAreRelatedInMeaning) {
    if (!test::wordVectors().embedding(QStringLiteral("en")))
        GTEST_SKIP() << "no English vector file; run scripts/setup-data";
    const QStringList neighbours =
        test::textEngine().nearestNeighbors(QStringLiteral("photo"), QStringLiteral("en"), 10);
    const QStringList related{u"photos"_qs, u"picture"_qs,    u"pictures"_qs,    u"image"_qs,
                              u"images"_qs, u"photograph"_qs, u"photographs"_qs, u"photographer"_qs,
                              u"camera"_qs, u"snapshot"_qs};
    const auto hits = std::count_if(neighbours.begin(), neighbours.end(),
                                    [&](const QString& w) { return related.contains(w); });
    EXPECT_GE(hits, 3) << neighbours.join(u' ').toStdString();
    const auto similarity = [](const char16_t* a, const char16_t* b) {
        return test::textEngine()
            .semanticSimilarity(QString::fromUtf16(a), QString::fromUtf16(b), QStringLiteral("en"))
            .value_or(-2);
    };
    EXPECT_GT(similarity(u"price", u"cost"), similarity(u"price", u"banana") + 0.3);
}
