// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The store's web pages under /web: an app's page, with the page data embedded as JSON in the way the
// product reads it, and the pictures the other answers point at.
//
// App pages come in the two shapes the store has used. Apps with an odd id get the older one: an object
// whose "data" list holds the page, with purchases as "leadingText" and "trailingText" under "items".
// Apps with an even id get the one of December 2025: the bare list, with the purchases under "items_V3"
// (among entries without them) while "items" holds only "textPairs". A page in "cn" is in Chinese.
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/InventedArtwork.h"
#include "tests/support/standins/Seed.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/support/standins/StoreAddresses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <array>

namespace tavlin::standins {

namespace {

// Answers requests under /web in two ways, chosen by the first path part after it: "image" leads
// to a PNG drawn to the size in the file name, anything else is read as a storefront and an app
// page. For a page the app and storefront are looked up, a JSON tree is built from them, wrapped
// in the shape the app id calls for and placed in a script element. Nothing is kept between
// requests, and a path that matches nothing ends in the same 404.
constexpr int largestPicture = 2048;

struct PurchaseName {
    const char* english;
    const char* chinese;
    double usd;
};

// The prices are in US dollars and turned into local ones per storefront. Order and length matter:
// purchasesOf picks a run of neighbours from this list, wrapping at its end, so adding or moving
// an entry changes what existing apps offer.
constexpr std::array<PurchaseName, 6> purchaseNames{{
    {"Pro Monthly", "专业版月度订阅", 4.99},
    {"Pro Yearly", "专业版年度订阅", 29.99},
    {"Lifetime Unlock", "永久解锁", 59.99},
    {"Remove Ads", "移除广告", 2.99},
    {"Coins & Gems Pack", "金币与宝石礼包", 0.99},
    {"Premium Family", "高级家庭版", 9.99},
}};

// A purchase ready for the page: the name has already been through asPageText and the price is
// formatted for the storefront, so neither may be escaped or converted again.
struct Purchase {
    QString name;
    QString price;
};

Reply notFound() {
    return Reply{404, "text/html", "<html><body>The page you requested was not found.</body></html>", {}};
}

// The page data holds its texts with some characters as HTML references, as the store writes them.
QString asPageText(QString text) {
    // The ampersand has to go first. "Tom's" becomes "Tom&#39;s"; in the other order the ampersand
    // of the new reference would be replaced too, giving "Tom&amp;#39;s".
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

std::vector<Purchase> purchasesOf(const InventedApp& app, const Storefront& storefront) {
    const bool paid = app.priceUsd > 0;
    // Free apps lack purchases when their index divides by 4, while paid apps have them only when
    // the index leaves 1. So index 5 has purchases either way, index 6 only if the app is free,
    // and index 8 never.
    if ((!paid && app.index % 4 == 0) || (paid && app.index % 4 != 1))
        return {};
    // Seeding with the app id alone, not the storefront, gives an app the same purchases
    // everywhere; only the language of the names and the prices differ.
    const Seed seed = Seed(quint64(app.id)).with(QStringLiteral("purchases"));
    // At least one and, with below() staying under its bound, at most five of the six names, so
    // the run below can't wrap round to a name it has already used.
    const std::size_t count = 1 + seed.below(purchaseNames.size() - 1);
    std::vector<Purchase> purchases;
    for (std::size_t step = 0; step < count; ++step) {
        // The starting point is drawn again on each pass, but from the same unchanged seed, so
        // only step moves the index. With a start of 4 and a count of 3 the indexes are 4, 5 and
        // 0: coins, family, monthly.
        const PurchaseName& name =
            purchaseNames[(seed.with(1).below(purchaseNames.size()) + step) % purchaseNames.size()];
        purchases.push_back({asPageText(QString::fromUtf8(
                                 storefront.code == QLatin1String("cn") ? name.chinese : name.english)),
                             storefront.price(name.usd).formatted});
    }
    return purchases;
}

// One row of the information shelf. The newer shape repeats the title inside the value, as the
// first half of a "textPairs" pair; the older one holds just the text.
QJsonObject infoItem(const QString& title, const QString& text, bool textPairs) {
    QJsonArray pairs;
    pairs.append(QJsonArray{title, text});
    const QJsonObject value = textPairs ? QJsonObject{{QStringLiteral("textPairs"), pairs}}
                                        : QJsonObject{{QStringLiteral("text"), text}};
    return QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("items"), QJsonArray{value}}};
}

// Fills both forms of the list in one loop and then returns the one the page shape needs. The
// caller leaves this item out when there are no purchases, so an empty list isn't expected here.
QJsonObject purchasesItem(const std::vector<Purchase>& purchases, const QString& title, bool december2025) {
    QJsonArray pairs;
    // The header is the entry without purchase texts that readers of "items_V3" have to step over.
    QJsonArray items{QJsonObject{{QStringLiteral("$kind"), QStringLiteral("InfoHeader")},
                                 {QStringLiteral("title"), title}}};
    for (const Purchase& purchase : purchases) {
        pairs.append(QJsonArray{purchase.name, purchase.price});
        items.append(QJsonObject{{QStringLiteral("leadingText"), purchase.name},
                                 {QStringLiteral("trailingText"), purchase.price}});
    }
    if (!december2025) {
        // The older shape has no header entry, so the one put in at the start is taken out again,
        // leaving only purchases.
        items.removeFirst();
        return QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("items"), items}};
    }
    return QJsonObject{
        {QStringLiteral("title"), title},
        {QStringLiteral("items"), QJsonArray{QJsonObject{{QStringLiteral("textPairs"), pairs}}}},
        {QStringLiteral("items_V3"), items}};
}

