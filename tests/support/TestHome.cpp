// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace tavlin::test {

namespace {
// Creates one temporary directory for the process and points the XDG variables and TMPDIR into it.
// The pointer stays null until installProcessHome() runs, and root() gives an empty string until
// then. An exit handler deletes the directory with its contents.
QTemporaryDir* home = nullptr;
}

void TestHome::installProcessHome() {
    // Reads the temporary path before TMPDIR changes below, so the home lies in the outer
    // temporary folder.
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tavlin-test-XXXXXX"));
    home->setAutoRemove(true);
    const QString base = home->path();
    for (const char* name : {"config", "data", "cache", "state", "runtime", "tmp"})
        QDir(base).mkpath(QString::fromLatin1(name));
    // The XDG rules want the runtime folder open to its owner alone, whatever the umask gave it.
    QFile::setPermissions(base + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (base + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (base + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (base + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_STATE_HOME", (base + QStringLiteral("/state")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (base + QStringLiteral("/runtime")).toUtf8());
    qputenv("TMPDIR", (base + QStringLiteral("/tmp")).toUtf8());
    std::atexit([] { delete home; });
}

QString TestHome::root() {
    return home ? home->path() : QString();
}

bool TestHome::anyFileContains(const QByteArray& bytes) {
    QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // A file that cannot be opened counts as not holding the bytes.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            return true;
    }
    return false;
}

} // namespace tavlin::test
