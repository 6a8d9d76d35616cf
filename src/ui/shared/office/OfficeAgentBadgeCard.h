// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The side panel while an agent is selected: its lab badge with portrait, unit number, archive rows and
// barcode, and a selector row to switch to another agent.

#include "research/pipeline/TavlinCloneAgent.h"
#include "ui/shared/office/OfficeCard.h"

namespace tavlin {

class OfficeAgentBadgeCard : public OfficeCard {
    Q_OBJECT

public:
    explicit OfficeAgentBadgeCard(QWidget* parent = nullptr);

    void setAgents(std::vector<TavlinCloneAgent> agents);
    void setSelectedAgentID(const QString& id);

    // "UNIT #003" for the third agent; an id that names no agent counts as the first.
    static QString unitText(const std::vector<TavlinCloneAgent>& agents, const QString& selectedAgentID);

protected:
    qreal layout(QPainter* painter, qreal width) const override;

private:
    std::vector<TavlinCloneAgent> agents_;
    QString selectedAgentID_;
};

} // namespace tavlin
