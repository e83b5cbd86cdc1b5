#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "engine/scene/node.h"

namespace Dorvi::GameObjectHelper {

/// Follows a slash-separated path of names from `root`. Without a root, the first name is any active node of the
/// scene. With `build`, missing nodes are made, the first of them persistent if `dontDestroy`; without it, or for an
/// empty path, the result is null.
Node* FindGameObject(Node* root, std::string_view path, bool build, bool dontDestroy);

/// The same for a path that is already split, starting at `index`.
Node* FindGameObject(Node* root, std::span<const std::string> parts, size_t index, bool build, bool dontDestroy);

}  // namespace Dorvi::GameObjectHelper
