// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The language numbers and dates are written in. The interface language sets it whenever it changes; any
// thread may read it. Codes are the interface's own ("de", "zh-Hans", "pt", "ar").

#include <QString>
#include <optional>
#include <string>

namespace tavlin {

void setInterfaceLanguage(const QString& code);
// "en" until one is set; on a thread inside a PinnedInterfaceLanguage, its code.
QString interfaceLanguage();

// For the time it lives, interfaceLanguage() gives `code` on this thread, whatever is set meanwhile.
class PinnedInterfaceLanguage {
public:
    explicit PinnedInterfaceLanguage(QString code);
    ~PinnedInterfaceLanguage();
    PinnedInterfaceLanguage(const PinnedInterfaceLanguage&) = delete;
    PinnedInterfaceLanguage& operator=(const PinnedInterfaceLanguage&) = delete;

private:
    std::optional<QString> previous_;
};

// The ICU locale tag that writes a language code's numbers and dates. Arabic keeps Western digits: ranks,
// ids, versions and chart scales come in them, and a screen never mixes two digit systems.
std::string formattingLocaleTag(const QString& code);

} // namespace tavlin
