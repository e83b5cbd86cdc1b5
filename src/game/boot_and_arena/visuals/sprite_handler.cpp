/*
 * Finds sprites through a map of atlases that one shared loader fills on demand. `OnSingletonInit`
 * has to allocate that loader before the first lookup.
 */
#include "game/boot_and_arena/visuals/sprite_handler.h"

#include "core/base/log.h"
#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "resources/loading/res_loader.h"
#include "resources/sprites/sprites_data.h"

namespace Tallowin::Game {

void SpriteHandler::OnSingletonInit() {
    m_Loader = ResLoader::Allocate("SpriteHandler");
}

std::shared_ptr<Sprite> SpriteHandler::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    auto known = m_AtlasMap.find(atlasName);
    if (known == m_AtlasMap.end()) {
        auto atlas = m_Loader->LoadSync<SpritesData>(atlasName);
        // A failed load is not stored, so each later request tries and logs again.
        if (!atlas) {
            Log::e("Not Find Atlas:{0}", atlasName);
            return nullptr;
        }
        // `known` was the end iterator and must point to the new entry for the lookup below.
        known = m_AtlasMap.emplace(atlasName, std::move(atlas)).first;
    }
    return known->second->Find(spriteName);
}

void SpriteHandler::SetImageSprite(Image& image, std::string_view atlasName, std::string_view spriteName) {
    // Compares names only, and a match leaves the image's size alone too.
    if (image.sprite() && image.sprite()->name() == spriteName) return;
    image.SetSprite(GetSprite(atlasName, spriteName));
    image.SetNativeSize();
}

}  // namespace Tallowin::Game
