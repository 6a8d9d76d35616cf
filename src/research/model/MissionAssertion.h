// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A prioritised claim of a mission report with the evidence it cites, and the auditor's judgement of it.

#include <QString>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string_view>

namespace tavlin {

struct MissionAssertion {
    enum class Priority { p0, p1, p2 }; // a must-do backed by evidence down to optional
    BOOST_DESCRIBE_NESTED_ENUM(Priority, p0, p1, p2)

    QString id; // "a0", "a1", ... in draft order
    Priority priority = Priority::p2;
    QString statement;
    QString evidence; // the supplied numbers or named rivals the claim cites
    std::int64_t sourceCount = 1;

    friend bool operator==(const MissionAssertion&, const MissionAssertion&) = default;
};

constexpr std::string_view enumRawValue(MissionAssertion::Priority priority) {
    switch (priority) {
    case MissionAssertion::Priority::p0:
        return "P0";
    case MissionAssertion::Priority::p1:
        return "P1";
    case MissionAssertion::Priority::p2:
        return "P2";
    }
    return {};
}

struct AuditVerdict {
    enum class Outcome { pass, reject };
    BOOST_DESCRIBE_NESTED_ENUM(Outcome, pass, reject)

    QString id;        // the judged assertion's id
    QString assertion; // its statement
    QString challenge;
    bool evidenceSupported = false;
    Outcome outcome = Outcome::reject;
    QString note;

    friend bool operator==(const AuditVerdict&, const AuditVerdict&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionAssertion, (), (id, priority, statement, evidence, sourceCount))
BOOST_DESCRIBE_STRUCT(AuditVerdict, (), (id, assertion, challenge, evidenceSupported, outcome, note))

} // namespace tavlin
