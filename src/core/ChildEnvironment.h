// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The environment every program this one starts runs in: this process's own, with the locale set to
// C.UTF-8. The user's locale variables may name a locale the machine has not generated (a shell over SSH,
// a container, a minimal install), and some tools end at their first read when they cannot load it; the
// tools read and write UTF-8 whatever the user's language is. The interface language and the formats of
// this program still follow the user's variables.

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace tavlin {

class ChildEnvironment {
public:
    // From this process's environment as it is now.
    static ChildEnvironment ofThisProcess();
    // From "NAME=value" entries.
    explicit ChildEnvironment(const QStringList& variables);
    // A copy's entries would point into the original.
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;
    ChildEnvironment(ChildEnvironment&&) = default;
    ChildEnvironment& operator=(ChildEnvironment&&) = default;

    // "NAME=value" entries, for a QProcess.
    const QStringList& variables() const { return variables_; }
    // The same entries with a null at the end, for posix_spawn; valid while this lives.
    char* const* entries() const { return pointers_.data(); }

private:
    QStringList variables_;
    std::vector<QByteArray> bytes_;
    std::vector<char*> pointers_;
};

} // namespace tavlin
