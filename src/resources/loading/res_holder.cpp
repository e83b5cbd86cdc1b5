/*
 * Keeps shaders by name once they are loaded, and loads them through a loader of its own that goes
 * on holding them.
 */
#include "resources/loading/res_holder.h"

#include "core/base/log.h"
#include "engine/render/shader.h"

namespace Dorvi {

void ResHolder::LoadAllShader(std::span<const std::string> names) {
    for (const std::string& name : names) m_Loader->Add2Load(name, {this, &ResHolder::OnShaderLoadFinish});
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes& res) {
    if (result) AddShader(res.assetAs<Shader>());
}

void ResHolder::AddShader(std::shared_ptr<Shader> shader) {
    // `emplace` leaves the map alone when the name is taken, so the first shader stays and the
    // later one is only logged.
    if (shader && !m_ShaderMap.emplace(shader->name(), shader).second) Log::w("Already all Shader:{0}", shader->name());
}

std::shared_ptr<Shader> ResHolder::FindShader(std::string_view name) const {
    const auto found = m_ShaderMap.find(name);
    return found != m_ShaderMap.end() ? found->second : std::dynamic_pointer_cast<Shader>(Assets::Find(name));
}

}  // namespace Dorvi
