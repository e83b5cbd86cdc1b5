#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace Dorvi {

class IRes;
class MeshHolder;
class ResLoader;

/// Changes its node's mesh and material by name, loading what that takes. The old mesh shows until the new one is in,
/// and stays when that fails to load.
class MeshUpdater final : public Component {
public:
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void SetMesh(std::string_view holderName, std::string_view meshName);
    /// A name that is no material clears it.
    void SetMaterial(std::string_view materialName);

    void Bind(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void LoadMeshHolder();
    void OnResLoadFinish(bool success, IRes& res);

    Ref<MeshFilter> m_MeshFilter;
    Ref<MeshRenderer> m_Render;
    bool m_AsyncLoad = false;
    Ref<ResLoader> m_Loader;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::string m_MeshName;
    std::string m_MeshHolderName;
    /// Holds the previous holder while the next one loads.
    Ref<ResLoader> m_PreLoader;
    /// Owns the listener of the latest load, so that an overtaken one is not heard.
    Lifetime m_Request;
};

}  // namespace Dorvi
