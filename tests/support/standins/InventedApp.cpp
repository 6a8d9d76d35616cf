// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/InventedApp.h"

#include "tests/support/standins/Seed.h"

#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>

namespace tavlin::standins {

namespace {

// Computes a whole store catalogue from numbers instead of keeping one. A genre's position in the
// table (its slot) and an app's index within the genre make the app's id, and that id seeds the
// values that vary from app to app. Charts and search first collect light candidates with a score,
// then sort them and build full records only up to the limit. Looking up an id reverses the
// arithmetic, so an app met in a chart, a search or a developer's list has the same record. The
// word tables and the search index are built on first use and only read afterwards.
constexpr qint64 firstAppId = 1400000000;
// Must stay above poolSize, or the ids of one genre would run into those of the next. With 600
// apps the last three digits go from 000 to 599 and the rest of the block stays unused.
constexpr qint64 appsPerSlot = 1000;
constexpr qint64 firstArtistId = 1500000000;
// Must be at least brandCount, since the brand number is the offset within a genre's block of
// developer ids.
constexpr qint64 artistsPerSlot = 100;
constexpr int poolSize = 600;        // apps of one genre
constexpr int establishedApps = 480; // the rest are new releases
// Equals brandCount times the eight nouns, the point where the pairs of brand and noun start to
// repeat. The suffix keeps the second round apart from the first, and that is enough for up to 640
// apps in a genre.
constexpr int proFrom = 320;         // from here on the names carry " Pro"
// Of these 24 places half are free and half paid, because the parity of the index decides the
// price. The overall free chart therefore draws on at most 12 apps of each genre.
constexpr int overallPerGenre = 24;  // how deep the overall charts reach into each genre
constexpr int brandCount = 40;
// The remaining six brands, 34 to 39, come from the CJK list: 34 to 37 are Chinese, and from
// japaneseBrandFrom on they are Japanese. These numbers must follow the lengths and order of the
// two brand texts below.
constexpr int latinBrandCount = 34;
constexpr int japaneseBrandFrom = 38;

// One genre as plain literals, so that the table can be constexpr; Tables splits the texts into
// lists once. The counts given beside the fields matter, because the nouns and taglines are picked
// with fixed moduli (8, 2 and 4).
struct GenreRow {
    int id;
    const char* name;
    const char* features; // eight, "|"-separated, each short enough to be a subtitle
    const char* nouns;    // eight, one word each
    const char* cjkNouns; // two
    std::array<const char*, 4> taglines;
};

// A row's position is its slot and goes into app and developer ids, so inserting or moving a row
// changes the ids, and with them the seeded values, of the genres after it. The array size must
// match the number of rows: too many don't compile, and too few leave zeroed rows with genre id 0.
constexpr std::array<GenreRow, 26> genreRows{{
    {6000,
     "Business",
     "Invoices with your logo|Scan receipts to PDF|Sign contracts on the go|Client notes and "
     "follow-ups|Track unpaid invoices|Meeting notes with actions|Expense reports in one tap|Quotes that "
     "turn into invoices",
     "Invoice CRM Scan Meet Sign Desk Ledger Pay",
     "发票 名片",
     {"Invoices in Seconds", "PDF Scanner & Signer", "Team Meetings Made Easy", "Small Business CRM"}},
    {6001,
     "Weather",
     "Live rain radar|Severe storm alerts|Hourly forecast for 10 days|Lock screen weather widget|Air quality "
     "and pollen|Rain start notifications|Wind and tide charts|Sunrise and UV index",
     "Weather Radar Sky Storm Rain Forecast Wind Tide",
     "天气 雷达",
     {"Live Radar & Alerts", "Hourly Forecast", "Storm Tracker", "Widgets for the Sky"}},
    {6002,
     "Utilities",
     "Remove duplicate photos|Scan QR and barcodes|One-tap VPN connection|Battery health checker|Custom home "
     "screen widgets|File manager with ZIP|Clean up large videos|Contacts merge and backup",
     "Cleaner VPN QR Files Clock Keyboard Battery Widget",
     "清理 扫码",
     {"Storage Cleaner", "Fast & Private VPN", "QR & Barcode Scanner", "Home Screen Widgets"}},
    {6003,
     "Travel",
     "Flight status alerts|Offline city maps|Hotel price tracking|Trip itinerary from emails|Packing lists "
     "by weather|Currency converter offline|Visa and passport reminders|Train tickets and seats",
     "Trips Flights Hotels Maps Pack Journey Passport Rail",
     "旅行 酒店",
     {"Cheap Flights & Hotels", "Trip Planner", "Offline City Guides", "Flight Tracker"}},
    {6004,
     "Sports",
     "Live scores and lineups|Match start notifications|League tables and stats|Golf GPS distances|Ski run "
     "tracking|Fantasy team picks|Highlights after the match|Training plans for runners",
     "Score League Golf Tennis Football Ski Bike Run",
     "体育 比分",
     {"Live Scores & News", "Golf GPS Rangefinder", "Fantasy League Manager", "Ski Tracks & Maps"}},
    {6005,
     "Social Networking",
     "Group chats and voice rooms|Share stories with friends|Meet people nearby|Private photo albums|Video "
     "calls for groups|Events with your circle|Disappearing messages|Profile verification",
     "Chat Meet Circle Moments Voice Friends Stories Club",
     "交友 语音",
     {"Chat with Friends", "Meet New People", "Voice Rooms", "Share Your Stories"}},
    {6006,
     "Reference",
     "Offline dictionary|Word of the day|Synonyms and antonyms|Audio pronunciation|Bible reading "
     "plans|Flashcards from lookups|Etymology notes|Search by camera",
     "Dictionary Bible Wiki Thesaurus Atlas Facts Lexicon Almanac",
     "词典 百科",
     {"Dictionary & Thesaurus", "Offline Encyclopedia", "Daily Verse", "Translate Anything"}},
    {6007,
     "Productivity",
     "Tasks with due dates|Calendar and to-do in one|Focus timer with breaks|Notes with checklists|Recurring "
     "reminders|Habit streaks|Shared lists for teams|Quick capture widget",
     "Notes Tasks Calendar Focus Docs Mail Planner Habits",
     "笔记 待办",
     {"Notes & To-Do Lists", "Daily Planner", "Focus Timer", "Email Organizer"}},
    {6008,
     "Photo & Video",
     "One-tap photo filters|Trim and merge videos|Background remover|Collage layouts|Music for your "
     "reels|Skin retouch tools|Export in 4K|Text and stickers",
     "Camera Editor Filters Collage Reels Retouch Cut Lens",
     "修图 相机",
     {"Photo Editor & Filters", "Video Editor with Music", "AI Retouch", "Collage Maker"}},
    {6009,
     "News",
     "Top stories every morning|Breaking news alerts|Local news for your town|Listen to articles|Save "
     "stories for later|Topics you follow|Daily news podcast|Fact-checked sources",
     "News Daily Brief Times Headlines Post Digest Wire",
     "新闻 资讯",
     {"Breaking News & Alerts", "Your Daily Brief", "Local Headlines", "Podcasts & News"}},
    {6010,
     "Navigation",
     "Turn-by-turn voice guidance|Live traffic and speed cameras|Offline maps by region|Parking spot "
     "finder|Hiking trails with elevation|Transit times in real time|Lane guidance|Share your ETA",
     "Maps Navi Route Traffic Parking Compass Trails Transit",
     "导航 地图",
     {"GPS & Traffic", "Offline Maps", "Find Parking", "Hiking Trails"}},
    {6011,
     "Music",
     "Offline playlists|Song lyrics in sync|Chromatic guitar tuner|Piano lessons for beginners|Beat maker "
     "with loops|Internet radio stations|Sleep timer|Equalizer presets",
     "Music Radio Tuner Piano Beats Lyrics Guitar Sounds",
     "音乐 电台",
     {"Music Player & Radio", "Learn Piano", "Guitar Tuner", "Beat Maker"}},
    {6012,
     "Lifestyle",
     "Watering reminders by plant|Identify plants from a photo|Care guides for 10,000 plants|Room planner in "
     "AR|Light meter for every window|Decor ideas by style|Repotting reminders|Garden planner by season",
     "Home Style Dating Horoscope Plants Decor Pets Wallpapers",
     "生活 壁纸",
     {"Home Design 3D", "Dating & Chat", "Daily Horoscope", "Plant Care Reminder"}},
    {6013,
     "Health & Fitness",
     "Home workouts with no gear|Step counter and goals|Sleep sounds and stories|Fasting timer|Water intake "
     "reminders|Yoga classes by level|Heart rate zones|Workout plans for weight loss",
     "Fitness Yoga Sleep Steps Workout Calm Fasting Water",
     "健身 睡眠",
     {"Home Workouts", "Sleep Sounds", "Step Counter", "Intermittent Fasting"}},
    {6014,
     "Games",
     "Hundreds of puzzle levels|Play offline|Daily challenges|Build your own city|Play with friends "
     "online|Merge to unlock new items|Classic solitaire rules|Weekly tournaments",
     "Quest Blocks Tycoon Arena Merge Solitaire Racer Words",
     "消除 传奇",
     {"Puzzle Adventure", "Idle Tycoon", "Classic Card Game", "Battle Royale"}},
    {6015,
     "Finance",
     "Budget by category|Bank account sync|Bill reminders|Stock watchlists|Crypto price alerts|Receipts for "
     "tax time|Savings goals|Spending reports by month",
     "Budget Wallet Stocks Bank Crypto Tax Savings Expense",
     "记账 理财",
     {"Budget Planner", "Stocks & Crypto", "Expense Tracker", "Mobile Banking"}},
    {6016,
     "Entertainment",
     "Watch series and films|Live streams with chat|Anime release calendar|Watchlist with reminders|Download "
     "episodes offline|Funny soundboard|Comics every day|Fan polls and quizzes",
     "TV Movies Stream Anime Prank Comics Live Fans",
     "追剧 动漫",
     {"Watch Movies & TV", "Live Streams", "Anime Tracker", "Funny Sounds"}},
    {6017,
     "Education",
     "Short daily lessons|Speaking drills with feedback|Spaced-repetition flashcards|Step-by-step math "
     "solutions|Coding puzzles for kids|Quizzes to test yourself|Lessons that work offline|Progress streaks",
     "Learn Math Lingo Kids Flashcards Quiz Class Code",
     "学习 英语",
     {"Learn Languages", "Math Solver", "Flashcards", "Coding for Kids"}},
    {6018,
     "Books",
     "Thousands of ebooks|Audiobooks with sleep timer|Reading goals and stats|Manga with vertical "
     "scroll|Highlights and notes|Night reading mode|Offline library|Book club picks",
     "Books Reader Audiobooks Stories Novel Library Pages Manga",
     "小说 读书",
     {"Ebooks & Audiobooks", "Read Novels", "Manga Reader", "Reading Tracker"}},
    {6020,
     "Medical",
     "Medication reminders|Symptom checker|Video visits with doctors|Blood pressure log|Refill alerts|Lab "
     "results in one place|Share reports with your doctor|Pill identifier",
     "Health Pills Doctor Symptoms Pulse Care Clinic Pharmacy",
     "问诊 用药",
     {"Medication Reminder", "Symptom Checker", "Talk to a Doctor", "Blood Pressure Log"}},
    {6021,
     "Magazines & Newspapers",
     "Full issues to download|Read the paper every morning|Crossword and puzzles|Audio editions|Archive of "
     "past issues|Saved articles|Weekly edition alerts|Read offline",
     "Magazine Journal Gazette Papers Review Weekly Press Kiosk",
     "杂志 周刊",
     {"Magazines Unlimited", "Daily Paper", "Weekly Edition", "Digital Kiosk"}},
    {6022,
     "Catalogs",
     "Weekly flyers nearby|Price comparison|Product specs side by side|Deals from local stores|Shopping list "
     "from flyers|Price drop alerts|Barcode scanner|Store opening hours",
     "Catalog Deals Brochure Flyer Compare Specs Offers Finder",
     "目录 优惠",
     {"Weekly Flyers", "Compare Prices", "Product Specs", "Store Catalogs"}},
    {6023,
     "Food & Drink",
     "Recipes by ingredients|Meal plans for the week|Grocery list from recipes|Order from local "
     "restaurants|Step-by-step cooking mode|Coffee rewards|Calorie info per serving|Wine pairing tips",
     "Recipes Eats Delivery Coffee Kitchen Menu Grocery Wine",
     "外卖 菜谱",
     {"Food Delivery", "Easy Recipes", "Coffee Rewards", "Grocery List"}},
    {6024,
     "Shopping",
     "Coupons at checkout|Parcel tracking|Price drop alerts|Second-hand listings|Wishlists to share|Fashion "
     "by size and style|Cashback on orders|Easy returns",
     "Shop Deals Coupons Market Fashion Parcel Outlet Cart",
     "购物 优选",
     {"Deals & Coupons", "Fashion Shopping", "Package Tracker", "Second-Hand Market"}},
    {6026,
     "Developer Tools",
     "Syntax highlighting|SSH with key login|Git commit and push|JSON viewer and formatter|Regex tester|API "
     "client with history|Terminal with tabs|Code snippets library",
     "Code Terminal Git Shell API Debug Regex JSON",
     "代码 终端",
     {"C++ IDE for iPad", "SSH & Terminal Client", "Git Client for Teams", "JSON Viewer & Editor"}},
    {6027,
     "Graphics & Design",
     "Pressure-sensitive brushes|Layers and blend modes|Logo templates|Vector pen tool|Poster templates|Font "
     "pairing|Color palettes from photos|Export to SVG and PDF",
     "Sketch Draw Logo Fonts Paint Vector Poster Palette",
     "设计 绘画",
     {"Drawing & Painting", "Logo Maker", "Vector Design", "Poster Templates"}},
}};

// The pieces join into one text, so each one but the last ends in a space; without it two brands
// would merge and the later ones would move down a number.
constexpr char latinBrandsText[] =
    "Nova Pixel Lumen Brisk Atlas Orbit Maple Cobalt Echo Zen Quill Aurora Fable Kite "
    "Nimbus Vivid Harbor Ember Tidal Sprout Polar Juniper Cedar Prism Comet Willow "
    "Beacon Mosaic Oasis Rally Summit Velvet Delta Pepper";
constexpr char cjkBrandsText[] = "星河 拾光 青柠 小鹿 ミライ ハル"; // Chinese first, then Japanese
constexpr char cjkExtrasText[] = "_ 大师 Plus Lite";                // "_" is no extra
constexpr char chineseTaglinesText[] = "简单好用 每天都用得上 一键搞定";
// Separated by "|" because "Co., Ltd." has a space of its own.
constexpr char developerSuffixesText[] = "Labs|Studio|Inc.|GmbH|Ltd.|Software|Apps|Co., Ltd.";
constexpr std::array<const char*, 4> separators{": ", " - ", " – ", " | "};
constexpr std::array<double, 8> priceTiers{0.99, 1.99, 2.99, 3.99, 4.99, 6.99, 9.99, 14.99};
constexpr std::array<const char*, 5> minimumOsVersions{"15.0", "16.0", "16.4", "17.0", "18.0"};
constexpr std::array<const char*, 4> ageRatings{"4+", "9+", "12+", "17+"};

// A GenreRow after splitting. Its place in Tables::genres is the slot that the other functions
// pass around.
struct Genre {
    int id;
    QString name;
    QStringList features;
    QStringList nouns;
    QStringList cjkNouns;
    QStringList taglines;
};

// Empty parts are kept, so a doubled or trailing separator in a table would add an empty word and
// shift the ones after it.
QStringList words(const char* text, QChar separator = QLatin1Char(' ')) {
    return QString::fromUtf8(text).split(separator);
}

// The tables in the form the code reads. The plain lists are filled by their initializers before
// the constructor body runs, which then adds the genres in table order.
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
            genres.push_back({row.id, QString::fromUtf8(row.name), words(row.features, QLatin1Char('|')),
                              words(row.nouns), words(row.cjkNouns), taglines});
        }
    }
};

