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
};

} // namespace tavlin::test
