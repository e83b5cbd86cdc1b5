/*
 * Serves pooled nodes by template name. The name is also the pool's key, so a template is loaded,
 * synchronously, only while no pool of that name exists.
 */
#include "game/boot_and_arena/spare/game_pool_mgr.h"

#include "resources/loading/res_loader.h"
#include "resources/pools/game_object_pool_mgr.h"

namespace Tallowin::Game {

void GamePoolMgr::OnSingletonInit() {
    m_Loader = ResLoader::Allocate("GamePoolMgr");
}

Node* GamePoolMgr::AllocateObj(std::string_view name, int maxCount, int initCount) {
    GameObjectPoolGroup& pools = GameObjectPoolMgr::S()->group();
    if (!pools.HasPool(name)) pools.AddPool(name, m_Loader->LoadSync<Template>(name), maxCount, initCount);
    return pools.Allocate(name);
}

}  // namespace Tallowin::Game
