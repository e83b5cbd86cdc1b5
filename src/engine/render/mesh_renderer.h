#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;
class Mesh;

/// Holds the mesh that the `MeshRenderer` on its node draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

    void Bind(Fields& fields) override;

private:
    std::shared_ptr<Mesh> m_Mesh;
};

/// Draws each part of its node's mesh with the material of the same index. A part without one is not drawn.
class MeshRenderer final : public Renderer {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    const Materials& materials() const { return m_Materials; }
    void SetMaterials(Materials materials) { m_Materials = std::move(materials); }
    /// Replaces the first.
    void SetMaterial(std::shared_ptr<Material> material);

    Rect bounds() const override;
    /// Throws for a triangle that names a vertex which the mesh lacks.
    void Draw(DrawList& list) override;
    void Bind(Fields& fields) override;

private:
    const Mesh* mesh() const;

    Materials m_Materials;
    /// Kept for its memory.
    std::vector<Vertex> m_Vertices;
};

}  // namespace Engine
