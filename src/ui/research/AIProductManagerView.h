// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The research workspace: the request console, the office that shows the mission at work, the gate or
// failure card the mission is waiting on, and the evidence and report cards. It keeps no copy of mission
// state: every part is redrawn from the pipeline and its board when its own input changes, so a progress
// tick repaints only the office. The typed request lives only as long as the page; a request handed over
// by the daily radar replaces it whenever the page is shown or a new one arrives. An export outlives the
// page that started it.

#include "core/Expected.h"
#include "export/MissionReportExportFormat.h"
#include "research/model/MissionFailure.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "ui/shared/DesktopServices.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

namespace tavlin {

class AIGateACard;
class AIMissionConsole;
class CompetitorPreferenceStore;
class AutoAuditSetting;
class MissionPipeline;
class MissionSeedInbox;
class TaskScope;
struct MissionCluster;
struct MissionCompetitor;
struct MissionLandscape;
struct MissionMetadataDigest;
struct MissionReport;
class VirtualOfficeView;
namespace kit {
template <class T>
class Bound;
class ScrollPageView;
} // namespace kit

class AIProductManagerView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        MissionPipeline& pipeline;
        CompetitorPreferenceStore& preferences;
        AutoAuditSetting& autoAudit;
        MissionSeedInbox& seeds;
        // Where an export runs: it still ends and is offered when the page has gone.
        TaskScope& exports;
        DesktopServices desktop;
    };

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
    // Writes the mission's request, evidence and report and offers the file to share; "Export Failed"
    // when it could not be written, or, for a PDF, when there is no report yet.
    void exportDraft(MissionReportExportFormat format);

Q_SIGNALS:
    void exported(const QString& path);
    void exportFailed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct DeckShown;

    QWidget* buildEvidence();
    void refresh();
    void refreshGate();
    void refreshHeader();
    void refreshEvidence();
    void scrollIntoView(QWidget* part);
    void passFocusOnFromGate();
    void passFocusOnFromEvidence();
    bool autoAudit() const;
    // The request the mission was started with, else the typed one.
    QString exportPrompt() const;
    void finishExport(const Expected<QString, QString>& written);
    static void settleExport(const QPointer<AIProductManagerView>& page, const kit::ShareService& share,
                             const Expected<QString, QString>& written);

    Services services_;
    AIMissionConsole* console_;
    VirtualOfficeView* office_;
    kit::Bound<bool>* header_;
    kit::Bound<DeckShown>* deck_;
    AIGateACard* gate_ = nullptr;
    kit::Bound<std::optional<MissionFailure>>* failure_;
    QWidget* gateSlot_;
    kit::Bound<std::vector<MissionCompetitor>>* competitors_;
    kit::Bound<std::vector<MissionLandscape>>* landscapes_;
    kit::Bound<MissionMetadataDigest>* metadata_;
    kit::Bound<std::vector<MissionCluster>>* clusters_;
    struct ReportShown;
    kit::Bound<ReportShown>* report_;
    QWidget* evidence_ = nullptr;
    kit::ScrollPageView* scroll_ = nullptr;
    OfficeMissionStage shownStage_ = OfficeMissionStage::idle;
};

} // namespace tavlin