QJsonObject pageObject(const InventedApp& app, const Storefront& storefront) {
    const bool chinese = storefront.code == QLatin1String("cn");
    // pageData tests the same parity for the outer wrapping. Both must change together, or a page
    // would mix the wrapping of one shape with the purchases of the other.
    const bool december2025 = app.id % 2 == 0;
    // The size counts a megabyte as 1,000,000 bytes with one decimal, so 123,456,789 bytes read
    // "123.5 MB".
    QJsonArray information{
        infoItem(chinese ? QStringLiteral("供应商") : QStringLiteral("Seller"), app.developer, december2025),
        infoItem(chinese ? QStringLiteral("类别") : QStringLiteral("Category"), app.genreName, december2025),
        infoItem(chinese ? QStringLiteral("大小") : QStringLiteral("Size"),
                 QStringLiteral("%1 MB").arg(double(app.fileSizeBytes) / 1e6, 0, 'f', 1), december2025),
    };
    // An app without purchases gets no such row at all, rather than an empty one.
    if (const auto purchases = purchasesOf(app, storefront); !purchases.empty())
        information.append(purchasesItem(
            purchases, chinese ? QStringLiteral("App 内购买项目") : QStringLiteral("In-App Purchases"),
            december2025));
    const QJsonObject description{
        {QStringLiteral("items"),
         QJsonArray{QJsonObject{
             {QStringLiteral("paragraph"),
              QJsonObject{{QStringLiteral("text"),
                           QLatin1Char('\n') + asPageText(app.description) + QLatin1Char('\n')}}}}}}};
    return QJsonObject{
        {QStringLiteral("lockup"), QJsonObject{{QStringLiteral("title"), asPageText(app.name)},
                                               {QStringLiteral("subtitle"), asPageText(app.subtitle)},
                                               {QStringLiteral("developerName"), asPageText(app.developer)}}},
        {QStringLiteral("shelfMapping"),
         QJsonObject{{QStringLiteral("description"), description},
                     {QStringLiteral("information"), QJsonObject{{QStringLiteral("items"), information}}}}},
    };
}

QByteArray pageData(const InventedApp& app, const Storefront& storefront) {
    const QJsonArray pages{QJsonObject{
        {QStringLiteral("data"), pageObject(app, storefront)},
        {QStringLiteral("intent"), QJsonObject{{QStringLiteral("$kind"), QStringLiteral("AppPageIntent")},
                                               {QStringLiteral("id"), QString::number(app.id)}}}}};
    // Even ids give the bare list, [{"data":…,"intent":…}]; odd ids give
    // {"data":[{"data":…,"intent":…}]}, so a reader meets "data" twice on the way to the page.
    const QByteArray data =
        app.id % 2 == 0
            ? QJsonDocument(pages).toJson(QJsonDocument::Compact)
            : QJsonDocument(QJsonObject{{QStringLiteral("data"), pages}}).toJson(QJsonDocument::Compact);
    // Keeps a text holding "</script>" from ending the script element early.
    return QByteArray(data).replace("</", "<\\/");
}

