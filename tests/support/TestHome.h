// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A throw-away home for tests: every XDG folder and the temporary folder point into one fresh directory,
// so tests touch real files but never the user's.

#include <QString>
#include <QTemporaryDir>

namespace tavlin::test {

class TestHome {
public:
    // Called once before the application object exists.
    static void installProcessHome();
    static QString root();
    // Whether any file below the home holds these bytes, hidden ones included: for what must never be
    // written down, such as a secret.
    static bool anyFileContains(const QByteArray& bytes);
};

} // namespace tavlin::test
