// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionToolCatalog.h"

#include <QStringList>

namespace tavlin {

using namespace Qt::StringLiterals;

namespace {

using Parameter = MissionToolParameter;
// Names for the last member of a `Parameter`, so that the table reads as words instead of bare
// true and false.
constexpr bool required = true;
constexpr bool optional = false;

// The position of a tool in this table is part of its contract: the accessors below pick entries
// by a fixed index, and the cards come out in the same order. A new tool goes at the end, or the
// indexes after it have to move as well.
const std::vector<MissionToolDescriptor>& descriptors() {
    // Built on the first call, once even if threads race for it, and kept until the program ends.
    // The references and the span handed out rest on that, and on the vector being const, so that
    // it never reallocates.
    static const std::vector<MissionToolDescriptor> tools{
        {u"resolve_app"_s,
         {Parameter{u"appName"_s, u"string"_s,
                    u"App name as written by the user, without developer or verbs."_s, required},
          Parameter{u"developer"_s, u"string"_s, u"Developer / company name when the user mentions it."_s,
                    optional},
          Parameter{u"region"_s, u"string"_s, u"Lowercase two-letter storefront code to search first."_s,
                    required}},
         u"verify a named product against the real App Store; returns nothing when it cannot be found."_s},
        {u"infer_product_positioning"_s,
         {Parameter{u"appName"_s, u"string"_s, u"Name of the anchored product."_s, required},
          Parameter{u"developer"_s, u"string"_s, u"Developer or publisher of the anchored product."_s,
                    optional},
          Parameter{u"category"_s, u"string"_s, u"App Store primary category of the anchored product."_s,
                    required},
          Parameter{u"description"_s, u"string"_s,
                    u"Store description / promotional copy of the anchored product."_s, optional}},
         u"infer what the anchored product actually is, then return cross-category keywords that recall its "
         u"true peers."_s},
        {u"resolve_category"_s,
         {Parameter{u"category"_s, u"string"_s,
                    u"English category name copied verbatim from the official category list."_s, required}},
         u"map an official App Store category name to its numeric genre id."_s},
        {u"search_chart"_s,
         {Parameter{u"genre"_s, u"string"_s,
                    u"English category name from the official category list, or its numeric genre id."_s,
                    required},
          Parameter{u"feed"_s, u"string"_s, u"topfree | toppaid | topgrossing. Defaults to topfree."_s,
                    optional},
          Parameter{u"region"_s, u"string"_s,
                    u"Lowercase two-letter storefront code. Defaults to the user's storefront."_s, optional},
          Parameter{u"limit"_s, u"number"_s, u"How many ranked apps to return (5-20). Defaults to 15."_s,
                    optional}},
         u"read the live top charts of one App Store category to see which products actually lead that "
         u"market."_s},
        {u"search_apps"_s,
         {Parameter{u"term"_s, u"string"_s,
                    u"A concise App Store search keyword in the storefront language."_s, required},
          Parameter{u"genre"_s, u"string"_s,
                    u"Optional English category name or numeric genre id to bias the search."_s, optional},
          Parameter{u"region"_s, u"string"_s,
                    u"Lowercase two-letter storefront code. Defaults to the user's storefront."_s, optional},
          Parameter{u"limit"_s, u"number"_s, u"How many apps to return (5-15). Defaults to 10."_s, optional}},
         u"search the live App Store by keyword and return real apps with category, rating and appId."_s},
        {u"judge_competitor_fit"_s,
         {Parameter{u"productGoal"_s, u"string"_s, u"What the user wants to build, in one sentence."_s,
                    required},
          Parameter{u"candidates"_s, u"array"_s,
                    u"Recalled apps with appId, name, store category and chart rank."_s, required}},
         u"Review recalled apps and drop ones that are clearly unrelated to the product goal."_s},
    };
    return tools;
}

} // namespace

// For `resolve_app` the signature reads `resolve_app(appName, developer?, region)`, and the
// details after the summary begin with `appName=string (required) — App name as written by the
// user`. An optional parameter is marked only by the question mark in the signature; its detail
// simply lacks the word required.
QString MissionToolDescriptor::promptCard() const {
    QStringList signature;
    QStringList details;
    for (const MissionToolParameter& parameter : parameters) {
        signature << (parameter.isRequired ? parameter.name : parameter.name + u'?');
        details << parameter.name + u'=' + parameter.type +
                       (parameter.isRequired ? u" (required)"_s : QString()) + u" — "_s +
                       parameter.description;
    }
    // Details are joined by a single space, so the full stop closing each summary and description
    // in the table is what separates one from the next. A line break in one of those texts would
    // split the card over two lines.
    return u"- "_s + name + u'(' + signature.join(u", "_s) + u"): "_s + summary + u' ' + details.join(u' ');
}

namespace MissionToolCatalog {

// Index 0 is `resolve_app`. The accessors check no bounds, so each number must stay below the
// table's size.
const MissionToolDescriptor& resolveApp() {
    return descriptors()[0];
}
const MissionToolDescriptor& productPositioning() {
    return descriptors()[1];
}
const MissionToolDescriptor& resolveCategory() {
    return descriptors()[2];
}
const MissionToolDescriptor& searchChart() {
    return descriptors()[3];
}
const MissionToolDescriptor& searchApps() {
    return descriptors()[4];
}
const MissionToolDescriptor& judgeCompetitorFit() {
    return descriptors()[5];
}

// The vector converts to a span that points into the static table, so nothing is copied and the
// span may be kept.
std::span<const MissionToolDescriptor> all() {
    return descriptors();
}

QString promptCards() {
    QStringList cards;
    for (const MissionToolDescriptor& descriptor : all())
        cards << descriptor.promptCard();
    // Joined without a closing line break, so six tools give six lines with five breaks.
    return cards.join(u'\n');
}

} // namespace MissionToolCatalog

} // namespace tavlin
