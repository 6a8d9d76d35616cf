#include "treasure/TreasureTextTools.h"

namespace tavlin {

QString TreasureTextTools::canonical(const QString& phrase) const {
    if (synonymCanonical)
        if (auto found = synonymCanonical(phrase.toLower()))
            return *found;
    return phrase;
}

} // namespace tavlin
