// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The side panel while no agent is selected: every agent's row, a working one with the letter it
// carries and its task, the others chatting, one speaker at a time with the turn passing every 4.5
// seconds. Refreshed once a second while shown.

#include "research/pipeline/TavlinCloneAgent.h"
#include "ui/shared/office/OfficeCard.h"

#include <QBasicTimer>

namespace tavlin {

class OfficeChatterCard : public OfficeCard {
    Q_OBJECT

public:
    explicit OfficeChatterCard(QWidget* parent = nullptr);

    void setAgents(std::vector<TavlinCloneAgent> agents);

    struct Row {
        QString agentID;
        bool working = false;
        bool speaking = false;
        QString lineKey; // the task of a working agent, else the chatter line
    };
    static std::vector<Row> chatterList(const std::vector<TavlinCloneAgent>& agents,
                                        double secondsSinceReference);

protected:
    qreal layout(QPainter* painter, qreal width) const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void forgetMeasures() override;

private:
    qreal tallestLine(std::size_t index, const Row& row, const QFont& strong, const QFont& plain,
                      qreal width) const;

    std::vector<TavlinCloneAgent> agents_;
    // The tallest line of each row at a width: the card is painted every second and measured in every
    // layout pass, and each answer shapes every line the row may show.
    mutable QHash<QPair<std::size_t, int>, qreal> tallest_;
    QBasicTimer refresh_;
};

} // namespace tavlin
