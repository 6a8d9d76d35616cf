// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/pipeline/TavlinCloneAgent.h"

#include "language/Localized.h"

#include <QHash>
#include <QHashFunctions>

namespace tavlin {

namespace {

// Supplies the office roster, the texts behind its keys, the choice of chatter line, the hologram
// rule and the agent hash. agent() builds a roster entry and derives its chatter keys from the id;
// lineKey() picks one of those keys, and officeText() looks up its text. Roster ids, derived keys
// and the text table must therefore agree. Roster and table are built on first use and then
// shared.
std::vector<QString> chatterOf(const QString& id) {
    return {QStringLiteral("office.%1.chatter.01").arg(id), QStringLiteral("office.%1.chatter.02").arg(id),
            QStringLiteral("office.%1.chatter.03").arg(id)};
}

// Many neighbouring parameters have the same type, so two swapped arguments still compile. Work
// state, task key and progress keep the struct's defaults: in the office, empty and 0.
TavlinCloneAgent agent(const char* id, const char* name, TavlinCloneAgent::Role role, const char* roleKey,
                       const char* tagKey, double deskX, double deskY, OfficeLetterKind letter,
                       const char* wraps, const char* now, const char* bubble,
                       std::vector<QString> specialties) {
    TavlinCloneAgent result;
    result.id = QString::fromUtf8(id);
    result.name = QString::fromUtf8(name);
    result.role = role;
    result.roleKey = QString::fromUtf8(roleKey);
    result.tagKey = QString::fromUtf8(tagKey);
    result.wrapsKey = QString::fromUtf8(wraps);
    result.nowKey = QString::fromUtf8(now);
    result.bubbleKey = QString::fromUtf8(bubble);
    // Needs the id set above. For "miner" it gives office.miner.chatter.01 to
    // office.miner.chatter.03; a new agent needs three such entries in officeText(), or its raw
    // keys would be returned as text.
    result.chatterKeys = chatterOf(result.id);
    result.deskX = deskX;
    result.deskY = deskY;
    result.specialties = std::move(specialties);
    result.letterKind = letter;
    return result;
}

} // namespace

bool TavlinCloneAgent::isHologram(OfficeShiftMode shift) const {
    switch (shift) {
    case OfficeShiftMode::morning:
        return false;
    case OfficeShiftMode::afternoon:
        // In the fixed roster this makes the miner and the analyst holograms, while the scout and
        // the strategist stay solid.
        return role == Role::engineer || role == Role::sales;
    case OfficeShiftMode::night:
        return true;
    }
    // Reached only by a value outside the enumeration, since the three modes return above.
    return false;
}

// Hashes only part of the fields that equality compares. Equal agents still get equal hashes; two
// that differ only in roleKey or specialties collide, and operator== tells them apart. A field
// added here must also take part in equality.
std::size_t qHash(const TavlinCloneAgent& agent, std::size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, agent.id);
    seed = combine(seed, agent.name);
    seed = combine(seed, static_cast<int>(agent.role));
    seed = combine(seed, agent.deskX);
    seed = combine(seed, agent.deskY);
    seed = combine(seed, static_cast<int>(agent.workState));
    seed = combine(seed, agent.taskKey);
    seed = combine(seed, agent.progress);
    seed = combine(seed, static_cast<int>(agent.letterKind));
    return seed;
}

