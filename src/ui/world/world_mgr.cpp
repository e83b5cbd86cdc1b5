/*
 * Finds the scene's world root when the singleton is set up, unless a field already supplies one.
 * If there is none, it logs an error and leaves the reference null.
 */
#include "ui/world/world_mgr.h"

#include "core/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace Dorvi {

void WorldRoot::Bind(Fields& fields) {
    fields("m_WorldCamera", m_WorldCamera)("m_EnvironmentRoot", m_EnvironmentRoot);
}

void WorldMgr::OnSingletonInit() {
    if (!m_WorldRoot) m_WorldRoot = Scene::FindComponent<WorldRoot>();
    if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

void WorldMgr::Bind(Fields& fields) {
    fields("m_WorldRoot", m_WorldRoot);
}

}  // namespace Dorvi
