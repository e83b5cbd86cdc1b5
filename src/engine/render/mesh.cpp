/*
 * Joins meshes part by part, measures them and binds their data to named fields.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <optional>

#include "engine/scene/fields.h"

namespace Engine {

void Mesh::SubMesh::Bind(Fields& fields) {
    fields("vertices", vertices)("uv", uv)("triangles", triangles);
}

void Mesh::Append(const Mesh& other, const Affine& transform) {
    // The count is taken before the first part is added, so a mesh appended to itself doubles once
    // instead of growing without end.
    for (size_t i = 0, count = other.m_SubMeshes.size(); i < count; ++i) {
        for (Vec2& vertex : m_SubMeshes.emplace_back(other.m_SubMeshes[i]).vertices) vertex = transform.Map(vertex);
    }
}

Rect Mesh::bounds() const {
    std::optional<Rect> around;
    for (const SubMesh& part : m_SubMeshes) {
        for (const Vec2 point : part.vertices) {
            // The first point serves as both corners, so the origin is not drawn in: (2, 5) and
            // (-1, 7) give (-1, 5) to (2, 7).
            const Vec2 low = around ? around->min() : point, high = around ? around->max() : point;
            around = Rect::FromCorners({std::min(low.x, point.x), std::min(low.y, point.y)},
                                       {std::max(high.x, point.x), std::max(high.y, point.y)});
        }
    }
    return around.value_or(Rect{});
}

void Mesh::Bind(Fields& fields) {
    fields("subMeshes", m_SubMeshes);
}

}  // namespace Engine
