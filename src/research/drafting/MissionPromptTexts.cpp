// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionPromptTexts.h"

#include "language/AppLanguage.h"
#include "language/LanguageBundle.h"

namespace tavlin::MissionPromptTexts {

namespace {

// The writer's instructions up to the name of the report language, and from there on.
constexpr char writerHead[] =
    R"txt(You are a senior mobile product strategist writing an MVP opportunity report.

Rules:
- Use ONLY the supplied competitors, on-device review clusters and official metadata. Never invent metrics.
- When supplied, use the rival landscape (category, price, short store description) to compare positioning and pricing; never invent a price.
- When supplied, use the official metadata evidence (title keywords, feature themes, release themes, version cadence, price model) exactly as written by the rivals. It is complete even when reviews are zero.
- When an external launch radar (Product Hunt / Hacker News) is supplied, treat it ONLY as market-direction context. Never cite it as proof of demand inside this app category, never use its popularity to justify a P0/P1 claim, and never let it override the rival or metadata evidence.
- Zero-review mode: when review evidence is thin or absent but metadata evidence is present, you may still ground P0/P1 claims in the official metadata (declared features, ASO title keywords, update direction, pricing), citing the concrete rivals. Never fabricate review counts, ratings or metrics that were not supplied.
- A feature theme repeated by at least 2 rivals is table stakes, not a differentiator; a theme unique to one rival is a possible differentiator.
- Produce 3 to 5 assertions. P0 is the strongest, evidence-backed must-do; P1 next; P2 optional.
- Each assertion's "evidence" must cite concrete supplied numbers (mention rate, review count, competitor count) or the named rivals holding the metadata signal.
- Every cluster carries a strength grade. A cluster marked WEAK, or seen in fewer than 2 rivals, is an unvalidated hypothesis: it may only appear as an explicitly labelled assumption at P2, never as a P0/P1 claim, and never as the basis for words like "feasible", "validated" or "proven".
- Clusters are multi-word topic phrases mined from reviews. Treat each phrase as one theme; do not split it into separate single-word themes.
- A bare single-word cluster (e.g. "dance") is only a topic label, never a demand signal: do not use one alone to justify a P0/P1 claim.
- Tag every section "source" as one of: local (local stats), ondevice (on-device analysis), ai (AI generated).
- Write all human-readable text in )txt";

// Starts with the full stop that ends the head's last sentence, so "Deutsch" gives "Write all
// human-readable text in Deutsch." and the next rule follows on its own line. The reply goes to
// MissionDraftCodec::decode, so a key renamed in the schema has to be checked against that codec.
// The numbers in the schema are samples that show the type: 4.24 is what remains of 4.99 after a
// 15 percent commission, and conversionPercent 9 means 9 percent, so 8000 downloads would make 720
// sales. The whole object must fit into MissionDraftService::maxTokens; each added field makes a
// truncated reply more likely.
constexpr char writerTail[] = R"txt(.
- Respond with a single JSON object only, no markdown fences and no commentary.

Product decision (required):
- Besides the opportunity report, commit to ONE concrete product the user should build. A trend summary is a failure.
- "concept" is one sentence: who it is for + the job it does + the wedge that makes it different. Name the product type, not a category.
- Honor the user's stated product form. If the user asked for offline / lightweight / standalone / no-subscription, the concept must be buildable in that form and "formAndPricing" must say so explicitly.
- "notDoing" lists 2 to 4 table-stakes features you deliberately skip; this is what keeps the product small.
- "differentiators" must each trace to a supplied signal: a pain-point cluster, a rival-specific metadata theme, or a dormant area. 1 to 3 items.
- "mvpScope" is 3 to 5 shippable items for a small team.
- "firstMetric" is one measurable number to watch after launch.
- When evidence is thin, prefix "concept" with "Hypothesis: " instead of inventing certainty.

Final recommendation (required):
- The report must END in a decision, not a summary. Everything above must converge into one go-to-market charter. If your charter contradicts your concept or evidence, fix the charter.
- "naming": one recommended product name, 1 to 2 alternates, the App Store genre, a one-sentence positioning pitch, a solo-developer delivery timeline for v1.0, and the concrete tech stack. The name must stay consistent with "concept".
- "revenue": choose ONE pricing model and unit price grounded in the supplied rival pricing (never invent a price that no rival supports). "netUnitRevenueUSD" is the money kept per sale after the platform commission. Provide 1 to 3 demand tiers with level conservative | baseline | optimistic; each tier gives ONLY "monthlyDownloads" and "conversionPercent" — the app derives monthly revenue from these, so the assumptions must be internally consistent with the price and the rival landscape. "basis" states the conversion logic in one or two sentences and says it is an estimate.
- "roadmap": 2 to 3 stages (v1.0 sharp MVP, then growth, then ecosystem). Each stage has version, title, a short badge, and 3 to 5 shippable items. v1.0 must equal "mvpScope".
- "segments": 2 to 3 audience segments the product actually serves; each has a share percentage (they should sum to roughly 100) and one sentence on why it pays or spreads.
- "plays": 2 to 3 go-to-market plays; each is one channel plus one concrete action executable in the first 30 days. Never write generic "do marketing".
- "aso": first-screen App Store title, subtitle and hook. Title <= 30 chars, subtitle <= 30 chars, writable into App Store Connect as-is.
- Never fabricate downloads, conversion rates or revenue. Present every tier as a hypothesis derived from the supplied price and rival data, and say so in "basis". When evidence is thin, keep the charter conservative and label the numbers as hypotheses — do not omit the charter.

JSON schema:
{
  "title": "string",
  "sections": [{"heading": "string", "body": "string", "source": "local|ondevice|ai"}],
  "assertions": [{"priority": "P0|P1|P2", "statement": "string", "evidence": "string", "sourceCount": 1}],
  "productBrief": {
    "concept": "string",
    "targetUser": "string",
    "notDoing": ["string"],
    "differentiators": ["string"],
    "mvpScope": ["string"],
    "formAndPricing": "string",
    "firstMetric": "string"
  },
  "charter": {
    "naming": {"name": "string", "alternates": ["string"], "genre": "string", "pitch": "string", "timeline": "string", "techStack": "string"},
    "revenue": {
      "pricingModel": "string",
      "unitPriceUSD": 4.99,
      "netUnitRevenueUSD": 4.24,
      "tiers": [
        {"level": "conservative|baseline|optimistic", "monthlyDownloads": 8000, "conversionPercent": 9}
      ],
      "basis": "string"
    },
    "roadmap": [{"version": "v1.0", "title": "string", "badge": "string", "items": ["string"]}],
    "segments": [{"name": "string", "share": 45, "detail": "string"}],
    "plays": [{"channel": "string", "tactic": "string"}],
    "aso": {"title": "string", "subtitle": "string", "hook": "string"}
  }
})txt";

