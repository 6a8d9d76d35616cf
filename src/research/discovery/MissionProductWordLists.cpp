// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionProductWordLists.h"

namespace tavlin::MissionProductWordLists {

// Supplies the fixed UTF-16 words that the rules for constraints and product types compare with or
// answer with. For constraints, constraintAliases leads a loose word to a canonical name, and that
// name's row in constraintSignals holds the phrases to look for. Those rows are read by the enum's
// number, so their order must follow the enum. Aliases, generic words and AI signals meet
// lower-case text and must be lower case themselves, while aiPeerTerms and aiProductType are
// output and keep their display spelling.
const std::array<ConstraintSignals, 8> constraintSignals{{
    {u"lightweight",
     {u"lightweight", u"light weight", u"lite", u"minimal", u"minimalist", u"simple", u"轻量", u"极简",
      u"简洁", u"小巧", u"轻巧"}},
    {u"offline",
     {u"offline", u"offline-first", u"no internet", u"without internet", u"no network", u"无需网络", u"离线",
      u"断网", u"不联网", u"无网络"}},
    {u"standalone",
     {u"standalone", u"single player", u"single-player", u"no account", u"without account", u"无需登录",
      u"免登录", u"单机", u"独立运行"}},
    {u"no-subscription", {u"no subscription", u"subscription-free", u"无订阅", u"不用订阅", u"免订阅"}},
    {u"one-time-purchase",
     {u"one-time purchase", u"one time payment", u"buy once", u"pay once", u"买断", u"一次性买断"}},
    {u"single-purpose",
     {u"single purpose", u"single-purpose", u"focus on one", u"专注", u"单一功能", u"只做一件事"}},
    {u"privacy-first",
     {u"privacy", u"local-first", u"local only", u"on-device", u"隐私", u"本地存储", u"不上传"}},
    {u"free", {u"free", u"free forever", u"免费"}},
}};

// The first equal alias wins and is followed for one step only, so the right side must be a raw
// value from constraintSignals; any other name would be dropped. A canonical name needs no row of
// its own.
const std::array<ConstraintAlias, 27> constraintAliases{{
    {u"light", u"lightweight"},
    {u"light-weight", u"lightweight"},
    {u"轻量化", u"lightweight"},
    {u"轻", u"lightweight"},
    {u"offline-first", u"offline"},
    {u"no-internet", u"offline"},
    {u"offline-only", u"offline"},
    {u"不联网", u"offline"},
    {u"离线可用", u"offline"},
    {u"single-player", u"standalone"},
    {u"singleplayer", u"standalone"},
    {u"单机应用", u"standalone"},
    {u"no-subscription", u"no-subscription"},
    {u"subscription-free", u"no-subscription"},
    {u"无订阅制", u"no-subscription"},
    {u"one-time-purchase", u"one-time-purchase"},
    {u"buy-once", u"one-time-purchase"},
    {u"pay-once", u"one-time-purchase"},
    {u"买断制", u"one-time-purchase"},
    {u"single-purpose", u"single-purpose"},
    {u"focused", u"single-purpose"},
    {u"dedicated", u"single-purpose"},
    {u"privacy", u"privacy-first"},
    {u"local-first", u"privacy-first"},
    {u"on-device", u"privacy-first"},
    {u"free-forever", u"free"},
    {u"free-to-use", u"free"},
}};

// distinctiveWords already drops words under four characters, so there the list matters for longer
// ones such as "store" or "iphone".
const std::array<std::u16string_view, 19> genericEnglishWords{
    u"app",  u"apps", u"store", u"tool", u"tools", u"ios", u"iphone", u"ipad", u"ipados", u"mobile",
    u"best", u"top",  u"free",  u"new",  u"the",   u"and", u"for",    u"your", u"with"};

// The blanks in " ai " are part of the signal: "email" contains "ai" but not " ai ".
const std::array<std::u16string_view, 10> aiSignalWords{
    u"智能", u"助手", u"assistant", u"agent", u"chatbot", u"大模型", u"llm", u"aigc", u" ai ", u"ai-"};

// Five distinct terms of two characters or more all pass uniqueTerms; beyond six, the last ones
// would be cut.
const std::array<std::u16string_view, 5> aiPeerTerms{u"AI助手", u"智能体", u"AI办公", u"豆包", u"千问"};

const std::u16string_view aiProductType = u"AI assistant";

// The count is part of the type declared in the header, so an added word means raising it in both
// places. A count above the number of words would leave empty views at the end.
const std::array<std::u16string_view, 23> heavyweightSignals{
    u"account",   u"login",  u"log in", u"sign in",       u"cloud", u"sync", u"subscription", u"premium",
    u"community", u"social", u"team",   u"collaboration", u"账号",  u"登录", u"注册",         u"云",
    u"同步",      u"订阅",   u"会员",   u"社区",          u"社交",  u"团队", u"协作"};

} // namespace tavlin::MissionProductWordLists
