// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/InterfaceLocale.h"

#include <mutex>

namespace tavlin {
namespace {

std::mutex languageMutex;
QString& currentLanguage() {
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

void setInterfaceLanguage(const QString& code) {
    std::scoped_lock lock(languageMutex);
    currentLanguage() = code.isEmpty() ? QStringLiteral("en") : code;
}

QString interfaceLanguage() {
    std::scoped_lock lock(languageMutex);
    return currentLanguage();
}

std::string formattingLocaleTag(const QString& code) {
    std::string tag = code.isEmpty() ? std::string("en") : code.toStdString();
    if (code == u"ar" || code.startsWith(u"ar-"))
        tag += "-u-nu-latn";
    return tag;
}

} // namespace tavlin
