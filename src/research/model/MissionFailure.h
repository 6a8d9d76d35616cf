// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The ways a research mission can end without a report. Never stored.

#include <QString>
#include <boost/describe/enum.hpp>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(MissionFailure, emptyTerms, noCompetitors, anchorNotFound, network, auditUnavailable)

// "mission.failure." and the raw value: the key of the failure card's text in the string tables.
QString i18nKey(MissionFailure failure);
// The failure card's text in the interface language: what went wrong and what to do next.
QString displayText(MissionFailure failure);

} // namespace tavlin
