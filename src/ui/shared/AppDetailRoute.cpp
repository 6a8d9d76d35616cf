// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppDetailRoute.h"

#include <QDateTime>
#include <QHashFunctions>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>

namespace tavlin {

namespace {

// Computes the hash of a route for hashed containers. qHash() seeds a Hasher, adds the index of
// the variant's case and visits the case, whose addValues() overload feeds in its fields one by
// one. Each part is combined into the running value, so order counts. Equal routes must hash
// alike, so only fields that take part in equality may be added.
class Hasher {
public:
    explicit Hasher(std::size_t seed)
        : value_(seed) {}

    std::size_t value() const { return value_; }

    void add(const QString& text) { mix(::qHash(text)); }
    void add(std::int64_t number) { mix(::qHash(number)); }
    void add(double number) { mix(::qHash(number)); }
    void add(std::size_t number) { mix(::qHash(number)); }
    void add(const QDateTime& date) { mix(::qHash(date)); }
    template <class T>
    void add(const std::optional<T>& value) {
        // The flag goes in first, so an empty optional and one holding 0 feed different sequences.
        add(std::size_t{value.has_value()});
        if (value)
            add(*value);
    }
    void add(const RankingApp& app) {
        using Members = boost::describe::describe_members<RankingApp, boost::describe::mod_public>;
        // Walks the public members described to Boost.Describe at compile time. A newly described
        // member is hashed without a change here, but its type needs an add() overload.
        boost::mp11::mp_for_each<Members>([&](auto member) { add(app.*member.pointer); });
    }

private:
    void mix(std::size_t part) { value_ = QtPrivate::QHashCombine{}(value_, part); }

    std::size_t value_;
};

void addValues(Hasher& hasher, const AppDetailRoute::Reviews& route) {
    hasher.add(route.appId);
    hasher.add(route.regionCode);
}

void addValues(Hasher& hasher, const AppDetailRoute::DeveloperApps& route) {
    hasher.add(route.artistId);
    hasher.add(route.regionCode);
    hasher.add(route.currentAppId);
}

void addValues(Hasher& hasher, const AppDetailRoute::Screenshots& route) {
    // The length marks where the addresses end and the start index begins.
    hasher.add(static_cast<std::size_t>(route.urls.size()));
    for (const QString& url : route.urls)
        hasher.add(url);
    hasher.add(route.startIndex);
}

void addValues(Hasher& hasher, const AppDetailRoute::App& route) {
    hasher.add(route.app);
    hasher.add(route.regionCode);
}

} // namespace

std::size_t qHash(const AppDetailRoute& route, std::size_t seed) {
    Hasher hasher(seed);
    hasher.add(route.destination.index());
    std::visit([&](const auto& destination) { addValues(hasher, destination); }, route.destination);
    return hasher.value();
}

} // namespace tavlin