const std::vector<TavlinCloneAgent>& OfficePreview::agents() {
    using Role = TavlinCloneAgent::Role;
    // The ids are what assignments() refers to, so renaming one here means renaming it there and
    // in the chatter entries. Role, tag, wraps, now and bubble hold plain English instead of
    // dotted keys, which officeText() returns unchanged. The desks form two columns, at 48 and
    // 256, and two rows, at 112 and 186.
    static const std::vector<TavlinCloneAgent> roster{
        agent("scout", "SCOUT", Role::lead, "Global Scout", "Lead", 48, 112, OfficeLetterKind::region,
              "CF Worker + 175-region RSS", "Shipped: 175-region snapshot digest complete",
              "175 regional charts synced",
              {QStringLiteral("charts"), QStringLiteral("regions"), QStringLiteral("arbitrage")}),
        agent("miner", "MINER", Role::engineer, "Review Miner", "Engineer", 256, 112,
              OfficeLetterKind::review, "Apple NaturalLanguage NLP",
              "Extracted: 4-quadrant pain points and wishlist terms", "Mined 2,400 raw reviews",
              {QStringLiteral("nlp"), QStringLiteral("reviews"), QStringLiteral("clustering")}),
        agent("strategist", "STRATEGIST", Role::designer, "Product Strategist", "Designer", 48, 186,
              OfficeLetterKind::brief, "DeepSeek-R1 opportunity modeling",
              "Drafted: minimal expense tracker MVP", "Found 3 arbitrage gaps",
              {QStringLiteral("mvp"), QStringLiteral("positioning"), QStringLiteral("opportunity")}),
        agent("analyst", "ANALYST", Role::sales, "Monetization Analyst", "Sales", 256, 186,
              OfficeLetterKind::pricing, "Top Grossing + IAP model", "Verified: subscription backlash alert",
              "Scoring price-point health",
              {QStringLiteral("pricing"), QStringLiteral("monetization"), QStringLiteral("risk")}),
    };
    return roster;
}

QString officeText(const QString& key) {
    static const std::vector<TextKey> texts{
        textKey("office.task.decomposing", "Breaking the idea into search terms"),
        textKey("office.task.scouting", "Scouting rivals in the charts"),
        textKey("office.task.mining", "Mining rival reviews"),
        textKey("office.task.pricing", "Reading prices and listings"),
        textKey("office.task.drafting", "Drafting the MVP report"),
        textKey("office.task.auditing", "Auditing every claim"),
        textKey("office.scout.chatter.01", "Fresh charts from every storefront."),
        textKey("office.scout.chatter.02", "A new app just climbed the top 50."),
        textKey("office.scout.chatter.03", "Same category, different winners abroad."),
        textKey("office.miner.chatter.01", "Users keep asking for offline mode."),
        textKey("office.miner.chatter.02", "One-star reviews are the honest ones."),
        textKey("office.miner.chatter.03", "That complaint shows up in every rival."),
        textKey("office.strategist.chatter.01", "Small, sharp, and shippable."),
        textKey("office.strategist.chatter.02", "What do we deliberately leave out?"),
        textKey("office.strategist.chatter.03", "The wedge is where rivals bleed."),
        textKey("office.analyst.chatter.01", "Subscriptions are wearing users out."),
        textKey("office.analyst.chatter.02", "A one-time price could stand out here."),
        textKey("office.analyst.chatter.03", "Checking what rivals really charge."),
    };
    // Converted once, ahead of the linear scan, instead of once per table entry.
    const QByteArray utf8 = key.toUtf8();
    for (const TextKey& text : texts)
        if (utf8 == text.key)
            return localized(text);
    // This also serves the bubble text that lineKey() may return, which has no table entry.
    return key;
}

QString OfficeChatterRotation::lineKey(const TavlinCloneAgent& agent, std::int64_t episode,
                                       std::int64_t agentCount) {
    const auto n = static_cast<std::int64_t>(agent.chatterKeys.size());
    // Besides choosing the bubble as a substitute, this keeps the remainder below from dividing by
    // zero.
    if (n == 0)
        return agent.bubbleKey;
    // A count of zero would divide by zero below; zero and negative counts get the first line.
    if (agentCount < 1)
        return agent.chatterKeys.front();
    // With 4 agents, episodes 0 to 3 give cycle 0 and episodes 4 to 7 give cycle 1, so the line
    // index stays the same for a whole round. Episode 13 gives cycle 3, which with 3 lines wraps
    // to index 0.
    const std::int64_t cycle = episode / agentCount;
    // The remainder takes the sign of the dividend in C++, so adding n and reducing again keeps
    // the index in range. Episode -4 with 4 agents and 3 lines gives cycle -1, remainder -1, then
    // 2: the third line.
    const std::int64_t index = ((cycle % n) + n) % n;
    return agent.chatterKeys[static_cast<std::size_t>(index)];
}

} // namespace tavlin
