// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Test helper: claims the single instance at the socket path given as its argument, prints its role and,
// when it became the primary, dies at once as a crashed run would, leaving its lock and socket behind.
#include "core/TaskScope.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

using namespace tavlin;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    TaskScope scope;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        const SingleInstance::Role role = co_await instance.claim(token);
        std::puts(role == SingleInstance::Role::primary ? "primary" : "secondary");
        std::fflush(stdout);
        if (role == SingleInstance::Role::primary)
            std::raise(SIGKILL);
        QCoreApplication::quit();
    });
    return app.exec();
}
