// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/InventedApp.h"

#include "tests/support/standins/Seed.h"

#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavlin::standins {

namespace {

constexpr qint64 firstAppId = 1400000000;
constexpr qint64 appsPerSlot = 1000;
constexpr qint64 firstArtistId = 1500000000;
constexpr qint64 artistsPerSlot = 100;
constexpr int poolSize = 600;        // apps of one genre
constexpr int establishedApps = 480; // the rest are new releases
constexpr int proFrom = 320;         // from here on the names carry " Pro"
constexpr int overallPerGenre = 24;  // how deep the overall charts reach into each genre
constexpr int brandCount = 40;
constexpr int latinBrandCount = 34;
constexpr int japaneseBrandFrom = 38;

struct GenreRow {
    int id;
    const char* name;
    const char* purpose;
    const char* nouns;    // eight, one word each
    const char* cjkNouns; // two
    std::array<const char*, 4> taglines;
};

constexpr std::array<GenreRow, 26> genreRows{{
    {6000,
     "Business",
     "run meetings, send invoices and keep clients happy",
     "Invoice CRM Scan Meet Sign Desk Ledger Pay",
     "发票 名片",
     {"Invoices in Seconds", "PDF Scanner & Signer", "Team Meetings Made Easy", "Small Business CRM"}},
    {6001,
     "Weather",
     "see the forecast, radar and storm alerts for every place you care about",
     "Weather Radar Sky Storm Rain Forecast Wind Tide",
     "天气 雷达",
     {"Live Radar & Alerts", "Hourly Forecast", "Storm Tracker", "Widgets for the Sky"}},
    {6002,
     "Utilities",
     "clean up storage, scan codes and tidy your phone",
     "Cleaner VPN QR Files Clock Keyboard Battery Widget",
     "清理 扫码",
     {"Storage Cleaner", "Fast & Private VPN", "QR & Barcode Scanner", "Home Screen Widgets"}},
    {6003,
     "Travel",
     "book trips, track flights and find places to stay",
     "Trips Flights Hotels Maps Pack Journey Passport Rail",
     "旅行 酒店",
     {"Cheap Flights & Hotels", "Trip Planner", "Offline City Guides", "Flight Tracker"}},
    {6004,
     "Sports",
     "follow live scores, leagues and your favourite teams",
     "Score League Golf Tennis Football Ski Bike Run",
     "体育 比分",
     {"Live Scores & News", "Golf GPS Rangefinder", "Fantasy League Manager", "Ski Tracks & Maps"}},
    {6005,
     "Social Networking",
     "meet friends, share moments and chat in groups",
     "Chat Meet Circle Moments Voice Friends Stories Club",
     "交友 语音",
     {"Chat with Friends", "Meet New People", "Voice Rooms", "Share Your Stories"}},
    {6006,
     "Reference",
     "look up words, verses and facts in seconds",
     "Dictionary Bible Wiki Thesaurus Atlas Facts Lexicon Almanac",
     "词典 百科",
     {"Dictionary & Thesaurus", "Offline Encyclopedia", "Daily Verse", "Translate Anything"}},
    {6007,
     "Productivity",
     "plan your day, keep notes and finish what matters",
     "Notes Tasks Calendar Focus Docs Mail Planner Habits",
     "笔记 待办",
     {"Notes & To-Do Lists", "Daily Planner", "Focus Timer", "Email Organizer"}},
    {6008,
     "Photo & Video",
     "edit photos, cut videos and make collages",
     "Camera Editor Filters Collage Reels Retouch Cut Lens",
     "修图 相机",
     {"Photo Editor & Filters", "Video Editor with Music", "AI Retouch", "Collage Maker"}},
    {6009,
     "News",
     "read the headlines that matter to you",
     "News Daily Brief Times Headlines Post Digest Wire",
     "新闻 资讯",
     {"Breaking News & Alerts", "Your Daily Brief", "Local Headlines", "Podcasts & News"}},
    {6010,
     "Navigation",
     "find your way with maps, traffic and parking",
     "Maps Navi Route Traffic Parking Compass Trails Transit",
     "导航 地图",
     {"GPS & Traffic", "Offline Maps", "Find Parking", "Hiking Trails"}},
    {6011,
     "Music",
     "stream songs, learn instruments and make beats",
     "Music Radio Tuner Piano Beats Lyrics Guitar Sounds",
     "音乐 电台",
     {"Music Player & Radio", "Learn Piano", "Guitar Tuner", "Beat Maker"}},
    {6012,
     "Lifestyle",
     "find ideas for your home, your plants and your evenings",
     "Home Style Dating Horoscope Plants Decor Pets Wallpapers",
     "生活 壁纸",
     {"Home Design 3D", "Dating & Chat", "Daily Horoscope", "Plant Care Reminder"}},
    {6013,
     "Health & Fitness",
     "train, sleep better and count your steps",
     "Fitness Yoga Sleep Steps Workout Calm Fasting Water",
     "健身 睡眠",
     {"Home Workouts", "Sleep Sounds", "Step Counter", "Intermittent Fasting"}},
    {6014,
     "Games",
     "play quick rounds, build cities and beat your friends",
     "Quest Blocks Tycoon Arena Merge Solitaire Racer Words",
     "消除 传奇",
     {"Puzzle Adventure", "Idle Tycoon", "Classic Card Game", "Battle Royale"}},
    {6015,
     "Finance",
     "budget, invest and keep track of every payment",
     "Budget Wallet Stocks Bank Crypto Tax Savings Expense",
     "记账 理财",
     {"Budget Planner", "Stocks & Crypto", "Expense Tracker", "Mobile Banking"}},
    {6016,
     "Entertainment",
     "watch shows, discover movies and have fun",
     "TV Movies Stream Anime Prank Comics Live Fans",
     "追剧 动漫",
     {"Watch Movies & TV", "Live Streams", "Anime Tracker", "Funny Sounds"}},
    {6017,
     "Education",
     "learn languages, maths and coding at your own pace",
     "Learn Math Lingo Kids Flashcards Quiz Class Code",
     "学习 英语",
     {"Learn Languages", "Math Solver", "Flashcards", "Coding for Kids"}},
    {6018,
     "Books",
     "read ebooks, listen to audiobooks and track your reading",
     "Books Reader Audiobooks Stories Novel Library Pages Manga",
     "小说 读书",
     {"Ebooks & Audiobooks", "Read Novels", "Manga Reader", "Reading Tracker"}},
    {6020,
     "Medical",
     "take medicines on time, log symptoms and talk to doctors",
     "Health Pills Doctor Symptoms Pulse Care Clinic Pharmacy",
     "问诊 用药",
     {"Medication Reminder", "Symptom Checker", "Talk to a Doctor", "Blood Pressure Log"}},
    {6021,
     "Magazines & Newspapers",
     "read your favourite magazines and papers",
     "Magazine Journal Gazette Papers Review Weekly Press Kiosk",
     "杂志 周刊",
     {"Magazines Unlimited", "Daily Paper", "Weekly Edition", "Digital Kiosk"}},
    {6022,
     "Catalogs",
     "browse catalogs and compare prices",
     "Catalog Deals Brochure Flyer Compare Specs Offers Finder",
     "目录 优惠",
     {"Weekly Flyers", "Compare Prices", "Product Specs", "Store Catalogs"}},
    {6023,
     "Food & Drink",
     "order food, cook new recipes and find great restaurants",
     "Recipes Eats Delivery Coffee Kitchen Menu Grocery Wine",
     "外卖 菜谱",
     {"Food Delivery", "Easy Recipes", "Coffee Rewards", "Grocery List"}},
    {6024,
     "Shopping",
     "shop deals, track parcels and save with coupons",
     "Shop Deals Coupons Market Fashion Parcel Outlet Cart",
     "购物 优选",
     {"Deals & Coupons", "Fashion Shopping", "Package Tracker", "Second-Hand Market"}},
    {6026,
     "Developer Tools",
     "write code, run terminals and manage repositories",
     "Code Terminal Git Shell API Debug Regex JSON",
     "代码 终端",
     {"C++ IDE for iPad", "SSH & Terminal Client", "Git Client for Teams", "JSON Viewer & Editor"}},
    {6027,
     "Graphics & Design",
     "draw, design logos and lay out posters",
     "Sketch Draw Logo Fonts Paint Vector Poster Palette",
     "设计 绘画",
     {"Drawing & Painting", "Logo Maker", "Vector Design", "Poster Templates"}},
}};

constexpr char latinBrandsText[] =
    "Nova Pixel Lumen Brisk Atlas Orbit Maple Cobalt Echo Zen Quill Aurora Fable Kite "
    "Nimbus Vivid Harbor Ember Tidal Sprout Polar Juniper Cedar Prism Comet Willow "
    "Beacon Mosaic Oasis Rally Summit Velvet Delta Pepper";
constexpr char cjkBrandsText[] = "星河 拾光 青柠 小鹿 ミライ ハル"; // Chinese first, then Japanese
constexpr char cjkExtrasText[] = "_ 大师 Plus Lite";                // "_" is no extra
constexpr char chineseTaglinesText[] = "简单好用 每天都用得上 一键搞定";
constexpr char developerSuffixesText[] = "Labs|Studio|Inc.|GmbH|Ltd.|Software|Apps|Co., Ltd.";
constexpr std::array<const char*, 4> separators{": ", " - ", " – ", " | "};
constexpr std::array<const char*, 6> features{
    "• Sync across iPhone, iPad and Mac with iCloud.",
    "• Home Screen widgets & Siri Shortcuts.",
    "• Dark mode and a clean, fast interface.",
    "• Works offline; your data stays on your device.",
    "• Share with family and friends in one tap.",
    "• Free to download; upgrade to Pro for unlimited use.",
};
constexpr std::array<double, 8> priceTiers{0.99, 1.99, 2.99, 3.99, 4.99, 6.99, 9.99, 14.99};
constexpr std::array<const char*, 5> minimumOsVersions{"15.0", "16.0", "16.4", "17.0", "18.0"};
constexpr std::array<const char*, 4> ageRatings{"4+", "9+", "12+", "17+"};

struct Genre {
    int id;
    QString name;
    QString purpose;
    QStringList nouns;
    QStringList cjkNouns;
    QStringList taglines;
};

QStringList words(const char* text, QChar separator = QLatin1Char(' ')) {
    return QString::fromUtf8(text).split(separator);
}

struct Tables {
    std::vector<Genre> genres;
    QStringList latinBrands = words(latinBrandsText);
    QStringList cjkBrands = words(cjkBrandsText);
    QStringList cjkExtras = words(cjkExtrasText);
    QStringList chineseTaglines = words(chineseTaglinesText);
    QStringList developerSuffixes = words(developerSuffixesText, QLatin1Char('|'));