// Built by the first caller and kept until the program ends, so references into it, such as the
// genre held in identityAt, stay valid.
const Tables& tables() {
    static const Tables built;
    return built;
}

// A linear search, returning -1 for an unknown genre; callers must check for that before using the
// result as an index.
int slotOfGenre(int genreId) {
    const auto& genres = tables().genres;
    for (std::size_t slot = 0; slot < genres.size(); ++slot)
        if (genres[slot].id == genreId)
            return int(slot);
    return -1;
}

// The inverse is in InventedApp::withId. For example, slot 1 and index 4 give 1400001004.
qint64 appIdAt(int slot, int index) {
    return firstAppId + slot * appsPerSlot + index;
}

// Brands are shifted from one genre to the next, so that the best apps of all genres don't share one.
int brandOf(int slot, int index) {
    // Since 7 and 40 share no factor, the index 0 apps of all 26 genres have different brands. In
    // slot 6 the shift is 42, so index 0 gets brand 2. inventedDeveloper undoes this formula and
    // must change along with it.
    return (index + 7 * slot) % brandCount;
}

// The features an app offers: five of its genre's, a different choice and order for each app.
QStringList featuresOf(const Genre& genre, const Seed& seed) {
    const auto count = std::size_t(genre.features.size());
    // Start and step come from two separate draws. With eight features, a start of 6 and a step of
    // 3 pick numbers 6, 1, 4, 7 and 2, so none comes twice. An even step could repeat: from 6 with
    // step 4 it would go 6, 2, 6. The feature count must therefore stay a power of two.
    const std::size_t first = seed.with(1).below(count);
    const std::size_t step = 1 + 2 * seed.with(13).below(count / 2); // odd, so it visits every feature
    QStringList chosen;
    for (std::size_t taken = 0; taken < 5; ++taken)
        chosen << genre.features[qsizetype((first + taken * step) % count)];
    return chosen;
}

