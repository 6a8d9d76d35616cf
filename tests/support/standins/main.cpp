// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// tavlin-standins: the stand-in services as a program of their own, for the demo and for tests that start
// the product as a separate process.
//   tavlin-standins [--port N] [--port-file FILE] [--rank-history FILE] [--flaky SEED]
#include "platform/QuitOnSignal.h"
#include "tests/support/standins/RankHistorySeed.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

bool writePortFile(const QString& path, quint16 port) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(port) + '\n') > 0 &&
           file.commit();
}

} // namespace

int main(int argc, char** argv) {
    // The store's pictures are drawn with fonts, which need a GUI application; it never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is constructed, so the variable above has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 takes a free one."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("Where to write the port once listening."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption historyOption(
        QStringLiteral("rank-history"),
        QStringLiteral("Writes a few days of rank history of the top free charts there, for a fresh home."),
        QStringLiteral("FILE"));
    const QCommandLineOption flakyOption(
        QStringLiteral("flaky"), QStringLiteral("Answer late, fail, break or cut answers, drawn from SEED."),
        QStringLiteral("SEED"));
    parser.addOptions({portOption, portFileOption, historyOption, flakyOption});
    // Handles --help and unknown options itself by ending the process, so the code below sees only
    // options that parsed.
    parser.process(app);

    bool valid = false;
    const uint port = parser.value(portOption).toUInt(&valid);
    // The range check guards the cast to quint16 further down: 70000 parses as a number but would
    // be cut to 4464.
    if (!valid || port > 65535) {
        std::fprintf(stderr, "tavlin-standins: --port wants a number from 0 to 65535\n");
        return 2;
    }
    // Done before the server starts, so anyone who sees the port can count on the history file
    // being complete.
    if (parser.isSet(historyOption) &&
        !tavlin::standins::writeRankHistory(parser.value(historyOption), tavlin::standins::demoStorefronts(),
                                            QDateTime::currentDateTimeUtc())) {
        std::fprintf(stderr, "tavlin-standins: can't write the rank history\n");
        return 1;
    }
    tavlin::standins::StandInServer server;
    tavlin::standins::addServiceRoutes(server);
    tavlin::standins::addControlRoute(server);
    // Routes and flakiness are set up before start(), so the first request already meets the full
    // configuration.
    if (parser.isSet(flakyOption))
        server.beFlaky(parser.value(flakyOption).toUInt());
    if (!server.start(quint16(port))) {
        std::fprintf(stderr, "tavlin-standins: can't listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Has to follow start(): with --port 0 the number is known only once the server listens, which
    // is why server.port() is written and not the option's value.
    if (parser.isSet(portFileOption) && !writePortFile(parser.value(portFileOption), server.port())) {
        std::fprintf(stderr, "tavlin-standins: can't write the port file\n");
        return 1;
    }
    std::printf("tavlin-standins listening on %s\n", qPrintable(server.url().toString()));
    // Output to a pipe is usually held back until its buffer fills, and exec() below doesn't
    // return while the server runs, so a parent process waiting for this line would not see it
    // without the flush.
    std::fflush(stdout);
    tavlin::quitOnTerminationSignals();
    return QGuiApplication::exec();
}
