#pragma once
// The page of one launch: its picture, name, tagline, launch date, topics and counts, its screenshots,
// its description and its links, with a button to the product's site and a short confirmation after
// copying its link. It only reads the launch it was given and loads nothing but pictures.

#include "launches/LaunchPost.h"

#include <QWidget>
#include <optional>

namespace tavlin {

namespace kit {
class ToastModifier;
}

class LaunchDetailView : public QWidget {
    Q_OBJECT
public:
    explicit LaunchDetailView(LaunchPost post, QWidget* parent = nullptr);

    const LaunchPost& post() const { return post_; }
    const std::optional<QString>& toast() const { return toast_; }
    void copyLink();

Q_SIGNALS:
    void backRequested();

private:
    QWidget* topBar();
    QWidget* body();

    LaunchPost post_;
    std::optional<QString> toast_;
    kit::ToastModifier* toastView_ = nullptr;
};

} // namespace tavlin
