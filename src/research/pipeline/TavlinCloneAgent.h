// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The four clone agents of the virtual office: the agent record, its small enumerations, the fixed roster
// and the rules for holograms and chatter lines. Plain values; GUI thread.

#include <QString>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(OfficeWorkState, office, working)
BOOST_DEFINE_ENUM_CLASS(OfficeLetterKind, region, term, review, brief, pricing, audit)
BOOST_DEFINE_ENUM_CLASS(OfficeShiftMode, morning, afternoon, night)

struct TavlinCloneAgent {
    enum class Role { lead, engineer, designer, sales };
    BOOST_DESCRIBE_NESTED_ENUM(Role, lead, engineer, designer, sales)

    QString id;
    QString name;
    Role role = Role::lead;
    QString roleKey;
    QString tagKey;
    QString wrapsKey;
    QString nowKey;
    QString bubbleKey;
    std::vector<QString> chatterKeys;
    double deskX = 0;
    double deskY = 0;
    std::vector<QString> specialties;
    OfficeWorkState workState = OfficeWorkState::office;
    QString taskKey;
    double progress = 0;
    OfficeLetterKind letterKind = OfficeLetterKind::region;

    bool isHologram(OfficeShiftMode shift) const;

    friend bool operator==(const TavlinCloneAgent&, const TavlinCloneAgent&) = default;
};

std::size_t qHash(const TavlinCloneAgent& agent, std::size_t seed = 0);

namespace OfficePreview {
// Scout, miner, strategist and analyst, in drawing order.
const std::vector<TavlinCloneAgent>& agents();
} // namespace OfficePreview

// The interface-language text of a task key ("office.task.mining") or chatter key
// ("office.scout.chatter.01"); any other key as it stands.
QString officeText(const QString& key);

namespace OfficeChatterRotation {
// The line advances once per full round of speakers.
QString lineKey(const TavlinCloneAgent& agent, std::int64_t episode, std::int64_t agentCount);
} // namespace OfficeChatterRotation

} // namespace tavlin
