// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The collapsible office panel: a header, the scene beside (or above, when narrow) the selected agent's
// badge or the chatter card, and the shift bar. It keeps the shift, the selection and the collapse
// itself; the agents come from whoever embeds it, usually a mission's progress board. A new shift fades in
// over 0.25 s, the selection moves in 0.18 s and collapsing folds the panel in 0.22 s, each only while the
// panel is shown and without reduced motion.

#include "research/pipeline/TavlinCloneAgent.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tavlin {

class OfficeMissionBoard;
class OfficePixelCanvas;
class OfficeShiftBar;
class OfficeChatterCard;
class OfficeAgentBadgeCard;
class OfficeChip;
class OfficeBoardArea;
class OfficeDrawer;
class OfficeTransition;

class VirtualOfficeView : public QWidget {
    Q_OBJECT
    // Folded by the user, the office stays folded when the page is made again.
    Q_PROPERTY(bool collapsed READ isCollapsed WRITE setCollapsed)
    Q_CLASSINFO("keptProperty", "collapsed")

public:
    explicit VirtualOfficeView(QWidget* parent = nullptr);
    // Follows the board's stage and progress for as long as both live.
    explicit VirtualOfficeView(OfficeMissionBoard& board, QWidget* parent = nullptr);

    void setAgents(std::vector<TavlinCloneAgent> agents);
    const std::vector<TavlinCloneAgent>& agents() const { return agents_; }

    void select(const QString& agentID);
    void deselect();
    const QString& selectedAgentID() const { return selectedAgentID_; }
    void setShiftMode(OfficeShiftMode shift);
    OfficeShiftMode shiftMode() const { return shiftMode_; }
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return collapsed_; }
    // The side panel shows the badge of a selected agent that is on the roster.
    bool showsBadge() const;
    // Changes take effect at once, and the scene stands still.
    void setReduceMotion(bool reduce);
    bool isTransitioning() const;
    void finishTransitions();

    OfficePixelCanvas* scene() const { return scene_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    double foldTo() const;
    void fadeInPanel();

    std::vector<TavlinCloneAgent> agents_;
    OfficeShiftMode shiftMode_ = OfficeShiftMode::morning;
    QString selectedAgentID_;
    bool collapsed_ = false;
    bool reduceMotion_ = false;
    OfficeTransition* fold_ = nullptr;
    OfficeTransition* panelFade_ = nullptr;
    QPointer<QWidget> fadingPanel_;
    double foldFrom_ = 1;
    OfficeDrawer* drawer_ = nullptr;

    OfficeChip* collapseButton_ = nullptr;
    QWidget* divider_ = nullptr;
    OfficeBoardArea* board_ = nullptr;
    OfficePixelCanvas* scene_ = nullptr;
    OfficeChatterCard* chatter_ = nullptr;
    OfficeAgentBadgeCard* badge_ = nullptr;
    OfficeShiftBar* shiftBar_ = nullptr;
};

} // namespace tavlin
