// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The product analyst's instructions, as data.
#include "research/discovery/MissionProductTypeTool.h"

#include <QStringList>

namespace tavlin {

// Builds the two messages that infer sends to the model: fixed instructions, and the facts about
// one anchored app. The keys in the requested JSON object carry the names of the members of the
// payload that decodeProfile reads, so both must change together. The limits on length and number
// of terms are only a request to the model; uniqueTerms enforces its own bounds on whatever comes
// back.
QString MissionProductTypeTool::systemPrompt() {
    // Joined on the first call and kept from then on; C++ runs this initialisation once even when
    // several threads arrive together. Later calls return a QString that shares the same data.
    static const QString text =
        QStringList{
            QStringLiteral("You are a product analyst for an App Store competitor research tool."),
            QStringLiteral("You receive ONE anchored product: its name, developer, store category, and store "
                           "description."),
            QString(),
            QStringLiteral("Do two things:"),
            QString(),
            QStringLiteral("1. Identify what this product actually IS."),
            QStringLiteral(
                "   Read the name and description; treat the store category label as a weak hint only."),
            QStringLiteral("   Describe the positioning in ONE short English phrase, for example:"),
            QStringLiteral("   \"AI assistant for knowledge work\", \"AI coding agent\", \"browser with "
                           "built-in AI chat\"."),
            QString(),
            QStringLiteral("2. List search terms that would recall its TRUE peers on the App Store."),
            QStringLiteral(
                "   - The store category is NOT enough: best peers often live in another category."),
            QStringLiteral("   - Use the same language as the product description. A Chinese description "
                           "gets Chinese terms."),
            QString::fromUtf8("   - Mix 2-4 positioning terms (e.g. \"智能助手\", \"AI agent\", \"AI 办公\") "
                              "with 2-3 well-known peer"),
            QString::fromUtf8("     product names (e.g. \"豆包\", \"千问\", \"ChatGPT\")."),
            QStringLiteral("   - Each term must be at least 2 characters. No developer names, no "
                           "punctuation, no sentences."),
            QStringLiteral("   - Avoid the lone word \"ai\". 4 to 6 terms total."),
            QString(),
            QStringLiteral("Respond with ONE JSON object only, no markdown fences, no commentary:"),
            QStringLiteral("{"),
            QStringLiteral("  \"productType\": \"string\","),
            QStringLiteral("  \"competitorQueryTerms\": [\"string\"]"),
            QStringLiteral("}"),
        }
            .join(u'\n');
    // The list elements are lines, so an empty QString in the list becomes a blank line between
    // paragraphs.
    return text;
}

QString MissionProductTypeTool::userPrompt(const RankingApp& anchor, const QString& description) {
    // Keeps a label from standing without a value: an empty developer gives "Developer: unknown".
    // The name and the description do not pass through it and go in as they are.
    const auto orUnknown = [](const QString& text) {
        return text.isEmpty() ? QStringLiteral("unknown") : text;
    };
    // The triple quotes on lines of their own mark where the store's text begins and ends. An
    // empty description leaves one blank line between them.
    return QStringLiteral("Anchored product:\nName: ") + anchor.name + QStringLiteral("\nDeveloper: ") +
           orUnknown(anchor.developer) + QStringLiteral("\nStore category: ") + orUnknown(anchor.category) +
           QStringLiteral("\n\nStore description:\n\"\"\"\n") + description + QStringLiteral("\n\"\"\"");
}

} // namespace tavlin
