// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The messages of the planner's conversation with the LLM and of the category rescue: system messages built
// from the fixed texts with the official category list, the product-form vocabulary and the tool cards,
// and the user message that carries the founder's request.

#include <QString>

namespace tavlin::MissionPromptLibrary {

// Built anew on each call.
QString intentSystemPrompt();
// The request between two lines of three double quotes, then the storefront in capitals and its language.
QString intentUserPrompt(const QString& prompt, const QString& region);
QString categoryRescueSystemPrompt();
// The same text as intentUserPrompt.
QString categoryRescueUserPrompt(const QString& prompt, const QString& region);
// The fit judge's system message, asking for its one-sentence reasons in `languageName`.
QString fitJudgeSystemPrompt(const QString& languageName);

} // namespace tavlin::MissionPromptLibrary
