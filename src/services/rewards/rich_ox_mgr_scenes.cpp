/*
 * Files a widget for a service scene in one of three maps, picked by comparing the scene type's
 * text with the `OXSceneType` names.
 */
#include "core/base/log.h"
#include "services/rewards/rich_ox_mgr.h"
#include "services/rewards/scenes/scene_handlers.h"

// The registry of scene widgets.
namespace Dorvi {

void RichOXMgr::AddSceneHandler(const std::string& key, const std::string& id, std::string_view oxSceneType, int width,
                                int height) {
    if (key.empty() || id.empty()) return;
    // A key is unique across the three maps: one already used for a floating icon is refused for a
    // dialog too, and the first widget stays.
    if (m_FloatSceneHandlers.Find(key) || m_DialogSceneHandlers.Find(key) || m_NativeSceneHandlers.Find(key)) {
        Log::w("ox_scene already contains key {0}", key);
    } else if (oxSceneType == EnumName(OXSceneType::FloatScene)) {
        m_FloatSceneHandlers.Add(key, id, width, height);
    } else if (oxSceneType == EnumName(OXSceneType::DialogScene)) {
        m_DialogSceneHandlers.Add(key, id);
    } else if (oxSceneType == EnumName(OXSceneType::NativeScene)) {
        m_NativeSceneHandlers.Add(key, id);
    } else {
        Log::w("ox_scene {0} is of the unknown kind {1}", key, oxSceneType);
    }
}

}  // namespace Dorvi
