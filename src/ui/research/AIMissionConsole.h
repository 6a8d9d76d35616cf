// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The card where the request is written and the mission started: the request editor, the suggestions, the
// audit switch, the start button and the five-step progress strip. The request text lives in the editor,
// which is never rebuilt; everything else is redrawn from the workspace's values.

#include <QWidget>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace tavlin {
namespace kit {
template <class T>
class Bound;
}

class AIMissionConsole : public QWidget {
    Q_OBJECT
public:
    struct State {
        bool autoAudit = true;
        std::optional<int> currentStepIndex;
        bool canStart = false;
        friend bool operator==(const State&, const State&) = default;
    };

    AIMissionConsole(std::function<void()> onStart, std::function<void(bool)> onAutoAudit,
                     QWidget* parent = nullptr);

    QString prompt() const;
    void setPrompt(const QString& prompt);
    void setState(State state);
    // The share of the step in progress that is done, shown under the steps while above 0 (none hides it);
    // it changes no part of the console but its own line.
    void setStepProgress(std::optional<double> share);
    // Enabled when the workspace allows a start and the trimmed request is not empty.

Q_SIGNALS:
    void promptEdited();

private:
    struct Shown;
    void refresh();

    std::function<void()> onStart_;
    std::function<void(bool)> onAutoAudit_;
    QPlainTextEdit* editor_;
    kit::Bound<Shown>* actions_;
    QWidget* stepProgress_;
    State state_;
};

} // namespace tavlin
