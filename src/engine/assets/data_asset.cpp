/*
 * Decodes assets whose files name their own class. Register fills a table from class names to
 * factories; Read looks up the "class" field there, makes the object and has the source fill the
 * fields it binds. A class must be registered before a file that names it is decoded.
 */
#include "engine/assets/data_asset.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "platform/type_name.h"

namespace Engine {
namespace {

// Built on first use, so classes can register from static initialisers in other source files,
// whatever order those run in.
std::map<std::string, std::shared_ptr<DataAsset> (*)()>& Classes() {
    static std::map<std::string, std::shared_ptr<DataAsset> (*)()> classes;
    return classes;
}

std::shared_ptr<DataAsset> Read(const FieldSource& source) {
    std::string className = source["class"].AsText();
    const auto found = Classes().find(className);
    if (found == Classes().end()) throw std::runtime_error(fmt::format("unknown class \"{}\"", className));
    std::shared_ptr<DataAsset> asset = found->second();
    source.ReadInto(Fields::Of(*asset)("class", className));
    return asset;
}

}  // namespace

std::shared_ptr<Asset> DataAsset::Decode(const AssetFile& file) {
    std::shared_ptr<DataAsset> asset;
    try {
        FieldSource::Parse(file.bytes, [&](const FieldSource& source) { asset = Read(source); });
    } catch (const std::exception& error) {
        // Puts the path in front, as an error from Read may name the class but not the file.
        throw std::runtime_error(fmt::format("{}: {}", file.path, error.what()));
    }
    return asset;
}

void DataAsset::Register(const std::type_info& type, std::shared_ptr<DataAsset> (*make)()) {
    Classes()[Platform::ShortTypeName(type)] = make;
}

}  // namespace Engine
