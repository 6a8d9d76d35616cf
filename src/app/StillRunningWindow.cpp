// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/StillRunningWindow.h"

#include "language/Localized.h"
#include "ui/kit/Button.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Asks whether to keep waiting for the instance opened before, and passes the reply to the
// callback in answer_. The buttons and closeEvent all go through answer: true leaves the window
// open with its button disabled, while false hides it and clears the callback, so nothing is
// reported after that.
StillRunningWindow::StillRunningWindow(std::function<void(bool)> answer)
    : answer_(std::move(answer)) {
    setObjectName(QStringLiteral("stillRunning"));
    setWindowTitle(QStringLiteral("Tavlin Online"));
    // Closing just hides the window, so whoever created it still has to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The instance before may wake and come forward while this one waits; the question stays in front.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(
        Column{{.spacing = 12, .padding = Insets::all(20)},
               Row{{.spacing = 10, .align = Align::center},
                   SymbolIcon{"exclamationmark.triangle.fill", 18, Color::warning},
                   Text{title(), Font::headline}.wholeWords()},
               Text{message(), Font::body}.wholeWords(),
               Row{{.spacing = 8},
                   Stretch{},
                   Button{localized("Quit"), [this] { this->answer(false); }, ButtonKind::secondary}.name(
                       QStringLiteral("stillRunning.quit")),
                   Button{localized("Try Again"), [this] { this->answer(true); }}.name(
                       QStringLiteral("stillRunning.tryAgain"))}}
            .build());
    // As high as its wrapped texts need at its width, in the middle of the screen.
    constexpr int width = 440;
    // Comes after the layout is filled, since the height depends on how the texts wrap at 440.
    setFixedSize(width, heightForWidth(width));
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // setTrying uses this pointer without a check, so the name must match the button's above.
    tryAgain_ = findChild<QWidget*>(QStringLiteral("stillRunning.tryAgain"));
}

void StillRunningWindow::setTrying(bool trying) {
    tryAgain_->setEnabled(!trying);
}

QString StillRunningWindow::title() {
    return localized("Tavlin Online Is Still Open");
}

QString StillRunningWindow::message() {
    return localized("The Tavlin Online opened before is still closing, or does not answer, so this one "
                     "can't open yet. Try again in a moment; if it stays, quit it and open Tavlin Online "
                     "again.");
}

void StillRunningWindow::answer(bool tryAgain) {
    if (!answer_)
        return;
    if (tryAgain) {
        // Disabled before the callback runs, so a setTrying(false) made inside it is not undone.
        setTrying(true);
        answer_(true);
        return;
    }
    hide();
    // The callback is cleared before it is called, so closing the window from inside it finds none
    // and does not answer twice.
    std::exchange(answer_, nullptr)(false);
}

void StillRunningWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    answer(false);
}

} // namespace tavlin
