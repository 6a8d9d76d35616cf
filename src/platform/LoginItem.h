// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Starting the program when the user logs in, as an XDG autostart entry
// (autostart/tavlin-online.desktop in the user's config folder).

#include "core/Expected.h"

#include <QString>

namespace tavlin {

class LoginItem {
public:
    // `autostartDir` and `executable` default to the user's autostart folder and this program.
    explicit LoginItem(QString autostartDir = defaultAutostartDir(), QString executable = {});

    static QString defaultAutostartDir();

    Expected<void, QString> registerAtLogin();
    Expected<void, QString> unregister();
    bool isRegistered() const;

    QString entryPath() const;
    // The Exec value that starts `program`, quoted and escaped as desktop entries require.
    static QString execValue(const QString& program);

private:
    QString autostartDir_;
    QString executable_;
};

} // namespace tavlin
