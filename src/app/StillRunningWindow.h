// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What a launch shows when the Tavlin Online opened before still holds its place but neither answers nor
// ends: it may still be closing its files on a slow disk, or it hangs. It stands in front of every other
// window while the launch waits on; once the launch has given up waiting, the user waits again or gives up.

#include <QWidget>
#include <functional>

namespace tavlin {

class StillRunningWindow final : public QWidget {
    Q_OBJECT
public:
    // `answer` hears true for "Try Again", false for "Quit" or a closed window; nothing once it has heard
    // false.
    explicit StillRunningWindow(std::function<void(bool tryAgain)> answer);

    // While the launch still tries, "Try Again" is not offered.
    void setTrying(bool trying);

    static QString title();
    static QString message();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void answer(bool tryAgain);

    std::function<void(bool)> answer_;
    QWidget* tryAgain_ = nullptr;
};

} // namespace tavlin
