#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/base/math.h"

namespace Engine {

/// Flat triangles in one or more parts, each of which is drawn with a material of its own. From a ".data.json" file.
class Mesh final : public DataAsset {
public:
    struct SubMesh {
        void Bind(Fields& fields);

        std::vector<Vec2> vertices;
        /// Fractions of the material's sprite, one pair to a vertex; those that are missing are (0, 0).
        std::vector<Vec2> uv;
        /// Three indexes of vertices to a triangle.
        std::vector<int> triangles;
    };

    const std::vector<SubMesh>& subMeshes() const { return m_SubMeshes; }
    /// Adds the parts of another mesh, moved by `transform`, and keeps them apart.
    void Append(const Mesh& other, const Affine& transform);
    /// Around all the vertices; zero without any.
    Rect bounds() const;

    void Bind(Fields& fields) override;

private:
    std::vector<SubMesh> m_SubMeshes;
};

}  // namespace Engine
