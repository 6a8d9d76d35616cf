#include "app/TavlinOnlineApp.h"

#include "app/MainWindow.h"
#include "core/Offload.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "graphics/images/BrandArtwork.h"
#include "language/LanguageStore.h"
#include "platform/SingleInstance.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppCommandCenter.h"

#include <QApplication>

namespace tavlin {

TavlinOnlineApp::TavlinOnlineApp()
    : language_(std::make_unique<LanguageStore>())
    , commands_(std::make_unique<AppCommandCenter>())
    , instance_(std::make_unique<SingleInstance>()) {
    QGuiApplication::setLayoutDirection(language_->layoutDirection());
    QGuiApplication::setWindowIcon(BrandArtwork::appIcon());
    auto& appearance = AppearanceSetting::shared();
    kit::installTheme(appearance.effective());
    connect(&appearance, &AppearanceSetting::effectiveChanged, this, &kit::applyAppearance);
    connect(language_.get(), &LanguageStore::codeChanged, this,
            [this] { QGuiApplication::setLayoutDirection(language_->layoutDirection()); });
    connect(instance_.get(), &SingleInstance::activationRequested, this, &TavlinOnlineApp::showMainWindow);
}

TavlinOnlineApp::~TavlinOnlineApp() = default;

void TavlinOnlineApp::start() {
    scope_.spawn([this](std::stop_token token) { return launch(token); });
}

Task<void> TavlinOnlineApp::launch(std::stop_token token) {
    const auto role = co_await instance_->claim(token);
    if (role == SingleInstance::Role::secondary) {
        QCoreApplication::exit(0);
        co_return;
    }
    window_ = std::make_unique<MainWindow>(*language_, *commands_);
    showMainWindow();
}

void TavlinOnlineApp::showMainWindow() {
    if (!window_)
        return;
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

int TavlinOnlineApp::run() {
    int status = 0;
    {
        TavlinOnlineApp program;
        program.start();
        status = QApplication::exec();
    }
    workerPool().waitForDone();
    return status;
}

} // namespace tavlin
