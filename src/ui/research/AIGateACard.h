// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The rival gate: the scouted rivals, each kept or dropped by a click on its row, a field that adds one by
// App Store link or id, "Reset" for the remembered choices of the category and "Continue". The card owns
// only the typed link and whether an add is awaited; everything else comes in through `setInputs`.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionTerms.h"
#include "ui/kit/View.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace tavlin {

class ImageMemoryCache;

namespace kit {
template <class T>
class Bound;
}

class AIGateACard : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::vector<MissionCompetitor> competitors;
        std::optional<MissionAnchorHint> anchor;
        std::vector<bool> selected; // for each competitor
        bool isAdding = false;
        bool canConfirm = false;
        std::size_t rememberedCount = 0;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    struct Actions {
        std::function<void(const MissionCompetitor&)> onToggle;
        std::function<Task<bool>(QString)> onAdd;
        std::function<void()> onForget;
        std::function<void()> onConfirm;
    };

    AIGateACard(ImageMemoryCache& images, Actions actions, QWidget* parent = nullptr);
    ~AIGateACard() override;

    void setInputs(Inputs inputs);
    bool isBusy() const { return inputs_.isAdding || isSubmitting_; }
    void submitLink();
    // The first rival's row, or the link field when there is none.
    void takeFocus();

    // One decimal in the interface language ("4.6", de "4,6"), or "—" when absent or not above 0.
    static QString ratingText(std::optional<double> rating);
    // The first three terms joined by " · ".
    static QString termsText(const std::vector<QString>& terms);

private:
    void refresh();
    kit::View row(const MissionCompetitor& competitor, bool kept) const;

    ImageMemoryCache& images_;
    Actions actions_;
    Inputs inputs_;
    bool isSubmitting_ = false;
    QLineEdit* link_;
    kit::Bound<Inputs>* body_;
    QWidget* add_;
    QWidget* spinner_;
    QWidget* confirm_;
    // Stopped when the card goes: an add that ends after that touches nothing.
    TaskScope lifetime_;
};

} // namespace tavlin
