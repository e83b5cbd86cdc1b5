/*
 * Looks shaders up by two routes: among the loaded resources by resource name, or through
 * ResHolder.
 */
#include "resources/sprites/shader_finder.h"

#include "core/base/log.h"
#include "resources/loading/res_holder.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi::ShaderFinder {

std::shared_ptr<Shader> FindShaderByFileName(std::string_view name) {
    const IRes* res = ResMgr::FindRes(name);
    std::shared_ptr<Shader> shader = res ? res->assetAs<Shader>() : nullptr;
    if (!shader) {
        Log::e("Not Find Shader:{0}", name);
    } else if (!shader->isSupported()) {
        // Lack of support is only logged; the shader is still returned, so a non-null result does
        // not prove that it can be used.
        Log::e("Shader Not Support:{0}", name);
    }
    return shader;
}

std::shared_ptr<Shader> FindShader(std::string_view name) {
    return ResHolder::S()->FindShader(name);
}

}  // namespace Dorvi::ShaderFinder
