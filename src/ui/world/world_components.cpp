/*
 * Makes the listed component types known to the component registry, and the mesh holder known as a
 * data asset. A further component type or asset of this kind needs an entry here to be registered
 * along with them.
 */
#include "ui/world/world_components.h"

#include "engine/scene/component_registry.h"
#include "ui/world/capture_helper_tester.h"
#include "ui/world/effect_mask.h"
#include "ui/world/models/combine_mesh.h"
#include "ui/world/models/mesh_holder.h"
#include "ui/world/models/mesh_updater.h"
#include "ui/world/models/model_show_3d.h"
#include "ui/world/world_mgr.h"
#include "ui/world/world_ui.h"

namespace Dorvi {

void RegisterWorldComponents() {
    ComponentRegistry::Add<WorldMgr, WorldRoot, WorldUIBindPos, WorldUIBindTransform, EffectMask,
                           CaptureHelperTester>();
    ComponentRegistry::Add<ModelShow3D, MeshUpdater, CombineMesh>();
    DataAsset::Register<MeshHolder>();
}

}  // namespace Dorvi
