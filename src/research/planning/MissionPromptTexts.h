// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed texts of the planner's, the category rescue's and the fit judge's conversations with the LLM,
// kept whole and apart from the code that fills them. A marker line in square brackets stands for a
// generated block; "[vocabulary]" stands for the product-form tags.

#include <QString>
#include <QStringView>

namespace tavlin::MissionPromptTexts {

extern const QStringView intentSystemTemplate;
extern const QStringView categoryRescueSystemTemplate;
// "[language]" stands for the interface language's name.
extern const QStringView fitJudgeSystemTemplate;

inline const QString categoryListMarker = QStringLiteral("[category list]");
inline const QString toolCardsMarker = QStringLiteral("[tool cards]");
inline const QString vocabularyMarker = QStringLiteral("[vocabulary]");
inline const QString languageMarker = QStringLiteral("[language]");

} // namespace tavlin::MissionPromptTexts
