#include "ui/world/models/combine_mesh.h"

#include <memory>
#include <utility>

#include "core/scene/hierarchy_extensions.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace Dorvi {
namespace {

/// From the space of a node to that of an ancestor.
Affine MappingBetween(const Node& from, const Node& to) {
    const auto map = [&](Vec2 point) { return to.localToWorld().Unmap(from.localToWorld().Map(point)); };
    const Vec2 origin = map({});
    return {map({1, 0}) - origin, map({0, 1}) - origin, origin};
}

}  // namespace

void CombineMesh::OnStart() {
    const auto combined = std::make_shared<Mesh>();
    MeshRenderer::Materials materials;
    for (const MeshFilter* filter : node().GetComponentsInChildren<MeshFilter>()) {
        Node& source = filter->node();
        if (filter->mesh()) combined->Append(*filter->mesh(), MappingBetween(source, node()));
        if (const auto* renderer = source.GetComponent<MeshRenderer>()) {
            materials.insert(materials.end(), renderer->materials().begin(), renderer->materials().end());
        }
        // Exactly one to a part, or the later parts would get the materials of others.
        materials.resize(combined->subMeshes().size());
        if (&source != &node()) source.SetActive(false);
    }
    CustomExtensions::AddMissingComponent<MeshRenderer>(node()).SetMaterials(std::move(materials));
    CustomExtensions::AddMissingComponent<MeshFilter>(node()).SetMesh(combined);
}

}  // namespace Dorvi
