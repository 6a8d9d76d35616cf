// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The main window: the desktop's own frame around the root view, and the window's commands.

#include "app/ShellSection.h"

#include <QMainWindow>

namespace tavlin {

class AppServices;
class RootView;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
               std::vector<ShellSection> sections = shellSections(), QWidget* parent = nullptr);

    RootView& root() const { return *root_; }

private:
    void addCommands();
    // The title, the commands' names and the direction of the interface language.
    void retitle();

    LanguageStore& language_;
    AppCommandCenter& commands_;
    RootView* root_;
};

} // namespace tavlin
