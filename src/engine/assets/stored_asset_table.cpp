/*
 * Converts an asset table to and from a graph of NRBF records. From checks the class of the root
 * and has a TableReader copy the table out, checking indexes, sizes and bundle names on the way.
 * Serialize builds the graph, with AddBundles and AddAssets making its two arrays, and writes it.
 * The reader finds members by name, so their names must stay the same on both sides.
 */
#include "engine/assets/stored_asset_table.h"

#include <fmt/core.h>

#include "platform/nrbf/nrbf.h"

namespace Engine {
namespace {

namespace Nrbf = Platform::Nrbf;
using Kind = Nrbf::Type::Kind;

constexpr std::string_view kLibrary = "Tallowin";
// From accepts a root of this class alone, so a change of this name makes tables written earlier
// unreadable.
constexpr const char* kTableClass = "Dorvi.AssetDataPackage+SerializeData";
constexpr const char* kBundleClass = "Dorvi.ABUnit";
constexpr const char* kAssetClass = "Dorvi.AssetData";

/// Copies the table out of its graph. One object of a graph can stand in any number of places, so a small file could
/// unfold into more than memory holds: the texts copied are counted.
class TableReader {
public:
    StoredAssetTable Read(const Nrbf::Value& root) {
        StoredAssetTable table{.key = Text(root["m_Key"]), .buildTime = root["m_BuildTime"].Integer()};
        for (const Nrbf::Value& unit : root["m_ABUnitArray"].Elements()) table.bundles.push_back(Bundle(unit));
        // The bundles must be read by now, because their number limits the index: with 3 bundles
        // it may be 0 to 2, and with none the range is empty. The type is held to 16 bits, the
        // width of eResType, so the cast changes no value.
        for (const Nrbf::Value& asset : root["m_AssetDataArray"].Elements()) {
            table.assets.push_back({Text(asset["m_AssetName"]),
                                    static_cast<int32_t>(asset["m_AbIndex"].Integer(0, std::ssize(table.bundles) - 1)),
                                    static_cast<eResType>(asset["m_AssetType"].Integer(INT16_MIN, INT16_MAX))});
        }
        return table;
    }

private:
    // 67,108,864 bytes, counted over the whole table and not for each text.
    static constexpr size_t kMaxTextBytes = 64 << 20;

    // Each text of the table has to be fetched through here to be counted. The limit is checked
    // before the caller makes its copy.
    const std::string& Text(const Nrbf::Value& value) {
        // The size of the string object is included so that empty texts count as well; an array
        // could repeat one of those any number of times.
        m_TextBytes += sizeof(std::string) + value.Text().size();
        if (m_TextBytes > kMaxTextBytes) throw Nrbf::Error("the asset table is too large");
        return value.Text();
    }

    // The catalogue appends this name to a folder to form an address. "ui/ui.bundle" passes, while
    // "/ui.bundle", "../ui.bundle" and the empty name throw. Two dots are refused anywhere, so
    // "a..b" fails too. A NUL is refused because it would end the path early wherever it is passed
    // on as a C string.
    const std::string& BundleName(const Nrbf::Value& value) {
        const std::string& name = Text(value);
        if (name.empty() || name.front() == '/' || name.find("..") != name.npos || name.find('\0') != name.npos) {
            throw Nrbf::Error(fmt::format("\"{}\" is not allowed as a bundle's name", name));
        }
        return name;
    }

    // Dependencies are names of bundles and pass the same check as the bundle's own. The range on
    // fileSize keeps the cast to 32 bits exact.
    ABUnit Bundle(const Nrbf::Value& record) {
        ABUnit unit{.abName = BundleName(record["abName"]),
                    .md5 = Text(record["md5"]),
                    .buildTime = record["buildTime"].Integer(),
                    .fileSize = static_cast<int32_t>(record["fileSize"].Integer(0, INT32_MAX))};
        for (const Nrbf::Value& name : record["abDepends"].Elements()) unit.abDepends.push_back(BundleName(name));
        return unit;
    }

