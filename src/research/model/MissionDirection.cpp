// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionDirection.h"

#include "core/JsonCodec.h"
#include "store/AppGenre.h"

namespace tavlin {

// Builds the display label of a direction's genre, trying the numeric id first and falling back to
// the English category name.
QString MissionDirection::genreLabel() const {
    if (genreID == 0)
        return AppGenre::genre(0).value_or(AppGenre{}).localizedName();
    std::optional<AppGenre> genre;
    // An id too large for int skips the lookup rather than being narrowed into another genre's id.
    if (std::in_range<int>(genreID))
        genre = AppGenre::genre(static_cast<int>(genreID));
    if (!genre)
        genre = AppGenre::match(categoryName);
    return QString::number(genreID) + u' ' + (genre ? genre->localizedName() : categoryName);
}

TAVLIN_JSON_INSTANTIATE(MissionDirection);

} // namespace tavlin
