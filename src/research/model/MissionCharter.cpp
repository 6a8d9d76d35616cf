// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCharter.h"

#include "core/JsonCodec.h"

namespace tavlin {

// Identifies a tier by its level's raw name, decides when a charter or its listing text counts as
// empty, and decodes a stored charter part by part. Text of white space alone counts as blank in
// both emptiness checks.
QString MissionCharter::Tier::id() const {
    const std::string_view raw = rawValue(level);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

bool MissionCharter::ASO::isEmpty() const {
    return title.trimmed().isEmpty() && subtitle.trimmed().isEmpty() && hook.trimmed().isEmpty();
}

// Segments, plays and listing text do not count: a charter with only these is still empty.
bool MissionCharter::isEmpty() const {
    return naming.productName.trimmed().isEmpty() && revenue.tiers.empty() && roadmap.empty();
}

MissionCharter MissionCharter::fromJson(const boost::json::value& json) {
    const boost::json::object& object = json::detail::readObject(json);
    // Initialisers must follow the members' declaration order. A new member left out here would
    // silently keep its default.
    return {
        .naming = json::memberOr<Naming>(object, "naming", {}),
        .revenue = json::memberOr<Revenue>(object, "revenue", {}),
        .roadmap = json::memberOr<std::vector<Stage>>(object, "roadmap", {}),
        .segments = json::memberOr<std::vector<Segment>>(object, "segments", {}),
        .plays = json::memberOr<std::vector<Play>>(object, "plays", {}),
        .aso = json::memberOr<std::optional<ASO>>(object, "aso", std::nullopt),
    };
}

TAVLIN_JSON_INSTANTIATE(MissionCharter);

} // namespace tavlin
