// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The interface language chosen inside the program, independent of the system's. GUI thread only. It
// starts from the stored choice (or the system's preferred languages), keeps the bundle's tables in step
// and stores every switch, so the next start opens in the same language.

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tavlin {

class Defaults;
class LanguageBundle;

class LanguageStore : public QObject {
    Q_OBJECT

public:
    // The choice kept in `defaults`, the shared bundle, and the system's preferred languages.
    explicit LanguageStore(Defaults& defaults, QObject* parent = nullptr);
    LanguageStore(Defaults& defaults, LanguageBundle& bundle, const QStringList& preferredLanguages,
                  QObject* parent = nullptr);

    // Always one of the supported codes.
    QString code() const { return code_; }
    Qt::LayoutDirection layoutDirection() const;
    QLocale locale() const;

    // What the settings list calls. Does nothing for the current code or one that is not supported.
    void select(const QString& code);

Q_SIGNALS:
    void codeChanged(const QString& code);

private:
    void persist();
    void apply();

    Defaults& defaults_;
    LanguageBundle& bundle_;
    QString code_;
};

} // namespace tavlin
