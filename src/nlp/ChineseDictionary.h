// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Chinese word-frequency dictionary: each word's frequency and word class. Read from the table that
// set-up builds from the text dictionary and mapped into memory, so that a first Chinese text costs no
// parsing and only the pages it looks at; without the table, the text dictionary (lines of word,
// frequency and class tag) is read into memory instead. Words the program adds itself sit beside it.
// Immutable once built; safe from any thread.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace tavlin {

class ChineseDictionary {
public:
    struct Entry {
        double frequency = 0;
        QString lexicalClass;
    };

    // The mapped table at `tablePath` when it is a well-formed one, else the text dictionary at `textPath`,
    // else an empty dictionary.
    static ChineseDictionary load(const QString& tablePath, const QString& textPath);
    static ChineseDictionary fromText(const QByteArray& text);
    // Nothing when the file is missing or not a well-formed table.
    static std::optional<ChineseDictionary> mapped(const QString& tablePath);

    bool isEmpty() const { return total_ <= 0; }
    bool isMapped() const { return table_ != nullptr; }
    double total() const { return total_; }
    // The longest word in UTF-16 units, at most the longest that is looked up.
    qsizetype longest() const { return longest_; }
    std::optional<Entry> find(const QString& word) const;

    // A word of the program's own: it adds to the total and may lengthen the longest word.
    void add(const QString& word, Entry entry);
    // Gives a known word another class, keeping its frequency.
    void reclassify(const QString& word, const QString& lexicalClass);

    // The word class of a dictionary tag ("n", "vn", "nrfg").
    static QString lexicalClass(QByteArrayView tag);
    static constexpr qsizetype longestLookup = 16;

private:
    class Table;

    std::shared_ptr<const Table> table_;
    QHash<QString, Entry> words_; // the text dictionary's words, or the words added to the table
    double total_ = 0;
    qsizetype longest_ = 1;
};

} // namespace tavlin
