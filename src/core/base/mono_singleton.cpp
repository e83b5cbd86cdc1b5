/*
 * Supplies the node for a behaviour singleton. A class without `kSingleton` has an empty path, for
 * which FindGameObject returns null despite `build`.
 */
#include "core/base/mono_singleton.h"

#include "core/base/game_object_helper.h"
#include "platform/type_name.h"

namespace Dorvi {

Node& MonoSingleton::CarrierAt(std::string_view path, const std::type_info& type, bool dontDestroy) {
    if (Node* node = GameObjectHelper::FindGameObject(nullptr, path, true, dontDestroy)) return *node;
    Node& node = Node::Create("Singleton of " + Platform::ShortTypeName(type));
    node.SetPersistent(dontDestroy);
    return node;
}

}  // namespace Dorvi