    Tables() {
        for (const auto& row : genreRows) {
            QStringList taglines;
            for (const char* tagline : row.taglines)
                taglines.append(QString::fromUtf8(tagline));
            genres.push_back({row.id, QString::fromUtf8(row.name), QString::fromUtf8(row.purpose),
                              words(row.nouns), words(row.cjkNouns), taglines});
        }
    }
};

const Tables& tables() {
    static const Tables built;
    return built;
}

int slotOfGenre(int genreId) {
    const auto& genres = tables().genres;
    for (std::size_t slot = 0; slot < genres.size(); ++slot)
        if (genres[slot].id == genreId)
            return int(slot);
    return -1;
}

qint64 appIdAt(int slot, int index) {
    return firstAppId + slot * appsPerSlot + index;
}

// Brands are shifted from one genre to the next, so that the best apps of all genres don't share one.
int brandOf(int slot, int index) {
    return (index + 7 * slot) % brandCount;
}

// What search and the developer listing need of an app, without the rest of its record.
struct Identity {
    QString name;
    QString subtitle;
    QString developer;
    qint64 artistId = 0;
};

Identity identityAt(int slot, int index) {
    const Tables& t = tables();
    const Genre& genre = t.genres[std::size_t(slot)];
    const int brand = brandOf(slot, index);
    const int noun = (index / brandCount) % 8;
    const QString pro = index >= proFrom ? QStringLiteral(" Pro") : QString();
    Identity identity;
    identity.artistId = firstArtistId + slot * artistsPerSlot + brand;
    QString base;
    if (brand < latinBrandCount) {
        base = t.latinBrands[brand] + QLatin1Char(' ') + genre.nouns[noun] + pro;
        identity.developer = t.latinBrands[brand] + QLatin1Char(' ') +
                             t.developerSuffixes[(brand + slot) % t.developerSuffixes.size()];
        identity.subtitle = genre.taglines[(index / 3) % 4];
    } else {
        const QString& cjkBrand = t.cjkBrands[brand - latinBrandCount];
        const QString& extra = t.cjkExtras[noun / 2];
        base = cjkBrand + genre.cjkNouns[noun % 2] + (extra == QLatin1String("_") ? QString() : extra) + pro;
        const bool japanese = brand >= japaneseBrandFrom;
        identity.developer =
            japanese ? QStringLiteral("株式会社") + cjkBrand : cjkBrand + QStringLiteral("科技有限公司");
        identity.subtitle =
            japanese ? QStringLiteral("毎日をもっと便利に") : t.chineseTaglines[(index / 3) % 3];
    }
    identity.name =
        index % 3 == 0 ? base + QString::fromUtf8(separators[(index / 12) % 4]) + identity.subtitle : base;
    // A few names as some real ones are: stuffed with keywords, decorated with emoji, or in Arabic.
    if (genre.id == 6007 && index == 2)
        identity.name =
            base + QStringLiteral(" – Notes, To-Do Lists, Planner, Calendar, Reminders, Habit Tracker, "
                                  "Focus Timer, Journal & Widgets for iPhone, iPad and Mac, Synced "
                                  "Across All Your Devices");
    else if (genre.id == 6001 && index == 4)
        identity.name = QStringLiteral("☀️ ") + base + QStringLiteral(" 🌧️⛈️");
    else if (genre.id == 6006 && index == 8)
        identity.name = QStringLiteral("القرآن الكريم – ") + base;
    return identity;
}

QString slugOf(const QString& name) {
    QString slug;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            slug.append(c);
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug.append(QLatin1Char('-'));
    }
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    return slug.isEmpty() ? QStringLiteral("app") : slug;
}

