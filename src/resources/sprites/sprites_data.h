#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "engine/assets/data_asset.h"
#include "resources/loading/asset_set.h"

namespace Engine {
class Sprite;
}

namespace Dorvi {

/// A set of sprites with different names.
class SpritesData final : public DataAsset {
public:
    void Bind(Fields& fields) override;

    const std::string& atlasName() const { return m_AtlasName; }
    void SetAtlasName(std::string name) { m_AtlasName = std::move(name); }
    const std::vector<std::shared_ptr<Sprite>>& spritesList() const { return m_SpriteList.list(); }

    /// A name that the set has already is skipped.
    void AddSprite(std::shared_ptr<Sprite> sprite);
    void ClearAllSprites() { m_SpriteList.Edit().clear(); }
    /// Null when there is none of exactly that name.
    std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
    /// Indexes the set now rather than at the first search.
    void BuildMap() const;

private:
    std::string m_AtlasName;
    AssetSet<Sprite> m_SpriteList;
};

/// Searches several sets, the last one first.
class SpritesHandler {
public:
    void SetData(std::vector<std::shared_ptr<SpritesData>> sets) { m_SpritesData = std::move(sets); }
    std::shared_ptr<Sprite> FindSprite(std::string_view spriteName) const;

private:
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
};

}  // namespace Dorvi