// What search and the developer listing need of an app, without the rest of its record.
struct Identity {
    QString name;
    QString subtitle;
    QString developer;
    qint64 artistId = 0;
};

// Depends only on slot and index, never on storefront or clock, so the search index can hold the
// results for good. Both arguments must be in range, as they are used to index the tables
// directly.
Identity identityAt(int slot, int index) {
    const Tables& t = tables();
    const Genre& genre = t.genres[std::size_t(slot)];
    const int brand = brandOf(slot, index);
    // The noun moves on after all 40 brands have had it. In slot 0, index 85 has brand 5 and noun
    // 2, "Orbit Scan"; index 5 is "Orbit Invoice" and index 325 comes round to "Orbit Invoice
    // Pro".
    const int noun = (index / brandCount) % 8;
    const QString pro = index >= proFrom ? QStringLiteral(" Pro") : QString();
    Identity identity;
    identity.artistId = firstArtistId + slot * artistsPerSlot + brand;
    QString base;
    if (brand < latinBrandCount) {
        base = t.latinBrands[brand] + QLatin1Char(' ') + genre.nouns[noun] + pro;
        // Uses brand and slot but not the index, so all apps under one artistId name the same
        // developer. inventedDeveloper relies on this when it reads the name from just one of
        // them.
        identity.developer = t.latinBrands[brand] + QLatin1Char(' ') +
                             t.developerSuffixes[(brand + slot) % t.developerSuffixes.size()];
        // The name carries the tagline of every third app; the others' subtitle names their best feature.
        identity.subtitle = index % 3 == 0 ? genre.taglines[(index / 3) % 4]
                                           : featuresOf(genre, Seed(quint64(appIdAt(slot, index)))).front();
    } else {
        const QString& cjkBrand = t.cjkBrands[brand - latinBrandCount];
        // Two nouns and four extras make up for the eight nouns of the Latin brands: noun 5 takes
        // extra 2, "Plus", with the second CJK noun. The eight combinations differ, so these names
        // don't repeat before " Pro" sets in either.
        const QString& extra = t.cjkExtras[noun / 2];
        base = cjkBrand + genre.cjkNouns[noun % 2] + (extra == QLatin1String("_") ? QString() : extra) + pro;
        const bool japanese = brand >= japaneseBrandFrom;
        identity.developer =
            japanese ? QStringLiteral("株式会社") + cjkBrand : cjkBrand + QStringLiteral("科技有限公司");
        identity.subtitle =
            japanese ? QStringLiteral("毎日をもっと便利に") : t.chineseTaglines[(index / 3) % 3];
    }
    // Taglines change every 3 indexes and separators every 12, so a separator is used with all
    // four taglines before the next one takes over.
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
    // The three replaced names sit at indexes not divisible by three, so none of them loses a
    // tagline; their subtitle and developer stay as computed above.
    return identity;
}

