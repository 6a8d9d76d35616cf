// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The layer rule: a file under src/ includes only headers of its own library and of the libraries that
// library links, directly or through their PUBLIC links. Every library sees all of src/ on its include
// path, so the compiler does not catch a header of a higher library; this test does. Links point down
// only: a library links libraries of the layers below its own, never one of its own layer or above, so no
// two libraries need each other. And a page (a library of a folder right under ui/, other than the kit and
// the shared parts) reaches no other page.
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Library {
    std::string name;
    fs::path folder;
    std::vector<std::string> links;
    std::vector<std::string> publicLinks;
};

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// One library a line, as tests/layers/CMakeLists.txt writes it: name, folder, links, public links.
std::vector<Library> readLibraries(const fs::path& table) {
    std::vector<Library> libraries;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        fields.resize(4);
        libraries.push_back(
            {fields[0], fs::path(fields[1]), splitOn(fields[2], ','), splitOn(fields[3], ',')});
    }
    return libraries;
}

class LinkGraph {
public:
    explicit LinkGraph(const std::vector<Library>& libraries) {
        for (const auto& library : libraries)
            byName_[library.name] = &library;
    }

    // What a library's files may include: the library itself, what it links, and all that those pass on.
    std::set<std::string> visibleFrom(const Library& library) const {
        std::set<std::string> seen{library.name};
        for (const auto& link : library.links)
            addPassedOn(link, seen);
        return seen;
    }

private:
    void addPassedOn(const std::string& name, std::set<std::string>& seen) const {
        if (!seen.insert(name).second)
            return;
        if (auto found = byName_.find(name); found != byName_.end()) {
            for (const auto& link : found->second->publicLinks)
                addPassedOn(link, seen);
        }
    }

    std::map<std::string, const Library*> byName_;
};

struct Breach {
    std::string file;
    std::string include;
    std::string from;
    std::string to;
    bool operator==(const Breach&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Breach& breach) {
    return out << breach.file << ": #include \"" << breach.include << "\" needs the link " << breach.from
               << " -> " << breach.to;
}

struct Check {
    std::vector<Breach> breaches;
    int includesChecked = 0;
};

bool isInside(const fs::path& file, const fs::path& folder) {
    auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end();
}

// The library whose folder holds the file most closely (ui/research before a library of ui/, if any).
const Library* ownerOf(const fs::path& file, const std::vector<Library>& libraries) {
    const Library* owner = nullptr;
    for (const auto& library : libraries) {
        if (isInside(file, library.folder) &&
            (!owner || std::distance(library.folder.begin(), library.folder.end()) >
                           std::distance(owner->folder.begin(), owner->folder.end()))) {
            owner = &library;
        }
    }
    return owner;
}

// A quoted include is looked up beside the including file first, then from the source root.
std::optional<fs::path> resolve(const std::string& include, const fs::path& includer, const fs::path& root) {
    for (const auto& candidate : {includer.parent_path() / include, root / include}) {
        if (fs::is_regular_file(candidate))
            return fs::weakly_canonical(candidate);
    }
    return std::nullopt;
}

Check checkIncludes(const fs::path& sourceRoot, const std::vector<Library>& libraries) {
    const fs::path root = fs::weakly_canonical(sourceRoot);
    const LinkGraph graph(libraries);
    const std::regex quotedInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Check check;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const fs::path file = fs::weakly_canonical(entry.path());
        const Library* owner = ownerOf(file, libraries);
        if (!owner)
            continue;
        const auto visible = graph.visibleFrom(*owner);
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, quotedInclude))
                continue;
            const auto header = resolve(match[1], file, root);
            if (!header || !isInside(*header, root))
                continue;
            ++check.includesChecked;
            const Library* target = ownerOf(*header, libraries);
            if (target && !visible.contains(target->name)) {
                check.breaches.push_back(
                    {fs::relative(file, root.parent_path()).string(), match[1], owner->name, target->name});
            }
        }
    }
    std::ranges::sort(check.breaches, {},
                      [](const Breach& breach) { return std::tie(breach.file, breach.include); });
    return check;
}

bool isPage(const Library& library, const fs::path& uiFolder) {
    const auto name = library.folder.filename();
    return library.folder.parent_path() == uiFolder && name != "kit" && name != "shared";
}

// Every page another page reaches through its links, as "from -> to".
std::vector<std::string> pageToPageLinks(const std::vector<Library>& libraries, const fs::path& uiFolder) {
    const LinkGraph graph(libraries);
    std::map<std::string, const Library*> byName;
    for (const auto& library : libraries)
        byName[library.name] = &library;
    std::vector<std::string> found;
    for (const auto& page : libraries) {
        if (!isPage(page, uiFolder))
            continue;
        for (const auto& reached : graph.visibleFrom(page)) {
            const auto other = byName.find(reached);
            if (reached != page.name && other != byName.end() && isPage(*other->second, uiFolder))
                found.push_back(page.name + " -> " + reached);
        }
    }
    std::ranges::sort(found);
    return found;
}

