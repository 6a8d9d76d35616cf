// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The composition root builds its members in the order they are declared, so a member may take only
// members declared above it: one built from a later member would be handed an object not yet built. The
// compiler says nothing when a reference to it is only stored, so this test reads the two files: each
// member's initializer, and what the helpers it hands `*this` to reach through `services.`.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

QString readSource(const char* name) {
    QFile file(QStringLiteral(TAVLIN_SOURCE_ROOT "/app/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The data members of the class, in declared order.
QStringList declaredMembers(const QString& header) {
    const qsizetype start = header.indexOf(QStringLiteral("class AppServices {"));
    const qsizetype end = header.indexOf(QStringLiteral("\n};"), start);
    if (start < 0 || end < 0)
        return {};
    static const QRegularExpression member(QStringLiteral(R"(^    (?:const )?[\w:]+(?:<[^;()]*>)? (\w+);)"),
                                           QRegularExpression::MultilineOption);
    QStringList names;
    for (const auto& match : member.globalMatch(header.sliced(start, end - start)))
        names.append(match.captured(1));
    return names;
}

// From an opening bracket to the one that closes it, both left out.
QString bracketed(const QString& text, qsizetype& at) {
    const qsizetype first = at;
    int depth = 0;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u'}' || c == u']') && --depth == 0)
            return text.sliced(first + 1, at++ - first - 1);
    }
    return {};
}

void skipSpaces(const QString& text, qsizetype& at) {
    while (at < text.size() && text[at].isSpace())
        ++at;
}

struct Initializers {
    std::vector<std::pair<QString, QString>>
        found;      // each member's initializer in the constructor, as written
    QString unread; // where the list stopped being readable before the constructor's body, if it did
};

Initializers initializers(const QString& source) {
    const QString constructor = QStringLiteral("AppServices::AppServices()");
    qsizetype at = source.indexOf(constructor);
    if (at < 0)
        return {};
    at = source.indexOf(u':', at + constructor.size()) + 1;
    Initializers list;
    static const QRegularExpression name(QStringLiteral(R"(\G\s*(\w+)\s*(?=[({]))"));
    for (;;) {
        const auto match = name.match(source, at, QRegularExpression::NormalMatch);
        if (!match.hasMatch())
            break;
        at = match.capturedEnd();
        list.found.emplace_back(match.captured(1), bracketed(source, at));
        skipSpaces(source, at);
        if (at >= source.size() || source[at] != u',')
            break;
        ++at;
    }
    skipSpaces(source, at);
    if (at >= source.size() || source[at] != u'{')
        list.unread = source.mid(at, 60).section(u'\n', 0, 0);
    return list;
}

// The initializers this test cannot check: one of a name that is no member it read from the header, and
// the place where the list stopped being readable.
QStringList unchecked(const QString& header, const QString& source) {
    const QStringList members = declaredMembers(header);
    const Initializers list = initializers(source);
    QStringList found;
    for (const auto& [member, initializer] : list.found)
        if (!members.contains(member))
            found.append(member);
    if (!list.unread.isEmpty())
        found.append(list.unread);
    return found;
}

// The body of the helper `function(AppServices& services)` defined in the source.
QString helperBody(const QString& source, const QString& function) {
    const QRegularExpression definition(QRegularExpression::escape(function) +
                                        QStringLiteral(R"(\(AppServices& services\)\s*\{)"));
    const auto match = definition.match(source);
    if (!match.hasMatch())
        return {};
    qsizetype at = match.capturedEnd() - 1;
    return bracketed(source, at);
}

