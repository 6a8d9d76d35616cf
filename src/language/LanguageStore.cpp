// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/LanguageStore.h"

#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"
#include "platform/Defaults.h"

namespace tavlin {

namespace {
const QString choiceKey = QStringLiteral("tavlin.language");
const QString preferredKey = QStringLiteral("AppleLanguages");
} // namespace

LanguageStore::LanguageStore(Defaults& defaults, QObject* parent)
    : LanguageStore(defaults, LanguageBundle::shared(), QLocale::system().uiLanguages(), parent) {}

LanguageStore::LanguageStore(Defaults& defaults, LanguageBundle& bundle,
                             const QStringList& preferredLanguages, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , bundle_(bundle)
    , code_(AppLanguage::currentCode(defaults.text(choiceKey).value_or(QString()), preferredLanguages)) {
    apply();
}

// Texts come from the language's table, and dates, numbers and relative times follow its locale.
void LanguageStore::apply() {
    bundle_.setActiveCode(code_);
    QLocale::setDefault(locale());
}

Qt::LayoutDirection LanguageStore::layoutDirection() const {
    return AppLanguage::isRightToLeft(code_) ? Qt::RightToLeft : Qt::LeftToRight;
}

QLocale LanguageStore::locale() const {
    return QLocale(code_);
}

void LanguageStore::select(const QString& code) {
    if (code == code_ || !AppLanguage::isSupported(code))
        return;
    code_ = code;
    persist();
    Q_EMIT codeChanged(code_);
}

void LanguageStore::persist() {
    // A choice stored as something other than text could not be read at start; keep it aside.
    if (defaults_.contains(choiceKey) && !defaults_.text(choiceKey))
        defaults_.preserveCorrupt(choiceKey);
    defaults_.setText(choiceKey, code_);
    defaults_.setTextList(preferredKey, {code_});
    apply();
}

} // namespace tavlin