// Keeps ASCII letters and digits and turns each run of anything else into one dash, with none at
// either end: "Nova Invoice: Invoices in Seconds" becomes "nova-invoice-invoices-in-seconds". A
// name with no ASCII letters or digits gives "app", so several apps can share a slug and only the
// id tells them apart.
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

// A store description as developers write one: what the app is best at, then the rest of its features.
QString descriptionOf(const QStringList& features) {
    // Needs at least one feature, as front() has nothing to return from an empty list.
    QString text = features.front() + QStringLiteral(".\n\nFeatures:\n");
    for (const QString& feature : features.mid(1))
        text += QStringLiteral("• ") + feature + QLatin1Char('\n');
    return text.trimmed();
}

// Uses app.index to choose the case, so appAt must set that field first. Dates counted back from
// today move with the calendar, while an established app's release date stays fixed.
void setDates(InventedApp& app, const Seed& seed) {
    const QDateTime today = startOfTodayUtc();
    const qint64 secondsOfDay = qint64(seed.with(20).below(86400));
    if (app.index < establishedApps) {
        const QDateTime first(QDate(2012, 1, 1), QTime(0, 0), QTimeZone::utc());
        // Adds 0 to 4744 days, so these releases fall between the start of 2012 and late December
        // 2024.
        app.releaseDate = first.addDays(qint64(seed.with(21).below(13 * 365))).addSecs(secondsOfDay);
        // The current version came out within the last 120 days, and max keeps it from being dated
        // before the app's own release.
        app.currentVersionReleaseDate =
            std::max(app.releaseDate, today.addDays(-qint64(seed.with(22).below(120))).addSecs(secondsOfDay));
    } else {
        // Between 1 and 30 days back. The extra day matters because a time of day is added
        // afterwards, which could otherwise pass the present moment.
        app.releaseDate = today.addDays(-1 - qint64(seed.with(21).below(30))).addSecs(secondsOfDay);
        app.currentVersionReleaseDate = app.releaseDate;
    }
}

