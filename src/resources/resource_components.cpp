/*
 * Registers component types with ComponentRegistry and data classes with DataAsset.
 */
#include "resources/resource_components.h"

#include "engine/scene/component_registry.h"
#include "resources/audio/audio_clip_data.h"
#include "resources/debug/memory_mgr.h"
#include "resources/downloads/net_image_view.h"
#include "resources/sprites/async_sprite_renderer.h"
#include "resources/sprites/sprites_data.h"

namespace Dorvi {

void RegisterResourceComponents() {
    ComponentRegistry::Add<MemoryMgr, AsyncSpriteRenderer, NetImageView>();
    // Data classes have a registry apart from that of components, and each takes its own call.
    DataAsset::Register<AudioClipData>();
    DataAsset::Register<SpritesData>();
}

}  // namespace Dorvi
