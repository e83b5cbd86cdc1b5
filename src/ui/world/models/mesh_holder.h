#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "engine/assets/data_asset.h"

namespace Engine {
class Mesh;
}  // namespace Engine

namespace Dorvi {

/// A set of meshes that is loaded as one, and searched by their names.
class MeshHolder final : public DataAsset {
public:
    bool isEmpty() const { return m_MeshList.empty(); }
    /// Null for an unknown name.
    std::shared_ptr<Mesh> Find(std::string_view name);
    /// Ignores null, and a mesh whose name is taken.
    void AddMesh(const std::shared_ptr<Mesh>& mesh);
    void ClearAllMesh();

    void Bind(Fields& fields) override;

private:
    std::vector<std::shared_ptr<Mesh>> m_MeshList;
    /// Built on first use.
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> m_MeshMap;
};

}  // namespace Dorvi