// The layers from the bottom up, each a row of folders under src/. A library is below another when its
// row comes earlier; it links only libraries below it.
const std::vector<std::vector<std::string>> layers{
    {"core"},
    {"platform"},
    {"language"},
    {"graphics", "store", "nlp", "llm", "tips"},
    {"ranks", "favorites", "launches", "treasure", "translation"},
    {"backend", "research/model"},
    {"research/discovery", "research/evidence", "maintenance"},
    {"research/planning", "research/drafting", "radar"},
    {"research/pipeline", "export"},
    {"ui/kit"},
    {"ui/shared", "ui/shared/translation", "ui/shared/office"},
    {"ui/shared/treasure"},
    {"ui/rankings", "ui/favorites", "ui/settings", "ui/launches", "ui/detail", "ui/radar", "ui/research"},
    {"app"},
};

constexpr std::string_view moveDown = "; move the part they share down into a library below both";

// Every cycle of links, once each, as "a -> b -> a" from its first library by name.
std::vector<std::string> linkCycles(const std::vector<Library>& libraries) {
    std::map<std::string, const Library*> byName;
    for (const auto& library : libraries)
        byName[library.name] = &library;
    std::set<std::string> done;
    std::vector<std::string> path;
    std::set<std::set<std::string>> seen;
    std::vector<std::string> cycles;
    auto visit = [&](auto&& self, const std::string& name) -> void {
        if (const auto onPath = std::ranges::find(path, name); onPath != path.end()) {
            std::vector<std::string> cycle(onPath, path.end());
            if (seen.insert(std::set<std::string>(cycle.begin(), cycle.end())).second) {
                std::ranges::rotate(cycle, std::ranges::min_element(cycle));
                std::string text;
                for (const auto& member : cycle)
                    text += member + " -> ";
                cycles.push_back(text + cycle.front());
            }
            return;
        }
        const auto found = byName.find(name);
        if (found == byName.end() || done.contains(name))
            return;
        path.push_back(name);
        for (const auto& link : found->second->links)
            self(self, link);
        path.pop_back();
        done.insert(name);
    };
    for (const auto& [name, library] : byName)
        visit(visit, name);
    std::ranges::sort(cycles);
    return cycles;
}

// Every link that does not point to a lower layer, and every library that is in no layer.
std::vector<std::string> linksNotDown(const std::vector<Library>& libraries, const fs::path& sourceRoot,
                                      const std::vector<std::vector<std::string>>& rows) {
    std::map<std::string, std::size_t> layerOfFolder;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& folder : rows[row])
            layerOfFolder[folder] = row;
    }
    std::map<std::string, std::size_t> layerOf;
    std::vector<std::string> found;
    for (const auto& library : libraries) {
        const std::string folder = fs::relative(library.folder, sourceRoot).generic_string();
        if (const auto row = layerOfFolder.find(folder); row != layerOfFolder.end())
            layerOf[library.name] = row->second;
        else
            found.push_back(library.name + " (" + folder + ") is in no layer: add its folder to a row of " +
                            "`layers` in tests/layers, above all it links");
    }
    for (const auto& library : libraries) {
        const auto own = layerOf.find(library.name);
        for (const auto& link : library.links) {
            const auto other = layerOf.find(link);
            if (own == layerOf.end() || other == layerOf.end() || other->second < own->second)
                continue;
            found.push_back(library.name + " links " + link +
                            (other->second == own->second ? ", of its own layer" : ", of a higher layer") +
                            std::string(moveDown));
        }
    }
    std::ranges::sort(found);
    return found;
}

std::vector<Library> realLibraries() {
    auto libraries = readLibraries(TAVLIN_LIBRARY_LINKS);
    for (auto& library : libraries)
        library.folder = fs::weakly_canonical(library.folder);
    return libraries;
}

TEST(Layers, everyIncludeOfSrcFollowsALinkTheBuildDeclares) {
    const auto libraries = realLibraries();
    ASSERT_GT(libraries.size(), 30U) << "the build listed too few libraries in " << TAVLIN_LIBRARY_LINKS;
    const auto check = checkIncludes(TAVLIN_SOURCE_ROOT, libraries);
    EXPECT_GT(check.includesChecked, 1000);
    for (const auto& breach : check.breaches)
        ADD_FAILURE() << breach;
}

