/*
 * Enters four component types in the component registry and two asset types with `DataAsset`, in
 * one call that must precede any use of those registrations.
 */
#include "core/core_components.h"

#include "core/actors/abstract_actor.h"
#include "core/debug/object_pool_observer.h"
#include "core/pools/pool_object_component.h"
#include "core/toolkit/vector_engine_tester.h"
#include "core/util/color_config.h"
#include "engine/scene/component_registry.h"

namespace Dorvi {

void RegisterCoreComponents() {
    ComponentRegistry::Add<AbstractActor, ObjectPoolObserver, PoolObjectComponent, VectorEngineTester>();
    DataAsset::Register<ColorConfig>();
    DataAsset::Register<CustomColorConfig>();
}

}  // namespace Dorvi
