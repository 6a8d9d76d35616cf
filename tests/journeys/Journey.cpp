#include "tests/journeys/Journey.h"

#include "graphics/appearance/AppearanceSetting.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QtTest/QTest>

namespace tavlin::test {

namespace {

// Named by what is really shown, so a picture is never labelled with an appearance it does not have.
QString appearanceOf(const QWidget& widget) {
    return widget.palette().color(QPalette::Window).lightness() < 128 ? QStringLiteral("dark")
                                                                      : QStringLiteral("light");
}

} // namespace

Journey::Journey()
    : Journey(shellSections()) {}

Journey::Journey(std::vector<ShellSection> sections)
    : window_(language_, commands_, std::move(sections)) {
    // The look the program wears, following the setting as the running program does.
    auto& appearance = AppearanceSetting::shared();
    kit::installTheme(appearance.effective());
    appearanceFollower_ =
        QObject::connect(&appearance, &AppearanceSetting::effectiveChanged, &kit::applyAppearance);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
}

Journey::~Journey() {
    QObject::disconnect(appearanceFollower_);
    window_.close();
    drainEvents();
}

QString Journey::screenshot(const QString& name) {
    const QString folder = QStringLiteral(TAVLIN_SCREENS_DIR);
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/%2-%3-%4x%5.png")
                             .arg(folder, name, appearanceOf(window_), QString::number(window_.width()),
                                  QString::number(window_.height()));
    EXPECT_TRUE(window_.grab().save(path, "PNG")) << path.toStdString();
    return path;
}

bool Journey::quitsAfter(const std::function<void()>& action, int guardMs) {
    constexpr int timedOut = 99;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(timedOut); });
    guard.start(guardMs);
    QTimer::singleShot(0, qApp, action);
    return QApplication::exec() == 0;
}

} // namespace tavlin::test