TEST(Layers, aPageReachesNoOtherPage) {
    const auto libraries = realLibraries();
    const fs::path ui = fs::weakly_canonical(fs::path(TAVLIN_SOURCE_ROOT)) / "ui";
    EXPECT_GT(std::ranges::count_if(libraries, [&](const Library& library) { return isPage(library, ui); }),
              5)
        << "the build listed too few pages";
    for (const auto& link : pageToPageLinks(libraries, ui))
        ADD_FAILURE() << "a page links another: " << link
                      << "; move what they share to ui/shared, or let the app hand it in";
}

TEST(Layers, everyLinkPointsToALowerLayer) {
    const auto libraries = realLibraries();
    for (const auto& cycle : linkCycles(libraries))
        ADD_FAILURE() << "a cycle of links: " << cycle << moveDown;
    for (const auto& link :
         linksNotDown(libraries, fs::weakly_canonical(fs::path(TAVLIN_SOURCE_ROOT)), layers))
        ADD_FAILURE() << link;
}

// a and c need each other through b; d links e beside it and f above it; g is in no row.
TEST(Layers, aCycleAndALinkSidewaysOrUpAreFound) {
    const fs::path src = "/src";
    const std::vector<Library> libraries{
        {"a", src / "a", {"b"}, {}},      {"b", src / "b", {"c"}, {}},
        {"c", src / "c", {"a", "z"}, {}}, {"d", src / "d", {"e", "f", "z"}, {}},
        {"e", src / "e", {}, {}},         {"f", src / "f", {}, {}},
        {"g", src / "g", {}, {}},         {"z", src / "z", {}, {}}};
    const std::vector<std::vector<std::string>> rows{{"z"}, {"a", "b", "c"}, {"d", "e"}, {"f"}};

    EXPECT_EQ(linkCycles(libraries), (std::vector<std::string>{"a -> b -> c -> a"}));
    const auto found = linksNotDown(libraries, src, rows);
    const std::vector<std::string> expected{
        "a links b, of its own layer" + std::string(moveDown),
        "b links c, of its own layer" + std::string(moveDown),
        "c links a, of its own layer" + std::string(moveDown),
        "d links e, of its own layer" + std::string(moveDown),
        "d links f, of a higher layer" + std::string(moveDown),
        "g (g) is in no layer: add its folder to a row of `layers` in tests/layers, above all it links"};
    EXPECT_EQ(found, expected);
}

// A page may reach the kit and the shared parts; another page it reaches directly or through what a shared
// part passes on (b through bridge to c), but not through a private link (a through b to c).
TEST(Layers, aPageThatReachesAnotherThroughAPublicLinkIsFound) {
    const fs::path ui = "/src/ui";
    const std::vector<Library> libraries{{"a", ui / "a", {"kit", "office", "b"}, {}},
                                         {"b", ui / "b", {"bridge"}, {}},
                                         {"bridge", ui / "shared", {"c"}, {"c"}},
                                         {"c", ui / "c", {}, {}},
                                         {"kit", ui / "kit", {}, {}},
                                         {"office", ui / "shared/office", {"kit"}, {"kit"}}};
    EXPECT_EQ(pageToPageLinks(libraries, ui), (std::vector<std::string>{"a -> b", "b -> c"}));
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// a links b and inner; b passes c on but keeps d to itself; inner is a library in a folder of a.
TEST(Layers, onlyPublicLinksPassOnAndTheClosestFolderOwnsAFile) {
    QTemporaryDir dir;
    const fs::path src = fs::weakly_canonical(fs::path(dir.path().toStdString())) / "src";
    for (const auto* header : {"b/B.h", "c/C.h", "d/D.h", "a/Own.h", "a/inner/Inner.h", "e/E.h"}) {
        writeFile(src / header, "");
    }
    writeFile(src / "a/A.cpp",
              "#include \"Own.h\"\n#include \"b/B.h\"\n#include \"c/C.h\"\n#include \"d/D.h\"\n"
              "  #  include \"a/inner/Inner.h\"\n#include <e/E.h>\n#include \"generated.moc\"\n");
    writeFile(src / "a/inner/Inner.cpp", "#include \"Inner.h\"\n#include \"a/Own.h\"\n");
    const std::vector<Library> libraries{{"a", src / "a", {"b", "inner"}, {}},
                                         {"inner", src / "a/inner", {}, {}},
                                         {"b", src / "b", {"c", "d"}, {"c"}},
                                         {"c", src / "c", {}, {}},
                                         {"d", src / "d", {}, {}}};

    const auto check = checkIncludes(src, libraries);

    EXPECT_EQ(check.includesChecked, 7);
    EXPECT_EQ(check.breaches, (std::vector<Breach>{{"src/a/A.cpp", "d/D.h", "a", "d"},
                                                   {"src/a/inner/Inner.cpp", "a/Own.h", "inner", "a"}}))
        << "a sees c through b's public link, not d through its private one; inner is not a";
}

} // namespace