// Each property draws with a number of its own: 2 to 12 here, 1 and 13 in featuresOf, 20 to 22 in
// setDates. A new property needs an unused number, since sharing one would tie its value to
// another's. Changing a number changes that property for the whole catalogue.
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
    // The same seed as in identityAt, so the description opens with the very feature that serves
    // as subtitle for Latin-brand apps without a tagline.
    const QStringList features = featuresOf(genre, seed);
    app.description = descriptionOf(features);
    app.releaseNotes = QStringLiteral("New: %1.").arg(features.back().toLower());

    // Odd indexes cost money and even ones are free. belongsTo repeats this rule without building
    // the app, so the two must agree or free apps would turn up in the paid charts.
    app.priceUsd = index % 2 == 1 ? priceTiers[seed.with(2).below(priceTiers.size())] : 0;
    app.version = QStringLiteral("%1.%2.%3")
                      .arg(1 + seed.with(3).below(9))
                      .arg(seed.with(4).below(20))
                      .arg(seed.with(5).below(10));
    setDates(app, seed);
    // Spreads ratings from 3.0 to about 4.95, kept to five decimals; a draw of 0.5 gives 3.975.
    app.averageRating = std::round((3.0 + 1.95 * seed.with(6).unit()) * 1e5) / 1e5;
    // Popularity falls with the index: 2,000,000 for index 0 and about 4,167 for index 479, while
    // new releases share a flat 900. The draw scales this by 0.2 to 1.2, so a new release has from
    // 183 to roughly 1,080 ratings.
    const double reach = index < establishedApps ? 2.0e6 / (1 + index) : 900.0;
    app.ratingCount = 3 + qint64(reach * (0.2 + seed.with(7).unit()));
    app.fileSizeBytes = 20'000'000 + qint64(seed.with(8).below(880'000'000));
    app.minimumOsVersion =
        QString::fromLatin1(minimumOsVersions[seed.with(9).below(minimumOsVersions.size())]);
    // Games draw from all four ratings, other genres only from "4+" and "9+".
    app.ageRating =
        QString::fromLatin1(ageRatings[genre.id == 6014 ? seed.with(10).below(4) : seed.with(10).below(2)]);
    app.screenshotCount = 3 + int(seed.with(11).below(6));
    app.iPadOnly = seed.with(12).below(25) == 0;
    return app;
}

