#include "ui/world/models/mesh_holder.h"

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace Dorvi {

std::shared_ptr<Mesh> MeshHolder::Find(std::string_view name) {
    if (m_MeshMap.empty()) {
        for (const auto& mesh : m_MeshList) {
            if (mesh) m_MeshMap.emplace(mesh->name(), mesh);
        }
    }
    const auto found = m_MeshMap.find(name);
    return found == m_MeshMap.end() ? nullptr : found->second;
}

void MeshHolder::AddMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || Find(mesh->name())) return;
    m_MeshList.push_back(mesh);
    m_MeshMap.emplace(mesh->name(), mesh);
}

void MeshHolder::ClearAllMesh() {
    m_MeshMap.clear();
    m_MeshList.clear();
}

void MeshHolder::Bind(Fields& fields) {
    fields("m_MeshList", m_MeshList);
}

}  // namespace Dorvi
