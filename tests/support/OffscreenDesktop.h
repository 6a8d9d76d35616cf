// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The offscreen display as large as a desktop's, so that the main window opens at its own default size
// there: the plugin's own screen is 800 pixels square, and the window fits itself to its screen.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavlin::test {

// Writes the screen's description into `folder` and gives the platform that reads it, or the plain
// offscreen platform where it could not be written.
inline QByteArray offscreenDesktop(const QString& folder) {
    const QString path = folder + QStringLiteral("/offscreen-screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return "offscreen";
    file.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + QFile::encodeName(path);
}

} // namespace tavlin::test