Reply appPage(const InventedApp& app, const Storefront& storefront) {
    // The name is escaped here for the title and heading. The JSON further down takes no HTML
    // escaping of its own, because browsers don't decode references inside a script element.
    const QByteArray name = app.name.toHtmlEscaped().toUtf8();
    QByteArray html = "<!DOCTYPE html>\n<html lang=\"" +
                      QByteArray(storefront.code == QLatin1String("cn") ? "zh-Hans-CN" : "en-US") +
                      "\"><head><meta charset=\"utf-8\"><title>" + name +
                      " on the App Store</title>"
                      "<meta name=\"description\" content=\"" +
                      app.subtitle.toHtmlEscaped().toUtf8() +
                      "\"></head>\n"
                      "<body><main><h1>" +
                      name +
                      "</h1></main>\n"
                      "<script type=\"application/json\" id=\"serialized-server-data\">" +
                      pageData(app, storefront) + "</script>\n</body></html>\n";
    return Reply{200, "text/html; charset=utf-8", html, {}};
}

std::optional<QSize> pictureSize(const QString& fileName) {
    // The pattern is open at its end, so whatever follows "bb" is ignored: "512x512bb.png" and
    // "512x512bb-75.webp" both ask for 512 by 512, and the answer is a PNG either way. Five digits
    // at most keep toInt from overflowing.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})bb"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Limits the image a request can have drawn: 2048x2048 passes, while 2049x100 and 0x100 count
    // as no size.
    if (size.width() < 1 || size.height() < 1 || size.width() > largestPicture ||
        size.height() > largestPicture)
        return std::nullopt;
    return size;
}

// /web/image/<app id>/icon/<w>x<h>bb.png and /web/image/<app id>/screen<n>/<w>x<h>bb.png
Reply picture(const QStringList& parts) {
    // value() gives an empty string where a part is absent, so these lookups may run before the
    // count is checked. The subscripts below rely on that check having passed.
    const auto app = InventedApp::withId(parts.value(1).toLongLong());
    const auto size = pictureSize(parts.value(3));
    if (parts.size() != 4 || !app || !size)
        return notFound();
    if (parts[2] == QLatin1String("icon"))
        return Reply{200, "image/png", iconPng(*app, *size), {}};
    bool valid = false;
    // mid(6) skips the word "screen". "screen2" gives 2, while a bare "screen" or another word
    // leaves valid false and ends in the 404.
    const int number = parts[2].startsWith(QLatin1String("screen")) ? parts[2].mid(6).toInt(&valid) : 0;
    if (!valid || number < 1 || number > app->screenshotCount)
        return notFound();
    return Reply{200, "image/png", screenshotPng(*app, number, *size), {}};
}

// /web/<storefront>/app/id<n> and /web/<storefront>/app/<name>/id<n>
Reply page(const QStringList& parts) {
    const auto storefront = Storefront::named(parts.value(0));
    // For an empty path the index is -1, for which value() returns an empty string instead of
    // failing.
    const QString last = parts.value(parts.size() - 1);
    if (!storefront || (parts.size() != 3 && parts.size() != 4) || parts.value(1) != QLatin1String("app") ||
        !last.startsWith(QLatin1String("id")))
        return notFound();
    // Only the id finds the app. In the four-part form the name before it isn't compared, so any
    // name works with a known id.
    const auto app = InventedApp::withId(last.mid(2).toLongLong());
    // An app that exists but isn't sold in this storefront gets the same 404 as an unknown id.
    if (!app || !app->isSoldIn(*storefront))
        return notFound();
    return appPage(*app, *storefront);
}

} // namespace

void addStoreWebRoute(StandInServer& server) {
    server.addRoute(QStringLiteral("/web"), [](const ReceivedRequest& request) {
        // mid(1) drops "web" itself, so /web/us/app/id42 arrives as "us", "app", "id42". A bare
        // /web leaves an empty list, which page() turns into a 404.
        const QStringList parts = request.path.split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(1);
        // "image" can't hide a storefront, since storefront codes have two letters.
        return parts.value(0) == QLatin1String("image") ? picture(parts) : page(parts);
    });
}

} // namespace tavlin::standins
