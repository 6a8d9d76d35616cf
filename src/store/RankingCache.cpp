// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RankingCache.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "store/ChartRefreshIntervalSetting.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

namespace tavlin {

// Keeps fetched charts in two layers: `memory_` answers first, and a JSON file per key stands
// behind it. `cachedChart` and `staleChart` both look up through `chart`, which fills `memory_`
// from disk on a miss; they differ in whether an expired entry is still handed out. `store`
// replaces the memory entry first and then writes the file, whose rows carry no summaries. Files
// go through `writer_`, while decoding, counting and clearing run through `offload`. Other
// operations can run at every `co_await`, so nothing looked up in `memory_` before one may be
// relied on after it.
BOOST_DESCRIBE_STRUCT(RankingCache::CachedChart, (), (storedAt, expiresAt, apps))

namespace {

// Limits both the row count and the rank in `merging`, but only for the rows it adds; a longer
// fresh list is not cut.
constexpr qsizetype maximumRows = 200;

// Rounds towards zero, so 119,999 ms shows as 1 minute and 59,999 ms as 0.
qint64 wholeMinutes(qint64 milliseconds) {
    return milliseconds / 60'000;
}

// The `constData()` pointers passed to the log live no longer as this array does. A temporary
// lasts until the end of the log statement, which is enough there; a text used in several
// statements needs a variable.
QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

} // namespace

// The setting and the writer are held by reference and must outlive the cache.
RankingCache::RankingCache(QString directory, const ChartRefreshIntervalSetting& refresh, FileWriter& writer)
    : directory_(std::move(directory))
    , refresh_(refresh)
    , writer_(writer) {
    if (directory_.isEmpty())
        return;
    // A failure is logged, but `directory_` stays set, so later reads and writes still try the
    // folder.
    if (!AppPaths::ensureDir(directory_))
        qCCritical(logCache, "✕ 榜单缓存目录创建失败 %s %s", utf8(directory_).constData(),
                   "could not create the folder");
    // Once per start, before anything is read, so that no read can still see a pruned file.
    pruneExpiredFiles(directory_, Clock::shared().now());
}

QString RankingCache::defaultDirectory() {
    return AppPaths::dataDir() + QStringLiteral("/TavlinOnlineCharts");
}

Task<std::optional<RankingCache::CachedChart>> RankingCache::cachedChart(QString key, std::stop_token token) {
    std::optional<CachedChart> entry = co_await chart(key, token);
    const QByteArray logKey = utf8(key);
    if (!entry) {
        qCInfo(logCache, "· 榜单缓存未命中（本地无数据）%s", logKey.constData());
        co_return std::nullopt;
    }
    const QDateTime now = Clock::shared().now();
    // The expiry moment itself already counts as stale. An expired entry is withheld here but not
    // removed, so `staleChart` can still return it.
    if (now < entry->expiresAt) {
        qCInfo(logCache, "✓ 榜单缓存命中 %s %lld 条 剩余 %lld 分钟", logKey.constData(),
               static_cast<long long>(entry->apps.size()),
               static_cast<long long>(wholeMinutes(now.msecsTo(entry->expiresAt))));
        co_return entry;
    }
    qCInfo(logCache, "· 榜单缓存已过期 %s 过期 %lld 分钟，回源刷新", logKey.constData(),
           static_cast<long long>(wholeMinutes(entry->expiresAt.msecsTo(now))));
    co_return std::nullopt;
}

Task<std::optional<RankingCache::CachedChart>> RankingCache::staleChart(QString key, std::stop_token token) {
    std::optional<CachedChart> entry = co_await chart(key, token);
    if (entry) {
        // Converted to the clock's time zone for the log text; the entry keeps its own value.
        const QString stored =
            QLocale().toString(entry->storedAt.toTimeZone(Clock::shared().timeZone()), QLocale::ShortFormat);
        qCInfo(logCache, "✓ 榜单缓存兜底展示 %s %lld 条，抓取于 %s", utf8(key).constData(),
               static_cast<long long>(entry->apps.size()), utf8(stored).constData());
    }
    co_return entry;
}

Task<std::optional<RankingCache::CachedChart>> RankingCache::chart(QString key, std::stop_token token) {
    // Returns a copy, so the caller's entry is unaffected by later changes to `memory_`.
    if (const auto found = memory_.constFind(key); found != memory_.cend())
        co_return *found;
    std::optional<CachedChart> loaded = co_await loadFromDisk(key, token);
    // A store may have come in while the file was read; what it put in memory is newer than the file.
    if (const auto found = memory_.constFind(key); found != memory_.cend())
        co_return *found;
    // Only a successful load is remembered. A key without a file is looked for on disk again at
    // the next call.
    if (loaded)
        memory_.insert(key, *loaded);
    co_return loaded;
}

Task<std::optional<RankingCache::CachedChart>> RankingCache::loadFromDisk(QString key,
                                                                          std::stop_token token) {
    if (directory_.isEmpty())
        co_return std::nullopt;
    // Reading through the writer waits for the writes asked before it, so a file still queued for
    // writing is not missed. A failed read counts as a plain miss.
    auto bytes = co_await writer_.read(pathFor(key), token);
    if (!bytes)
        co_return std::nullopt;
    // The bytes are moved into the lambda, which then owns all it needs while the decoding runs
    // away from this coroutine.
    auto decoded = co_await offload(
        token, [bytes = std::move(bytes).value()] { return json::decode<CachedChart>(bytes); });
    // A file that does not decode is treated as a miss and left in place; a later store for the
    // key overwrites it.
    if (!decoded) {
        qCCritical(logCache, "✕ 榜单缓存解码失败 %s %s", utf8(key).constData(),
                   utf8(decoded.error().description()).constData());
        co_return std::nullopt;
    }
    co_return std::move(decoded).value();
}

Task<void> RankingCache::store(std::vector<RankingApp> apps, QString key, QDateTime at, bool merging,
                               std::stop_token token) {
    if (apps.empty())
        co_return;
    if (merging) {
        // `chart` ignores the expiry, so even a stale list serves to top up a short fresh one.
        const std::optional<CachedChart> previous = co_await chart(key, token);
        // The class name is needed in the call because the `merging` parameter hides the method.
        if (previous)
            apps = RankingCache::merging(std::move(apps), previous->apps);
    }
    // The random stretch keeps charts stored together from all expiring together. An interval of
    // 3600 s with a factor of 1.1 gives 3,960,000 ms, or 66 minutes.
    const double factor = Random::shared().uniform(1.0, 1.2);
    const auto lifetime = saturatingCast<qint64>(refreshInterval() * factor * 1000.0);
    // The lifetime counts from `at`, the time given by the caller, not from the moment of storing.
    CachedChart entry{at, at.addMSecs(lifetime), std::move(apps)};
    // Counted now, because the entry is moved into `memory_` before the log line needs the number.
    const auto rows = static_cast<long long>(entry.apps.size());
    if (directory_.isEmpty()) {
        memory_.emplace(key, std::move(entry));
        qCCritical(logCache, "✕ 榜单缓存路径不可用 key=%s", utf8(key).constData());
        co_return;
    }
    // The copy has to be made before the entry is moved away. Summaries are dropped from the copy
    // alone, so a chart loaded from its file has none while one stored in this run keeps them.
    CachedChart diskCopy = entry;
    for (RankingApp& app : diskCopy.apps)
        app.summary.clear();
    // `QHash::emplace` replaces the value of an existing key, unlike the standard maps. This comes
    // before the write is awaited, so a lookup in the meantime already gets the new chart, and a
    // failed write still leaves it usable.
    memory_.emplace(key, std::move(entry));
    const QString path = pathFor(key);
    auto written = co_await writer_.write(path, json::encode(diskCopy), token);
    if (written)
        qCInfo(logCache, "✓ 榜单缓存落盘 %s %lld 条", utf8(key).constData(), rows);
    else
        qCCritical(logCache, "✕ 榜单缓存落盘失败 %s %s", utf8(QFileInfo(path).fileName()).constData(),
                   utf8(written.error()).constData());
}

double RankingCache::refreshInterval() const {
    return refresh_.interval();
}

// The key goes into the name unchanged, so it has to be usable as a file name.
QString RankingCache::pathFor(const QString& key) const {
    return directory_ + QLatin1Char('/') + key + QStringLiteral(".json");
}

std::vector<RankingApp> RankingCache::merging(std::vector<RankingApp> fresh,
                                              const std::vector<RankingApp>& previous) {
    // Only the lengths are compared. A fresh list at least as long is returned as it is, with its
    // ranks untouched.
    if (fresh.size() >= previous.size())
        return fresh;
    QSet<QString> seen;
    std::int64_t lastRank = 0;
    for (const RankingApp& app : fresh) {
        seen.insert(app.appId);
        lastRank = std::max(lastRank, app.rank);
    }
    // Numbering on from the highest fresh rank, not from the row count: a fresh list with a gap in its
    // ranks would otherwise hand out a rank that a fresh row already holds. A chart ends at rank 200, so
    // the top-up stops there however many rows the gap left.
    for (const RankingApp& app : previous) {
        // Either limit ends the top-up: 150 fresh rows whose highest rank is 198 gain two rows,
        // ranked 199 and 200, and the list ends at 152.
        if (std::ssize(fresh) >= maximumRows || lastRank >= maximumRows)
            break;
        if (seen.contains(app.appId))
            continue;
        // Recording added ids as well keeps an app listed twice in the previous chart from being
        // added twice.
        seen.insert(app.appId);
        lastRank = saturatingAdd<std::int64_t>(lastRank, 1);
        RankingApp copy = app;
        copy.rank = lastRank;
        fresh.push_back(std::move(copy));
    }
    return fresh;
}

void RankingCache::pruneExpiredFiles(const QString& directory, const QDateTime& now) {
    if (directory.isEmpty())
        return;
    // 604,800 seconds are seven days. The modification time is what counts, so storing a chart
    // renews its file while reading it does not.
    const QDateTime cutoff = now.addSecs(-604800);
    QDirIterator items(directory, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    while (items.hasNext()) {
        const QFileInfo item = items.nextFileInfo();
        const QDateTime modified = item.lastModified();
        // An item exactly at the cutoff is kept; one without a valid modification time is deleted.
        if (modified.isValid() && modified >= cutoff)
            continue;
        // `isDir` follows links, so a link to a folder is sent to the other branch, where the link
        // goes and its target stays.
        if (item.isDir() && !item.isSymLink())
            QDir(item.filePath()).removeRecursively();
        else
            QFile::remove(item.filePath());
    }
}

Task<qint64> RankingCache::byteSize(std::stop_token token) {
    if (directory_.isEmpty())
        co_return 0;
    // Adds up the top level without descending into subfolders. The lambda holds its own copy of
    // the path and does not touch the cache object.
    co_return co_await offload(token, [directory = directory_] {
        qint64 total = 0;
        QDirIterator items(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (items.hasNext())
            total = saturatingAdd<qint64>(total, std::max<qint64>(0, items.nextFileInfo().size()));
        return total;
    });
}

// Counts the items in the folder, not the charts in memory, so a memory-only cache reports 0 even
// while it holds some.
Task<int> RankingCache::entryCount(std::stop_token token) {
    if (directory_.isEmpty())
        co_return 0;
    co_return co_await offload(token, [directory = directory_] {
        return saturatingCast<int>(
            QDir(directory)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .size());
    });
}

Task<void> RankingCache::clear(std::stop_token token) {
    // Emptied before the first await, so a lookup that runs in between no longer finds the old
    // entries in memory.
    memory_.clear();
    if (directory_.isEmpty())
        co_return;
    // A read through the writer waits for every write asked before it, so none lands after the deletion.
    (void)co_await writer_.read(directory_ + QStringLiteral("/.pending"), token);
    // Removes the contents but keeps the folder itself, which later stores write into.
    co_await offload(token, [directory = directory_] {
        QDirIterator items(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (items.hasNext()) {
            const QFileInfo item = items.nextFileInfo();
            if (item.isDir() && !item.isSymLink())
                QDir(item.filePath()).removeRecursively();
            else
                QFile::remove(item.filePath());
        }
    });
}

} // namespace tavlin
