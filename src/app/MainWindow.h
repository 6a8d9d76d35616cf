// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The main window: the desktop's own frame around the root view, and the window's commands.

#include "app/ShellSection.h"
#include "app/WindowFrame.h"
#include "platform/StoredRecord.h"

#include <QMainWindow>
#include <optional>

namespace tavlin {

class AppServices;
class RootView;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppServices& services, LanguageStore& language, AppCommandCenter& commands,
               std::vector<ShellSection> sections = shellSections(), QWidget* parent = nullptr);

    RootView& root() const { return *root_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens where the window was last closed, or at its default size, within the screen's available area.
    void placeOnScreen();
    // The desktop frames the window only once it has mapped it, and frames it anew when it is maximised or
    // restored: each new frame places the window again, title bar included, within the screen.
    void followFrame();
    void keepOnScreen(QMargins frame);
    QMargins desktopFrame() const;
    void saveFrame();
    void addCommands();
    // The title, the commands' names and the direction of the interface language.
    void retitle();

    LanguageStore& language_;
    AppCommandCenter& commands_;
    RootView* root_;
    StoredRecord<WindowFrame> frame_;
    QSize contentMinimum_;                 // the root view's own, before the screen's room shrinks it
    std::optional<QMargins> placedWithin_; // the desktop's frame the window was last placed for
    bool frameCheckQueued_ = false;
};

} // namespace tavlin
