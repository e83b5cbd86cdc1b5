#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"

namespace Engine {

/// Something loaded by name: a template, a sprite, a sound. Held by `shared_ptr`, and freed with its last user.
class Asset : public Object {
public:
    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

/// An asset before it is decoded. The views hold only during the decoder's call.
struct AssetFile {
    /// The file's name up to its first dot.
    std::string_view name;
    /// Where the file lies, for error messages. Its suffix decides the kind.
    std::string_view path;
    std::string_view bytes;
};

/// Finds assets by name, wherever they are packed. Main thread only.
namespace Assets {

/// Throws when the bytes are no asset of its kind.
using Decoder = std::shared_ptr<Asset> (*)(const AssetFile&);

/// Makes `decode` the reader of files that end in `suffix`, such as ".template.json". The longest suffix wins.
void RegisterKind(std::string_view suffix, Decoder decode);
/// Decodes a file by its suffix and names the result. Throws when it cannot.
std::shared_ptr<Asset> Decode(const AssetFile& file);

/// Makes an asset that is in no package findable under its name, and keeps it until `Clear`.
void Add(std::shared_ptr<Asset> asset);
/// Lets go of everything held here. What others hold stays valid.
void Clear();

/// The asset of that name, shared with whoever has it already. Null when there is none; throws when there is one
/// that cannot be decoded.
std::shared_ptr<Asset> Find(std::string_view name);

[[noreturn]] void ThrowMissing(std::string_view name, const std::type_info& wanted);

/// Throws when there is no `T` of that name.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(Find(name));
    if (!asset) ThrowMissing(name, typeid(T));
    return asset;
}

}  // namespace Assets
}  // namespace Engine