// The members an initializer takes: those it names, and those reached through `services.` in a helper it
// hands the whole object to.
QSet<QString> usedMembers(QString initializer, const QString& source, const QSet<QString>& members) {
    static const QRegularExpression literal(QStringLiteral(R"re("(?:[^"\\]|\\.)*")re"));
    initializer.remove(literal); // "/hosts.ini" names no member
    QSet<QString> used;
    static const QRegularExpression word(QStringLiteral(R"(\b\w+\b)"));
    for (const auto& match : word.globalMatch(initializer))
        if (members.contains(match.captured()))
            used.insert(match.captured());
    static const QRegularExpression handsOn(QStringLiteral(R"((\w+)\(\*this\))"));
    static const QRegularExpression reached(QStringLiteral(R"(\bservices\.(\w+))"));
    for (const auto& helper : handsOn.globalMatch(initializer))
        for (const auto& match : reached.globalMatch(helperBody(source, helper.captured(1))))
            if (members.contains(match.captured(1)))
                used.insert(match.captured(1));
    return used;
}

// Every member built from one declared after it (or from itself), as "member <- later".
QStringList builtFromLaterMembers(const QString& header, const QString& source) {
    const QStringList members = declaredMembers(header);
    std::map<QString, qsizetype> position;
    for (qsizetype index = 0; index < members.size(); ++index)
        position[members[index]] = index;
    const QSet<QString> names(members.begin(), members.end());
    QStringList found;
    for (const auto& [member, initializer] : initializers(source).found) {
        const auto own = position.find(member);
        if (own == position.end())
            continue;
        for (const QString& used : usedMembers(initializer, source, names))
            if (position[used] >= own->second)
                found.append(member + QStringLiteral(" <- ") + used);
    }
    found.sort();
    return found;
}

} // namespace

TEST(AppServicesOrder, EveryMemberIsBuiltFromMembersDeclaredAboveIt) {
    const QString header = readSource("AppServices.h");
    const QString source = readSource("AppServices.cpp");
    ASSERT_GT(declaredMembers(header).size(), 60) << "the members of AppServices were not found";
    ASSERT_GT(initializers(source).found.size(), 50) << "the constructor's initializers were not found";
    for (const QString& initializer : unchecked(header, source))
        ADD_FAILURE() << "the initializer of AppServices at \"" << initializer.toStdString()
                      << "\" could not be read with the members of the header: its order is not checked";
    for (const QString& breach : builtFromLaterMembers(header, source))
        ADD_FAILURE() << "AppServices::" << breach.section(u' ', 0, 0).toStdString() << " is built from "
                      << breach.section(u' ', 2).toStdString()
                      << ", which is not declared above it: move that declaration up";
}

// b takes c, declared after it; d reaches e through a helper; a, c and e take only what is above them.
TEST(AppServicesOrder, AMemberBuiltFromALaterOneIsFoundDirectlyOrThroughAHelper) {
    const QString header = QStringLiteral("class AppServices {\npublic:\n    AppServices();\n"
                                          "    const Hosts a;\n    Cache<int> b;\n    Store c;\n"
                                          "    Radar d;\n    Feed e;\n};\n");
    const QString source = QStringLiteral(
        "Parts radarParts(AppServices& services) {\n    return {services.a, services.e};\n}\n\n"
        "AppServices::AppServices()\n    : a(Hosts::fromFile(\"/a.ini\"))\n    , b(c, a)\n"
        "    , c{&a, [this] { return a.next(); }}\n    , d(radarParts(*this))\n    , e(a, c) {}\n");

    EXPECT_EQ(declaredMembers(header),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                           QStringLiteral("e")}));
    EXPECT_EQ(builtFromLaterMembers(header, source),
              QStringList({QStringLiteral("b <- c"), QStringLiteral("d <- e")}));
}

// An initializer the test cannot match to a declared member fails it, named, instead of going unchecked:
// here `f`, whose declaration the header's pattern does not read, and a list the reader cannot follow.
TEST(AppServicesOrder, AnInitializerThatCannotBeReadIsNamed) {
    const QString header =
        QStringLiteral("class AppServices {\npublic:\n    AppServices();\n"
                       "    const Hosts a;\n    Store c;\n    std::unique_ptr<Feed> f = {};\n};\n");
    const QString source = QStringLiteral("AppServices::AppServices()\n    : a(Hosts::fromFile(\"/a.ini\"))\n"
                                          "    , f(std::make_unique<Feed>(a))\n    , c(a) {}\n");
    EXPECT_EQ(unchecked(header, source), QStringList{QStringLiteral("f")});
    const QString odd = QStringLiteral("AppServices::AppServices()\n    : a(Hosts::fromFile(\"/a.ini\"))\n"
                                       "    , c(a) OTHER {}\n");
    EXPECT_EQ(unchecked(header, odd), QStringList{QStringLiteral("OTHER {}")});
}
