/*
 * Turns the mesh held by the MeshFilter on the same node into draw calls, one for each part that
 * has a material. Draw pairs parts and materials by index, checks the part's triangles, fills a
 * reused vertex buffer and hands it to the draw list.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

bool HasWholeTriangles(const Mesh::SubMesh& part) {
    // std::ssize is signed, so -1 is compared as -1 and not as a huge unsigned number.
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(part.vertices); };
    return part.triangles.size() % 3 == 0 && std::ranges::all_of(part.triangles, isVertex);
}

}  // namespace

void MeshFilter::Bind(Fields& fields) {
    fields("mesh", m_Mesh);
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    m_Materials.front() = std::move(material);
}

const Mesh* MeshRenderer::mesh() const {
    const auto* filter = node().GetComponent<MeshFilter>();
    return filter ? filter->mesh().get() : nullptr;
}

Rect MeshRenderer::bounds() const {
    // Without a filter or a mesh this is an empty rectangle mapped to the world.
    return node().localToWorld().MapBounds(mesh() ? mesh()->bounds() : Rect{});
}

void MeshRenderer::Draw(DrawList& list) {
    const Mesh* shown = mesh();
    // The shorter list decides: three parts with two materials draw two parts.
    for (size_t i = 0; shown && i < std::min(shown->subMeshes().size(), m_Materials.size()); ++i) {
        const Mesh::SubMesh& part = shown->subMeshes()[i];
        const Material* material = m_Materials[i].get();
        if (!material) continue;
        if (!HasWholeTriangles(part))
            throw std::runtime_error("The mesh of " + node().path() + " has a broken triangle");

        // Clearing keeps the capacity, so later parts and pictures rarely allocate.
        m_Vertices.clear();
        for (size_t v = 0; v < part.vertices.size(); ++v) {
            m_Vertices.push_back({part.vertices[v], v < part.uv.size() ? part.uv[v] : Vec2{}, material->color()});
        }
        // Set for each part, since the one before may have left the other blend mode behind.
        list.SetBlend(material->isAdditive() ? Blend::Additive : Blend::Normal);
        list.DrawMesh(material->sprite().get(), m_Vertices, part.triangles);
    }
}

void MeshRenderer::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("materials", m_Materials);
}

}  // namespace Engine