QString descriptionOf(const Identity& identity, const Genre& genre, const Seed& seed) {
    QString text = identity.name + QStringLiteral(" helps you ") + genre.purpose + QStringLiteral(".\n\n");
    const std::size_t first = seed.with(1).below(features.size());
    for (std::size_t step = 0; step < 3; ++step)
        text += QString::fromUtf8(features[(first + step * 2) % features.size()]) + QLatin1Char('\n');
    return text + QStringLiteral("\nQuestions or ideas? Tell us in the app under Settings > Feedback.");
}

void setDates(InventedApp& app, const Seed& seed) {
    const QDateTime today = startOfTodayUtc();
    const qint64 secondsOfDay = qint64(seed.with(20).below(86400));
    if (app.index < establishedApps) {
        const QDateTime first(QDate(2012, 1, 1), QTime(0, 0), QTimeZone::utc());
        app.releaseDate = first.addDays(qint64(seed.with(21).below(13 * 365))).addSecs(secondsOfDay);
        app.currentVersionReleaseDate =
            std::max(app.releaseDate, today.addDays(-qint64(seed.with(22).below(120))).addSecs(secondsOfDay));
    } else {
        app.releaseDate = today.addDays(-1 - qint64(seed.with(21).below(30))).addSecs(secondsOfDay);
        app.currentVersionReleaseDate = app.releaseDate;
    }
}

