/*
 * Stores named sprites in an AssetSet that does the indexing and searching, and lets
 * SpritesHandler search several such sets in turn.
 */
#include "resources/sprites/sprites_data.h"

#include <ranges>

#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"

namespace Dorvi {

void SpritesData::Bind(Fields& fields) {
    fields("m_AtlasName", m_AtlasName)("m_SpriteList", m_SpriteList.Edit());
}

void SpritesData::AddSprite(std::shared_ptr<Sprite> sprite) {
    m_SpriteList.Add(std::move(sprite));
}

std::shared_ptr<Sprite> SpritesData::Find(std::string_view spriteName) const {
    return m_SpriteList.Find(spriteName);
}

void SpritesData::BuildMap() const {
    m_SpriteList.BuildMap();
}

std::shared_ptr<Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    // Later sets override earlier ones: if sets A and B, in that order, both have "icon", B's is
    // returned. Null entries are passed over.
    for (const std::shared_ptr<SpritesData>& set : m_SpritesData | std::views::reverse) {
        if (auto sprite = set ? set->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

}  // namespace Dorvi
