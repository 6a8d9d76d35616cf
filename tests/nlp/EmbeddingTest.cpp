#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPEmbeddingStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace tavlin;

namespace {

using Vectors = std::map<QByteArray, std::vector<float>>; // sorted by bytes, as the file wants

void writeVectorFile(const QString& path, const Vectors& vectors, quint32 dimension) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const quint32 count = quint32(vectors.size());
    file.write("TAVLVEC1");
    file.write(reinterpret_cast<const char*>(&count), 4);
    file.write(reinterpret_cast<const char*>(&dimension), 4);
    for (const auto& [word, vector] : vectors)
        file.write(reinterpret_cast<const char*>(vector.data()), qint64(dimension * sizeof(float)));
    quint32 offset = 0;
    file.write(reinterpret_cast<const char*>(&offset), 4);
    for (const auto& [word, vector] : vectors) {
        offset += quint32(word.size());
        file.write(reinterpret_cast<const char*>(&offset), 4);
    }
    for (const auto& [word, vector] : vectors)
        file.write(word);
}

class Embedding : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        writeVectorFile(folder.filePath(QStringLiteral("en.bin")),
                        {{"photo", {1, 0.9f, 0.1f, 0}},
                         {"picture", {0.9f, 1, 0.1f, 0}},
                         {"image", {0.8f, 0.8f, 0.3f, 0}},
                         {"invoice", {0, 0.1f, 1, 0.2f}},
                         {"banana", {0, 0, 0.2f, 1}},
                         {"up", {0, 0, 0, 1}},
                         {"down", {0, 0, 0, -1}}},
                        4);
    }

    QTemporaryDir folder;
    int asked = 0;
    NLPEmbeddingStore store{[this](const QString& language) {
        ++asked;
        return language == u"en" ? folder.filePath(QStringLiteral("en.bin")) : QString();
    }};
    LocalNLPEngine engine{{}, &store};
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

TEST_F(Embedding, DamagedFilesReadAsNoVectors) {
    const QString path = folder.filePath(QStringLiteral("en.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const quint32 hugeCount = 0x7fffffff;
    file.seek(8);
    file.write(reinterpret_cast<const char*>(&hugeCount), 4);
    file.close();
    EXPECT_FALSE(WordVectors::open(path));
    EXPECT_FALSE(WordVectors::open(folder.filePath(QStringLiteral("missing.bin"))));
    QFile truncated(folder.filePath(QStringLiteral("short.bin")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write("TAVLVEC1");
    truncated.close();
    EXPECT_FALSE(WordVectors::open(truncated.fileName()));
}

// The converted English vectors, when the set-up has written them on this machine.
TEST(EnglishVectors, NeighboursOfPhotoAreRelatedInMeaning) {
    if (!NLPEmbeddingStore::shared().embedding(QStringLiteral("en")))
        GTEST_SKIP() << "no English vector file; run scripts/setup-data";
    const QStringList neighbours =
        LocalNLPEngine::shared().nearestNeighbors(QStringLiteral("photo"), QStringLiteral("en"), 10);
    const QStringList related{u"photos"_qs, u"picture"_qs,    u"pictures"_qs,    u"image"_qs,
                              u"images"_qs, u"photograph"_qs, u"photographs"_qs, u"photographer"_qs,
                              u"camera"_qs, u"snapshot"_qs};
    const auto hits = std::count_if(neighbours.begin(), neighbours.end(),
                                    [&](const QString& w) { return related.contains(w); });
    EXPECT_GE(hits, 3) << neighbours.join(u' ').toStdString();
    const auto similarity = [](const char16_t* a, const char16_t* b) {
        return LocalNLPEngine::shared()
            .semanticSimilarity(QString::fromUtf16(a), QString::fromUtf16(b), QStringLiteral("en"))
            .value_or(-2);
    };
    EXPECT_GT(similarity(u"price", u"cost"), similarity(u"price", u"banana") + 0.3);
}
