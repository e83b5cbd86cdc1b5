/*
 * Passes searches and additions on to an asset set, and binds that set's own list, so that loaded
 * meshes land directly in it.
 */
#include "ui/world/models/mesh_holder.h"

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace Dorvi {

std::shared_ptr<Mesh> MeshHolder::Find(std::string_view name) const {
    return m_MeshList.Find(name);
}

void MeshHolder::AddMesh(const std::shared_ptr<Mesh>& mesh) {
    m_MeshList.Add(mesh);
}

void MeshHolder::Bind(Fields& fields) {
    fields("m_MeshList", m_MeshList.Edit());
}

}  // namespace Dorvi
