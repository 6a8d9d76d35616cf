// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed instructions of the two report calls: the writer's, which fix the rules, the product decision,
// the charter and the JSON shape of the draft, and the auditor's, which fix the evidence bars and the
// verdict shape. Only the name of the language the human-readable text is to be written in varies.

#include <QString>

namespace tavlin::MissionPromptTexts {

// The interface language's own name ("English", "Deutsch", ...), read anew on every call.
QString interfaceLanguageName();

QString writerInstructions(const QString& languageName);
QString auditorInstructions(const QString& languageName);

} // namespace tavlin::MissionPromptTexts
