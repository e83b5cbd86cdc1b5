#pragma once

#include <string_view>

namespace Engine {

/// Begins the name of every built-in resource, which is its path without the suffix: "Resources/UI/UIRoot".
inline constexpr std::string_view kBuiltInPrefix = "Resources/";

/// A bundled file with this suffix is a template that stands for a whole scene.
inline constexpr std::string_view kSceneSuffix = ".scene.json";

/// The path up to the first dot of its file name.
constexpr std::string_view WithoutAssetSuffix(std::string_view path) {
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

/// "ui/Popup.template.json" holds the asset "Popup".
constexpr std::string_view AssetNameOf(std::string_view path) {
    return WithoutAssetSuffix(path).substr(path.rfind('/') + 1);
}

}  // namespace Engine
