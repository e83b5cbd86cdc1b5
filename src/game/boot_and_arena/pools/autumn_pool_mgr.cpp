/*
 * Keeps one MyPool per name, each on a child node of this manager, and routes requests to it by
 * that name. Init must run before a pool is made by name, because it sets the loader that fetches
 * the template. Allocate looks the pool up by the given name and Recycle by the node's own name,
 * so a copy renamed while it is out cannot be returned.
 */
#include "game/boot_and_arena/pools/autumn_pool_mgr.h"

#include "core/base/log.h"
#include "game/boot_and_arena/pools/my_pool.h"
#include "resources/loading/res_loader.h"

namespace Tallowin::Game {

void AutumnPoolMgr::Init() {
    m_Loader = ResLoader::Allocate("AutumnPoolMgr");
    CreatePool(kBallPool, 50, 100);
    CreatePool(kAnyBallPool, 1, 5);
    CreatePool(kSuckBallPool, 1, 5);
    CreatePool("ComboPre", 1, 5);
}

void AutumnPoolMgr::CreatePool(std::string_view name, int preload, int capacity) {
    if (IsNameFree(name)) AddPool(name, m_Loader->LoadSync<Template>(name), preload, capacity);
}

void AutumnPoolMgr::CreatePool(const Node& original, int preload, int capacity) {
    // Checked before copying, so a taken name leaves no stray node behind.
    if (!IsNameFree(original.name())) return;
    Node& prefab = original.Instantiate(&node());
    prefab.SetActive(false);
    AddPool(prefab.name(), &prefab, preload, capacity);
}

Node* AutumnPoolMgr::Allocate(std::string_view name) {
    MyPool* pool = FindPool(name);
    return pool ? pool->Allocate() : nullptr;
}

void AutumnPoolMgr::Recycle(Node& obj, float delay) {
    if (obj.name() == "AutumnPool") return;
    if (MyPool* pool = FindPool(obj.name())) pool->Despawn(&obj, delay);
}

bool AutumnPoolMgr::IsNameFree(std::string_view name) const {
    const bool isTaken = DicPool.contains(name);
    if (isTaken) Log::e("Already add this pool!");
    return !isTaken;
}

void AutumnPoolMgr::AddPool(std::string_view name, Prefab prefab, int preload, int capacity) {
    auto& pool = Node::Create(std::string(name), &node()).AddComponent<MyPool>();
    // The pool keeps its default options. With `stamp` on, copies would carry a number after their
    // name and Recycle would not find their pool.
    pool.InitPool(std::move(prefab), preload, capacity);
    DicPool.emplace(name, pool);
}

MyPool* AutumnPoolMgr::FindPool(std::string_view name) const {
    const auto found = DicPool.find(name);
    if (found != DicPool.end()) return found->second;
    Log::e("not found {0}pool", name);
    return nullptr;
}

}  // namespace Tallowin::Game
