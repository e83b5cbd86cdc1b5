/*
 * Swaps the mesh and the material on a node by resource name. A request for a mesh either looks it
 * up in the holder already held or starts a load, whose finish hands the mesh to the filter. The
 * current loader and the one before it are both kept, so that what stands behind the visible mesh
 * is not recycled until the load meant to replace it has ended.
 */
#include "ui/world/models/mesh_updater.h"

#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "resources/loading/res_loader.h"
#include "ui/world/models/mesh_holder.h"

namespace Dorvi {
namespace {

void Recycle(ResLoader* loader) {
    if (loader) loader->Recycle2Cache();
}

}  // namespace

void MeshUpdater::SetMesh(std::shared_ptr<Mesh> mesh) {
    if (!m_MeshFilter) m_MeshFilter = node().GetComponent<MeshFilter>();
    if (m_MeshFilter) m_MeshFilter->SetMesh(std::move(mesh));
}

void MeshUpdater::SetMesh(std::string_view holderName, std::string_view meshName) {
    // Stored before any load starts, because the finish callback reads it: a call that changes
    // only the mesh name during a load makes that load deliver the newer mesh.
    m_MeshName = meshName;
    if (m_MeshHolderName != holderName) {
        m_MeshHolderName = holderName;
        LoadMeshHolder();
    } else if (m_MeshHolder) {
        SetMesh(m_MeshHolder->Find(m_MeshName));
    }
}

void MeshUpdater::LoadMeshHolder() {
    m_MeshHolder = nullptr;
    m_Request.End();
    // The loaders shift by one place: the new one becomes current and the current one becomes
    // previous. The one that was previous is recycled once the new request is queued.
    const Ref<ResLoader> oldest = std::exchange(m_PreLoader, std::exchange(m_Loader, ResLoader::Allocate()));
    m_Loader->Add2Load(m_MeshHolderName,
                       {&m_Request, [this](bool success, IRes& res) { OnResLoadFinish(success, res); }});
    Recycle(oldest);
    if (m_AsyncLoad) {
        m_Loader->LoadAsync();
    } else {
        m_Loader->LoadSync();
    }
}

void MeshUpdater::OnResLoadFinish(bool success, IRes& res) {
    if (success) m_MeshHolder = res.assetAs<MeshHolder>();
    if (m_MeshHolder) SetMesh(m_MeshHolder->Find(m_MeshName));
    Recycle(m_PreLoader);
}

void MeshUpdater::SetMaterial(std::string_view materialName) {
    // The renderer shares the material, which therefore outlives the loader.
    const Ref<ResLoader> loader = ResLoader::Allocate("Temp");
    std::shared_ptr<Material> material = loader->LoadSync<Material>(materialName);
    loader->Recycle2Cache();
    if (m_Render) m_Render->SetMaterial(std::move(material));
}

void MeshUpdater::OnDestroy() {
    Recycle(m_Loader);
    Recycle(m_PreLoader);
}

void MeshUpdater::Bind(Fields& fields) {
    fields("m_MeshFilter", m_MeshFilter)("m_Render", m_Render)("m_AsyncLoad", m_AsyncLoad);
}

}  // namespace Dorvi
