#pragma once

#include <memory>
#include <string_view>

#include "core/engine_names.h"
#include "engine/assets/data_asset.h"
#include "resources/loading/asset_set.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace Dorvi {

/// A set of meshes that is loaded as one, and searched by their names.
class MeshHolder final : public DataAsset {
public:
    bool isEmpty() const { return m_MeshList.list().empty(); }
    /// Null for an unknown name.
    std::shared_ptr<Mesh> Find(std::string_view name) const;
    /// Ignores null, and a mesh whose name is taken.
    void AddMesh(const std::shared_ptr<Mesh>& mesh);
    void ClearAllMesh() { m_MeshList.Edit().clear(); }

    void Bind(Fields& fields) override;

private:
    AssetSet<Mesh> m_MeshList;
};

}  // namespace Dorvi