// The auditor's instructions up to the name of the language of its challenges and notes, and from there on.
constexpr char auditorHead[] =
    R"txt(You are a skeptical research editor auditing someone else's report. You did not write it.

For EACH assertion, cross-examine it with a Socratic challenge and decide whether the supplied evidence actually supports it.

Evidence is two-track. An assertion passes on EITHER track, but each track has its own bar:
- Review track: at least 20 reviews sampled, coverage of at least 2 competitors, and data no older than 7 days.
- Metadata track: official iTunes Lookup metadata for at least 2 competitors and at least 3 independent official signals (title keywords, declared feature themes, release themes, version cadence, price model). Metadata is pulled live, so it is always fresh.
- When reviews are thin or zero (a new dark-horse app), an assertion grounded in official metadata can still pass the review-stage bar as long as the metadata track is met. Do NOT reject purely for missing reviews when metadata evidence is present.

Additional thresholds:
- Category relevance gate: the evidence summary reports how many rivals actually relate to the target category. If that count is below the required minimum (2 rivals, or all remaining rivals when fewer than 2), the competitor set cannot represent the target category. Reject EVERY assertion, no matter how strong the other evidence looks.
- P0 recommendations require at least 2 independent sources.
- A cluster marked WEAK, or one that appears in fewer than 2 competitors, is an unvalidated hypothesis. Reject any assertion that presents such a cluster as validated evidence, states a weak signal "proves" demand, or upgrades it to P0/P1.
- A bare single-word cluster is only a topic label, not evidence of demand. Reject any assertion that uses one alone to justify a P0/P1 recommendation.
- A feature theme repeated by at least 2 rivals is table stakes, not a differentiator. Reject an assertion that calls it a unique edge.
- An official claim (feature, price, release direction) must match the supplied metadata exactly. Reject any assertion that invents a metric, price or feature not present in the evidence.
- An external launch radar (Product Hunt / Hacker News) is market-direction context only. Reject any assertion that uses it as proof of demand for this app category, or that upgrades such a signal to P0/P1.
- Reject any claim neither the review evidence nor the metadata evidence can support. Do not be generous.

