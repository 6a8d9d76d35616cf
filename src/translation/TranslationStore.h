// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Every translation obtained anywhere, in memory for the run of the program: at most 200, the first
// stored going first. A translation is filed under the app id, the interface language it was made for
// and the source text exactly as shown, joined by "|". GUI thread. `changed` tells the screens that a
// translation was filed or dropped, or that the interface language moved (so keys find other entries).

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

namespace tavlin {

class TranslationStore : public QObject {
    Q_OBJECT

public:
    static constexpr int capacity = 200;
    using LanguageSource = std::function<QString()>;

    // The default reads the interface language from the language bundle, "en" when it has none.
    explicit TranslationStore(LanguageSource currentLanguage = {}, QObject* parent = nullptr);

    static QString key(const QString& appId, const QString& language, const QString& text);
    // The key under the interface language current now.
    QString keyFor(const QString& appId, const QString& text) const;
    QString currentLanguage() const;

    std::optional<QString> translation(const QString& key) const;
    // The texts of `texts` not yet translated for `appId` in the current language: not empty, each
    // once, in their first order.
    QStringList untranslated(const QStringList& texts, const QString& appId) const;
    void store(const QString& translated, const QString& key);

    int count() const { return int(cache_.size()); }

public Q_SLOTS:
    // The interface language changed: views read their keys again.
    void languageChanged();

Q_SIGNALS:
    void changed();

private:
    LanguageSource currentLanguage_;
    QHash<QString, QString> cache_;
    std::deque<QString> order_;
};

} // namespace tavlin
