#pragma once
// The research workspace: the request console, the office that shows the mission at work, and the gate
// or failure card the mission is waiting on. It keeps no copy of mission state: every part is redrawn from
// the pipeline and its board when they change. The typed request lives only as long as the page; a
// request handed over by the daily radar replaces it whenever the page is shown or a new one arrives.

#include "research/pipeline/OfficeMissionBoard.h"

#include <QWidget>
#include <optional>

namespace tavlin {

class AIGateACard;
class AIMissionConsole;
class CompetitorPreferenceStore;
class Defaults;
class MissionPipeline;
class MissionSeedInbox;
class VirtualOfficeView;
namespace kit {
class BoundBase;
}

class AIProductManagerView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        MissionPipeline& pipeline;
        CompetitorPreferenceStore& preferences;
        Defaults& defaults;
        MissionSeedInbox& seeds;
    };

    // On the program's shared pipeline, preference store and defaults.
    explicit AIProductManagerView(QWidget* parent = nullptr);
    explicit AIProductManagerView(Services services, QWidget* parent = nullptr);
    ~AIProductManagerView() override;

    // The console step in progress for a board stage: none while idle, rejected or failed; the number of
    // steps once done.
    static std::optional<int> currentStepIndex(OfficeMissionStage stage);

    QString prompt() const;
    void setPrompt(const QString& prompt);
    // Starts with the typed request; a blank one retries the mission's own request.
    void retry();
    // Puts a request handed over by the daily radar into the field, without starting it.
    void applyPendingSeed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void refreshGate();
    void refreshHeader();
    bool autoAudit() const;

    Services services_;
    AIMissionConsole* console_;
    VirtualOfficeView* office_;
    kit::BoundBase* header_;
    kit::BoundBase* deck_;
    AIGateACard* gate_ = nullptr;
    kit::BoundBase* failure_;
    QWidget* gateSlot_;
};

} // namespace tavlin