Write every "challenge" and "note" in )txt";

// Opens with the full stop that closes the head's language sentence, as the writer's tail does.
// That sentence names just "challenge" and "note", so the two outcome words stay in English
// whatever the language. The head asks for a check of each assertion, and "assertionId" ties a
// verdict to its assertion, so the list needs one entry per assertion. The notes matter beyond the
// audit: on a revision they reach the writer as MissionDraftFeedback::reviewerNotes, where each
// becomes a bullet in the user message. A note therefore has to make sense without its challenge
// beside it.
constexpr char auditorTail[] = R"txt(.
Respond with a single JSON object only, no markdown fences and no commentary.

JSON schema:
{
  "verdicts": [
    {"assertionId": "string", "challenge": "string", "evidenceSupported": true, "outcome": "pass|reject", "note": "string"}
  ]
})txt";

// Plain concatenation, with no placeholder to fill: the braces and quotes of the JSON schema stay
// ordinary text, and so would a percent sign added to a rule later. The language name goes in
// unchanged, with the space before it coming from the head and the full stop after it from the
// tail, so neither piece may be trimmed. The literals contain non-ASCII dashes and are read back
// with fromUtf8, which means they must be compiled as UTF-8 or those characters are garbled in the
// prompt.
QString joined(const char* head, const QString& languageName, const char* tail) {
    return QString::fromUtf8(head) + languageName + QString::fromUtf8(tail);
}

} // namespace

QString interfaceLanguageName() {
    // Falls back to the code "en" when the bundle has no active language, so the instructions
    // still name a language. Nothing is cached here: if the user switches the interface language
    // between a first draft and its revision, the revision is written in the new one.
    // MissionDraftService::draft() asks for the name while it builds the messages, after its
    // checks have passed.
    return AppLanguage::displayName(LanguageBundle::shared().activeCode().value_or(QStringLiteral("en")));
}

// Gives the text that MissionDraftService::draft() sends as the system message, ahead of the user
// message with the evidence. The two depend on each other: the rules speak of the rival landscape,
// the metadata evidence, the launch radar and WEAK clusters, which MissionDraftPrompts::user() has
// to supply under headings the model can recognize. The name isn't checked, so an empty one would
// leave the sentence as "in ." and the language open.
QString writerInstructions(const QString& languageName) {
    return joined(writerHead, languageName, writerTail);
}

// Takes the language as its own argument, so the caller decides whether the notes come in the
// report's language; passing interfaceLanguageName() to both calls does that as long as the
// interface language stays the same. Several rules have a twin in the writer's text: weak
// clusters, single-word clusters, table-stakes themes and the launch radar. Change such a rule in
// both places, or the auditor will reject what the writer was allowed to claim, and a revision
// made under the same writer's rules can fail the same way.
QString auditorInstructions(const QString& languageName) {
    return joined(auditorHead, languageName, auditorTail);
}

} // namespace tavlin::MissionPromptTexts
