// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A part of a screen rebuilt from one input: when the input changes, only this part is built again, and
// the named widgets in it keep their focus, their typed text and their scroll position.
//
//   auto* rows = new Bound<std::vector<RankingApp>>([](const auto& apps) { return Column{...}; });
//   connect(&model, &RankingsModel::rowsChanged, rows, [=] { rows->set(model.rows()); });
//   ... Column{{}, PageHeader{...}, View(rows)} ...

#include "ui/kit/View.h"

#include <QHash>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavlin::kit {

// What a named widget shows that a widget built again in its place would not: its typed text and cursor,
// its scroll position, and the property its class names as its own kept state
// (Q_CLASSINFO("keptProperty", "collapsed"): what the user folded stays folded).
struct NamedState {
    QString text;
    int cursor = -1;
    int vertical = -1;
    int horizontal = -1;
    QVariant kept;
};
// The state of the named widgets in `root`, and the same given back to the widgets of those names in a
// part built anew.
QHash<QString, NamedState> keepNamedState(QWidget* root);
void restoreNamedState(QWidget* root, const QHash<QString, NamedState>& kept);

class BoundBase : public QWidget {
    Q_OBJECT
public:
    explicit BoundBase(QWidget* parent = nullptr);
    int rebuilds() const { return rebuilds_; }
    // Builds the part again from the input it holds, in the interface language chosen now.
    virtual void rebuildFromInput() {}

    // Runs `update` (which sets this part) in a later turn of its own, after a frame (see FramePaced.h),
    // once however often it is asked for before that turn, with the last `update` given: a screen that
    // fills several large parts at once shows each as it is ready instead of holding the window for all.
    void updateLater(std::function<void()> update);

protected:
    // Replaces the built part, carrying focus, text and scroll over by object name.
    void replace(const View& view);

private:
    QWidget* current_ = nullptr;
    int rebuilds_ = 0;
    std::function<void()> pendingUpdate_;
};

template <class T>
class Bound : public BoundBase {
public:
    explicit Bound(std::function<View(const T&)> build, QWidget* parent = nullptr)
        : BoundBase(parent)
        , build_(std::move(build)) {}

    void set(const T& value) {
        if (value_ && *value_ == value)
            return;
        value_ = value;
        replace(build_(*value_));
    }
    // Builds the part again from the input it holds: a control that asked for a change its owner refused
    // shows the owner's value again.
    void rebuild() {
        if (value_)
            replace(build_(*value_));
    }
    void rebuildFromInput() override { rebuild(); }

private:
    std::function<View(const T&)> build_;
    std::optional<T> value_;
};

// Builds every bound part under `root` again from its input, in the interface language chosen now; the
// widgets around them stay, with their models, their work under way and their state.
void retranslateBoundParts(QWidget* root);

// A piece built in a later turn than the one that builds its screen, after a frame (see FramePaced.h), for
// the lower parts of a long card: what is on top shows first, and no single stretch holds the window for
// the time of all the parts. Its content is built in that turn: hand it pieces, not widgets made
// beforehand, which nothing deletes if the screen goes first.
struct Later {
    View content;
    QWidget* build() const;
};

} // namespace tavlin::kit