    // Adds up over the life of the reader. From makes a new reader for each table, so the count
    // starts at zero.
    size_t m_TextBytes = 0;
};

Nrbf::Type Number(Nrbf::Primitive primitive) {
    return {Kind::Primitive, primitive};
}

// An array takes the class name of its elements, while a member that holds the array takes that
// name with "[]" appended.
Nrbf::Type ClassType(std::string name) {
    return {.kind = Kind::Class, .className = std::move(name)};
}

// The values of a record stand in the order in which the class lists its members, so adding or
// moving a member means changing both lists.
Nrbf::Value AddBundles(Nrbf::Graph& graph, const std::vector<ABUnit>& bundles) {
    const Nrbf::Class& bundleClass = graph.AddClass({kBundleClass,
                                                     {{"abName", {Kind::String}},
                                                      {"abDepends", {Kind::StringArray}},
                                                      {"md5", {Kind::String}},
                                                      {"buildTime", Number(Nrbf::Primitive::Int64)},
                                                      {"fileSize", Number(Nrbf::Primitive::Int32)}}});
    std::vector<Nrbf::Value> records;
    for (const ABUnit& unit : bundles) {
        std::vector<Nrbf::Value> names;
        names.reserve(unit.abDepends.size());
        for (const std::string& name : unit.abDepends) names.push_back(graph.AddText(name));
        // A bundle without dependencies gets a default value here and not an empty array.
        const Nrbf::Value depends = names.empty() ? Nrbf::Value{} : graph.AddArray({Kind::String}, names);
        records.push_back(graph.AddRecord(bundleClass, {graph.AddText(unit.abName),
                                                        depends,
                                                        graph.AddText(unit.md5),
                                                        {unit.buildTime},
                                                        {int64_t{unit.fileSize}}}));
    }
    return graph.AddArray(ClassType(kBundleClass), std::move(records));
}

Nrbf::Value AddAssets(Nrbf::Graph& graph, const std::vector<AssetData>& assets) {
    const Nrbf::Class& assetClass = graph.AddClass({kAssetClass,
                                                    {{"m_AssetName", {Kind::String}},
                                                     {"m_AbIndex", Number(Nrbf::Primitive::Int32)},
                                                     {"m_AssetType", Number(Nrbf::Primitive::Int16)}}});
    std::vector<Nrbf::Value> records;
    records.reserve(assets.size());
    for (const AssetData& asset : assets) {
        // The numbers are widened to 64 bits for the graph; the member types above declare them as
        // Int32 and Int16.
        records.push_back(graph.AddRecord(
            assetClass,
            {graph.AddText(asset.assetName), {int64_t{asset.abIndex}}, {static_cast<int64_t>(asset.assetType)}}));
    }
    return graph.AddArray(ClassType(kAssetClass), std::move(records));
}

}  // namespace

// A bundle "a.bundle" with MD5 "ab", build time 5, size 10 and the dependency "b.bundle" gives
// "ABName:a.bundle<ab>-<5>-<10B> #:b.bundle".
std::string ABUnit::ToString() const {
    std::string text = fmt::format("ABName:{}<{}>-<{}>-<{}B>", abName, md5, buildTime, fileSize);
    for (const std::string& name : abDepends) text += " #:" + name;
    return text;
}

// Another root class is an answer and not an error, so a caller can tell a different kind of file
// from a damaged table, which throws.
std::optional<StoredAssetTable> StoredAssetTable::From(const Nrbf::Graph& graph) {
    if (!graph.root.IsRecord(kTableClass)) return std::nullopt;
    return TableReader().Read(graph.root);
}

std::string StoredAssetTable::Serialize() const {
    Nrbf::Graph graph;
    // This reference is used again after AddBundles and AddAssets have added their classes, so it
    // relies on the graph not moving its classes as it grows.
    const Nrbf::Class& tableClass = graph.AddClass({kTableClass,
                                                    {{"m_Key", {Kind::String}},
                                                     {"m_ABUnitArray", ClassType(std::string(kBundleClass) + "[]")},
                                                     {"m_AssetDataArray", ClassType(std::string(kAssetClass) + "[]")},
                                                     {"m_BuildTime", Number(Nrbf::Primitive::Int64)}}});
    // Braced lists are evaluated from left to right, so key, bundles and assets enter the graph in
    // this order each time.
    graph.root = graph.AddRecord(
        tableClass, {graph.AddText(key), AddBundles(graph, bundles), AddAssets(graph, assets), {buildTime}});
    return Nrbf::Write(graph, kLibrary);
}

}  // namespace Engine
