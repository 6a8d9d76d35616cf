// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ChineseDictionary.h"

#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Builds the table from `text` as set-up does; empty when the script failed.
QString builtTable(const QTemporaryDir& dir, const QByteArray& text) {
    const QString source = dir.filePath(QStringLiteral("dict.txt"));
    const QString target = dir.filePath(QStringLiteral("dict.bin"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    const QByteArray command = "python3 '" TAVLIN_SCRIPTS_DIR "/convert-chinese-dictionary.py' '" +
                               source.toUtf8() + "' '" + target.toUtf8() + "'";
    return std::system(command.constData()) == 0 ? target : QString();
}

void expectSameAnswers(const ChineseDictionary& table, const ChineseDictionary& text,
                       const QStringList& words) {
    EXPECT_DOUBLE_EQ(table.total(), text.total());
    EXPECT_EQ(table.longest(), text.longest());
    for (const QString& word : words) {
        const auto fromTable = table.find(word);
        const auto fromText = text.find(word);
        ASSERT_EQ(fromTable.has_value(), fromText.has_value()) << word.toStdString();
        if (fromTable) {
            EXPECT_EQ(fromTable->frequency, fromText->frequency) << word.toStdString();
            EXPECT_EQ(fromTable->lexicalClass, fromText->lexicalClass) << word.toStdString();
        }
    }
}

std::vector<QString> lemmas(const ChineseSegmenter& segmenter, const QString& text) {
    std::vector<QString> result;
    for (const TaggedWord& word : segmenter.tag(text))
        result.push_back(word.lemma + u'/' + word.lexicalClass);
    return result;
}

} // namespace

TEST(ChineseDictionary, TheTableAnswersAsTheTextItIsBuiltFrom) {
    const QByteArray text = "同步 30 d\n同步 50 vn\n闪退 7 v\n微信 900 nz\n张三 12 nrfg\n"
                            "一二三四五六七八九十一二三四五六七 5 m\nbroken\n坏 -3 a\n无 0 v\n好 40\n";
    QTemporaryDir dir;
    const QString path = builtTable(dir, text);
    ASSERT_FALSE(path.isEmpty());
    const auto table = ChineseDictionary::mapped(path);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isMapped());
    expectSameAnswers(*table, ChineseDictionary::fromText(text),
                      {QStringLiteral("同步"), QStringLiteral("闪退"), QStringLiteral("微信"),
                       QStringLiteral("张三"), QStringLiteral("好"), QStringLiteral("坏"),
                       QStringLiteral("无"), QStringLiteral("没有")});
    EXPECT_EQ(table->find(QStringLiteral("同步"))->lexicalClass, QStringLiteral("Noun"))
        << "the last line wins";

    // A cut or foreign file is no table: the text is read instead.
    QFile cut(path);
    ASSERT_TRUE(cut.resize(cut.size() - 3));
    EXPECT_FALSE(ChineseDictionary::mapped(path));
    EXPECT_FALSE(ChineseDictionary::mapped(dir.filePath(QStringLiteral("dict.txt"))));
    EXPECT_FALSE(ChineseDictionary::load(path, dir.filePath(QStringLiteral("dict.txt"))).isMapped());
}

// The whole dictionary through both forms, and the segmenter on review text with its own words added.
TEST(ChineseDictionary, TheFullTableSegmentsLikeTheText) {
    QFile source(QStringLiteral(TAVLIN_JIEBA_DICT));
    if (!source.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no Chinese dictionary on this machine";
    const QByteArray text = source.readAll();
    QTemporaryDir dir;
    const QString path = builtTable(dir, text);
    ASSERT_FALSE(path.isEmpty());
    auto table = ChineseDictionary::mapped(path);
    ASSERT_TRUE(table);
    expectSameAnswers(*table, ChineseDictionary::fromText(text),
                      {QStringLiteral("应用"), QStringLiteral("AT&T"), QStringLiteral("C++"),
                       QStringLiteral("中华人民共和国")});
    const EnglishTagger english(EnglishTagger::systemFolder());
    const ChineseSegmenter mapped(std::move(*table), english);
    const ChineseSegmenter read(ChineseDictionary::fromText(text), english);
    for (const QString& review :
         {QStringLiteral("这个应用很好用，但是经常闪退，同步也不好用"),
          QStringLiteral("界面漂亮，广告太多了，希望增加夜间模式"), QStringLiteral("微信。聊天功能很方便")})
        EXPECT_EQ(lemmas(mapped, review), lemmas(read, review)) << review.toStdString();
}