InventedApp appAt(int slot, int index) {
    const Genre& genre = tables().genres[std::size_t(slot)];
    const Identity identity = identityAt(slot, index);
    InventedApp app;
    app.id = appIdAt(slot, index);
    app.genreId = genre.id;
    app.genreName = genre.name;
    app.index = index;
    app.name = identity.name;
    app.subtitle = identity.subtitle;
    app.slug = slugOf(identity.name);
    app.developer = identity.developer;
    app.artistId = identity.artistId;
    const Seed seed(quint64(app.id));
    app.description = descriptionOf(identity, genre, seed);
    app.priceUsd = index % 2 == 1 ? priceTiers[seed.with(2).below(priceTiers.size())] : 0;
    app.version = QStringLiteral("%1.%2.%3")
                      .arg(1 + seed.with(3).below(9))
                      .arg(seed.with(4).below(20))
                      .arg(seed.with(5).below(10));
    setDates(app, seed);
    app.averageRating = std::round((3.0 + 1.95 * seed.with(6).unit()) * 1e5) / 1e5;
    const double reach = index < establishedApps ? 2.0e6 / (1 + index) : 900.0;
    app.ratingCount = 3 + qint64(reach * (0.2 + seed.with(7).unit()));
    app.fileSizeBytes = 20'000'000 + qint64(seed.with(8).below(880'000'000));
    app.minimumOsVersion =
        QString::fromLatin1(minimumOsVersions[seed.with(9).below(minimumOsVersions.size())]);
    app.ageRating =
        QString::fromLatin1(ageRatings[genre.id == 6014 ? seed.with(10).below(4) : seed.with(10).below(2)]);
    app.screenshotCount = 3 + int(seed.with(11).below(6));
    app.iPadOnly = seed.with(12).below(25) == 0;
    return app;
}

