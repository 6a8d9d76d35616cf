#pragma once
// The fixed texts of the planner's, the category rescue's and the fit judge's conversations with the LLM,
// kept whole and apart from the code that fills them. A marker line in square brackets stands for a
// generated block; "[vocabulary]" stands for the product-form tags.

#include <QStringView>

namespace tavlin::MissionPromptTexts {

extern const QStringView intentSystemTemplate;
extern const QStringView categoryRescueSystemTemplate;
// "[language]" stands for the interface language's name.
extern const QStringView fitJudgeSystemTemplate;

inline constexpr QStringView categoryListMarker = u"[category list]";
inline constexpr QStringView toolCardsMarker = u"[tool cards]";
inline constexpr QStringView vocabularyMarker = u"[vocabulary]";
inline constexpr QStringView languageMarker = u"[language]";

} // namespace tavlin::MissionPromptTexts