// Large storefronts sell the whole catalogue; elsewhere about one app in ten is missing. The
// answer depends only on app and storefront, so charts, search and developer lists leave out the
// same apps.
bool soldIn(qint64 appId, const Storefront& storefront) {
    return storefront.isLarge() || Seed(quint64(appId)).with(storefront.code).below(10) != 0;
}

// An app still in the running for a chart or a search result; the lowest score comes first.
struct Candidate {
    double score;
    int slot;
    int index;
};

// Genre 0 stands for the whole store. An unknown genre gives no slots, and so an empty chart.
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

// The cut at overallPerGenre applies to the top charts only; the new-release charts take all 120
// new apps of a genre even when overall. No kind mixes new and established apps.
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
    // Equal scores fall back on the id, since std::sort keeps no order among equals and the same
    // request must give the same list.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score < b.score : appIdAt(a.slot, a.index) < appIdAt(b.slot, b.index);
    });
    std::vector<InventedApp> apps;
    for (const Candidate& candidate : candidates) {
        // Checked before adding, so a limit of zero or less gives an empty list.
        if (int(apps.size()) >= limit)
            break;
        apps.push_back(appAt(candidate.slot, candidate.index));
    }
    return apps;
}

// Where a word of a search term may match: at the start of a word, or anywhere for text without spaces.
bool holdsWord(const QString& haystack, const QString& word) {
    // Reads the first character, so the word must not be empty; inventedSearch drops empty parts
    // when it splits the term. From 0x2e80 on lie the CJK scripts, which are written without
    // spaces.
    const bool spaceless = word.at(0).unicode() >= 0x2e80;
    // Goes on after a hit in the middle of a word: "ring" in "spring ring" is passed over at 2 and
    // accepted at 7.
    for (qsizetype at = haystack.indexOf(word); at >= 0; at = haystack.indexOf(word, at + 1))
        if (spaceless || at == 0 || !haystack.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

// The lower-cased text of one app. The name is kept apart from the rest because a hit there ranks
// higher.
struct SearchEntry {
    QString name;
    QString rest;
    int slot;
    int index;
};

// Made once, by the first search: 26 genres of 600 apps, 15,600 entries. Storefronts are left to
// the search itself, so one index serves them all.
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
    // Refuses ids before the first block, past the last genre, or in the unused end of a block:
    // 1400001600 has slot 1 but index 600, which no app has.
    if (offset < 0 || offset / appsPerSlot >= qint64(tables().genres.size()) ||
        offset % appsPerSlot >= poolSize)
        return std::nullopt;
    return appAt(int(offset / appsPerSlot), int(offset % appsPerSlot));
}

bool InventedApp::isSoldIn(const Storefront& storefront) const {
    return soldIn(id, storefront);
}

// Counts minor and patch together as tenths, which works because the patch is a single digit: five
// steps back from 2.3.4 is 34 - 5 = 29, so 2.2.9. The major number never drops; the count stops at
// 2.0.0, and negative steps count as none.
QString InventedApp::olderVersion(int stepsBack) const {
    const QStringList parts = version.split(QLatin1Char('.'));
    const int steps =
        std::max(0, parts.value(1).toInt() * 10 + parts.value(2).toInt() - std::max(0, stepsBack));
    return QStringLiteral("%1.%2.%3").arg(parts.value(0)).arg(steps / 10).arg(steps % 10);
}

std::vector<InventedApp> inventedChart(const Storefront& storefront, ChartKind kind, int genreId, int limit,
                                       int round) {
    const bool overall = genreId == 0;
    // Sets how far chance can move an app. Local and drift together stay below 68 points, so an
    // app can overtake others up to 16 indexes ahead in the overall charts, but up to 135 ahead
    // within a genre.
    const double spread = overall ? 4.0 : 0.5;
    std::vector<Candidate> candidates;
    for (const int slot : slotsOf(genreId)) {
        for (int index = 0; index < poolSize; ++index) {
            const qint64 id = appIdAt(slot, index);
            if (!belongsTo(kind, index, overall) || !soldIn(id, storefront))
                continue;
            const Seed seed = Seed(quint64(id)).with(quint64(kind));
            // Fixed for an app, chart kind and storefront, so each country has its own lasting
            // order. The drift below changes with the round and is much smaller, so a chart shifts
            // a little from round to round without being reshuffled.
            const double local = 60 * seed.with(storefront.code).unit();
            const double drift = 8 * seed.with(quint64(round)).unit();
            // In a genre chart, index 10 with local 54 and drift 2 scores 5 + 54 + 2 = 61 and
            // ranks behind index 100 with 50 + 6 + 2 = 58.
            candidates.push_back({(index % establishedApps) * spread + local + drift, slot, index});
        }
    }
    return firstApps(std::move(candidates), limit);
}

std::vector<InventedApp> inventedSearch(const QString& term, const Storefront& storefront,
                                        std::optional<int> genreId, int limit) {
    // Lower-cased to match the index. A term of nothing but spaces leaves no words and finds
    // nothing.
    const QStringList termWords = term.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (termWords.isEmpty())
        return {};
    // -1 leaves the genre open, as when none is given or it is 0.
    const int onlySlot = genreId && *genreId != 0 ? slotOfGenre(*genreId) : -1;
    std::vector<Candidate> candidates;
    for (const SearchEntry& entry : searchIndex()) {
        if ((onlySlot >= 0 && entry.slot != onlySlot) ||
            !soldIn(appIdAt(entry.slot, entry.index), storefront))
            continue;
        int inName = 0;
        bool all = true;
        // Each word must be found in the name or in the rest (subtitle, developer, genre), but
        // only hits in the name count towards the rank.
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
    // Solves brandOf for the smallest index. Adding brandCount keeps the result from going
    // negative: for brand 0 in slot 6 the shift is 42 % 40 = 2, giving (0 - 2 + 40) % 40 = 38, and
    // 38 + 42 = 80 is brand 0 again.
    const int firstIndex = (brand - 7 * slot % brandCount + brandCount) % brandCount;
    return InventedDeveloper{artistId, identityAt(slot, firstIndex).developer,
                             tables().genres[std::size_t(slot)].id};
}

std::vector<InventedApp> appsOfDeveloper(const InventedDeveloper& developer, const Storefront& storefront) {
    // Not range-checked here, so the developer should be one that inventedDeveloper returned.
    const int slot = int((developer.artistId - firstArtistId) / artistsPerSlot);
    std::vector<InventedApp> apps;
    const int brand = int((developer.artistId - firstArtistId) % artistsPerSlot);
    // A brand comes back every 40 indexes, so a developer has 15 apps before the storefront
    // filter, listed from the most to the least established.
    for (int index = 0; index < poolSize; ++index)
        if (brandOf(slot, index) == brand && soldIn(appIdAt(slot, index), storefront))
            apps.push_back(appAt(slot, index));
    return apps;
}

// Reads the clock on each call, so records built on either side of midnight UTC have different
// relative dates.
QDateTime startOfTodayUtc() {
    return QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(0, 0), QTimeZone::utc());
}

// An unknown genre gives an empty name.
QString genreName(int genreId) {
    const int slot = slotOfGenre(genreId);
    return slot < 0 ? QString() : tables().genres[std::size_t(slot)].name;
}

} // namespace tavlin::standins