bool soldIn(qint64 appId, const Storefront& storefront) {
    return storefront.isLarge() || Seed(quint64(appId)).with(storefront.code).below(10) != 0;
}

struct Candidate {
    double score;
    int slot;
    int index;
};

std::vector<int> slotsOf(int genreId) {
    if (genreId == 0) {
        std::vector<int> all(tables().genres.size());
        for (std::size_t slot = 0; slot < all.size(); ++slot)
            all[slot] = int(slot);
        return all;
    }
    const int slot = slotOfGenre(genreId);
    return slot < 0 ? std::vector<int>{} : std::vector<int>{slot};
}

bool belongsTo(ChartKind kind, int index, bool overall) {
    const bool isNew = index >= establishedApps;
    const bool paid = index % 2 == 1;
    switch (kind) {
    case ChartKind::topFree:
        return !isNew && !paid && (!overall || index < overallPerGenre);
    case ChartKind::topPaid:
        return !isNew && paid && (!overall || index < overallPerGenre);
    case ChartKind::topGrossing:
        return !isNew && (!overall || index < overallPerGenre);
    case ChartKind::newAll:
        return isNew;
    case ChartKind::newFree:
        return isNew && !paid;
    case ChartKind::newPaid:
        return isNew && paid;
    }
    return false;
}

std::vector<InventedApp> firstApps(std::vector<Candidate> candidates, int limit) {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score < b.score : appIdAt(a.slot, a.index) < appIdAt(b.slot, b.index);
    });
    std::vector<InventedApp> apps;
    for (const Candidate& candidate : candidates) {
        if (int(apps.size()) >= limit)
            break;
        apps.push_back(appAt(candidate.slot, candidate.index));
    }
    return apps;
}

