// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StoreAddresses.h"

namespace tavlin::standins {

// Builds the links that store answers carry, all below /web on the base address. Image names
// include their pixel size, which for screenshots comes from screenshotSize, so the page that
// serves them can read it from the path.
QSize screenshotSize(const InventedApp& app) {
    return app.iPadOnly ? QSize(1024, 768) : QSize(392, 696);
}

// The side fills both dimensions: app 42 at side 60 gives /image/42/icon/60x60bb.png.
QString StoreAddresses::icon(const InventedApp& app, int side) const {
    return web(QStringLiteral("/image/%1/icon/%2x%2bb.png").arg(app.id).arg(side));
}

// Numbers start at 1, and a count of 0 gives an empty list.
QStringList StoreAddresses::screenshots(const InventedApp& app) const {
    const QSize size = screenshotSize(app);
    QStringList addresses;
    for (int number = 1; number <= app.screenshotCount; ++number)
        addresses.append(web(QStringLiteral("/image/%1/screen%2/%3x%4bb.png")
                                 .arg(app.id)
                                 .arg(number)
                                 .arg(size.width())
                                 .arg(size.height())));
    return addresses;
}

QString StoreAddresses::appPage(const InventedApp& app, const QString& storefront) const {
    return web(QStringLiteral("/%1/app/%2/id%3").arg(storefront, app.slug).arg(app.id));
}

// As the store writes it: the developer's name as a slug, then the id as the last segment.
QString StoreAddresses::developerPage(const InventedApp& app, const QString& storefront) const {
    QString slug;
    // A run of other characters becomes one hyphen, and none is put at the start: "Foo & Bar,
    // Inc." becomes "foo-bar-inc-" here, and the loop below trims the end.
    for (const QChar c : app.developer.toLower())
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            slug.append(c);
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug.append(QLatin1Char('-'));
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    // A name without ASCII letters or digits leaves no slug, so a fixed word keeps the segment
    // filled.
    return web(QStringLiteral("/%1/developer/%2/id%3")
                   .arg(storefront, slug.isEmpty() ? QStringLiteral("developer") : slug)
                   .arg(app.artistId));
}

QString StoreAddresses::genrePage(int genreId, const QString& storefront) const {
    return web(QStringLiteral("/%1/genre/id%2").arg(storefront).arg(genreId));
}

} // namespace tavlin::standins
