/*
 * Loads built-in assets by cutting the prefix off a name and putting it back for `Assets::Find`.
 */
#include "resources/bundles/internal_res.h"

#include <algorithm>

#include "core/base/log.h"

namespace Dorvi {

std::string_view InternalRes::Name2Path(std::string_view name) {
    // The clamp gives a name shorter than the prefix an empty path instead of an exception.
    return name.substr(std::min(name.size(), PREFIX_KEY.size()));
}

std::shared_ptr<Asset> InternalRes::Read() {
    const std::string_view path = Name2Path(m_Name);
    auto asset = TryRead([path] { return Assets::Find(std::string(PREFIX_KEY).append(path)); });
    if (!asset) Log::e("Failed to Load Asset From Resources:{0}", path);
    return asset;
}

}  // namespace Dorvi