// Where a word of a search term may match: at the start of a word, or anywhere for text without spaces.
bool holdsWord(const QString& haystack, const QString& word) {
    const bool spaceless = word.at(0).unicode() >= 0x2e80;
    for (qsizetype at = haystack.indexOf(word); at >= 0; at = haystack.indexOf(word, at + 1))
        if (spaceless || at == 0 || !haystack.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

struct SearchEntry {
    QString name;
    QString rest;
    int slot;
    int index;
};

const std::vector<SearchEntry>& searchIndex() {
    static const std::vector<SearchEntry> index = [] {
        std::vector<SearchEntry> entries;
        for (int slot = 0; slot < int(tables().genres.size()); ++slot) {
            for (int at = 0; at < poolSize; ++at) {
                const Identity identity = identityAt(slot, at);
                entries.push_back({identity.name.toLower(),
                                   (identity.subtitle + QLatin1Char(' ') + identity.developer +
                                    QLatin1Char(' ') + tables().genres[std::size_t(slot)].name)
                                       .toLower(),
                                   slot, at});
            }
        }
        return entries;
    }();
    return index;
}

} // namespace

std::optional<InventedApp> InventedApp::withId(qint64 id) {
    const qint64 offset = id - firstAppId;
    if (offset < 0 || offset / appsPerSlot >= qint64(tables().genres.size()) ||
        offset % appsPerSlot >= poolSize)
        return std::nullopt;
    return appAt(int(offset / appsPerSlot), int(offset % appsPerSlot));
}

bool InventedApp::isSoldIn(const Storefront& storefront) const {
    return soldIn(id, storefront);
}

QString InventedApp::olderVersion(int stepsBack) const {
    const QStringList parts = version.split(QLatin1Char('.'));
    const int steps =
        std::max(0, parts.value(1).toInt() * 10 + parts.value(2).toInt() - std::max(0, stepsBack));
    return QStringLiteral("%1.%2.%3").arg(parts.value(0)).arg(steps / 10).arg(steps % 10);
}

std::vector<InventedApp> inventedChart(const Storefront& storefront, ChartKind kind, int genreId, int limit,
                                       int round) {
    const bool overall = genreId == 0;
    const double spread = overall ? 4.0 : 0.5;
    std::vector<Candidate> candidates;
    for (const int slot : slotsOf(genreId)) {
        for (int index = 0; index < poolSize; ++index) {
            const qint64 id = appIdAt(slot, index);
            if (!belongsTo(kind, index, overall) || !soldIn(id, storefront))
                continue;
            const Seed seed = Seed(quint64(id)).with(quint64(kind));
            const double local = 60 * seed.with(storefront.code).unit();
            const double drift = 8 * seed.with(quint64(round)).unit();
            candidates.push_back({(index % establishedApps) * spread + local + drift, slot, index});
        }
    }
    return firstApps(std::move(candidates), limit);
}

std::vector<InventedApp> inventedSearch(const QString& term, const Storefront& storefront,
                                        std::optional<int> genreId, int limit) {
    const QStringList termWords = term.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (termWords.isEmpty())
        return {};
    const int onlySlot = genreId && *genreId != 0 ? slotOfGenre(*genreId) : -1;
    std::vector<Candidate> candidates;
    for (const SearchEntry& entry : searchIndex()) {
        if ((onlySlot >= 0 && entry.slot != onlySlot) ||
            !soldIn(appIdAt(entry.slot, entry.index), storefront))
            continue;
        int inName = 0;
        bool all = true;
        for (const QString& word : termWords) {
            const bool named = holdsWord(entry.name, word);
            inName += named ? 1 : 0;
            all = all && (named || holdsWord(entry.rest, word));
        }
        if (all)
            candidates.push_back({entry.index - 1000.0 * inName, entry.slot, entry.index});
    }
    return firstApps(std::move(candidates), limit);
}

std::optional<InventedDeveloper> inventedDeveloper(qint64 artistId) {
    const qint64 offset = artistId - firstArtistId;
    if (offset < 0 || offset / artistsPerSlot >= qint64(tables().genres.size()) ||
        offset % artistsPerSlot >= brandCount)
        return std::nullopt;
    const int slot = int(offset / artistsPerSlot);
    const int brand = int(offset % artistsPerSlot);
    const int firstIndex = (brand - 7 * slot % brandCount + brandCount) % brandCount;
    return InventedDeveloper{artistId, identityAt(slot, firstIndex).developer,
                             tables().genres[std::size_t(slot)].id};
}

std::vector<InventedApp> appsOfDeveloper(const InventedDeveloper& developer, const Storefront& storefront) {
    const int slot = int((developer.artistId - firstArtistId) / artistsPerSlot);
    std::vector<InventedApp> apps;
    const int brand = int((developer.artistId - firstArtistId) % artistsPerSlot);
    for (int index = 0; index < poolSize; ++index)
        if (brandOf(slot, index) == brand && soldIn(appIdAt(slot, index), storefront))
            apps.push_back(appAt(slot, index));
    return apps;
}

QDateTime startOfTodayUtc() {
    return QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(0, 0), QTimeZone::utc());
}

QString genreName(int genreId) {
    const int slot = slotOfGenre(genreId);
    return slot < 0 ? QString() : tables().genres[std::size_t(slot)].name;
}

} // namespace tavlin::standins
