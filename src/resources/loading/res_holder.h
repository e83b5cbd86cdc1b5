#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "resources/loading/res_loader.h"

namespace Engine {
class Shader;
}

namespace Dorvi {

/// Holds resources for the rest of the run.
class ResHolder final : public TSingleton<ResHolder> {
public:
    ResLoader& loader() const { return *m_Loader; }

    /// Only queues it: whoever adds also runs the loader.
    void AddRes(std::string_view name) { m_Loader->Add2Load(name); }

    /// Loads them over the next frames, after which `FindShader` knows them.
    void LoadAllShader(std::span<const std::string> names);
    void AddShader(std::shared_ptr<Shader> shader);
    /// One that was added, else whatever the engine finds under the name.
    std::shared_ptr<Shader> FindShader(std::string_view name) const;

private:
    void OnShaderLoadFinish(bool result, IRes& res);

    Ref<ResLoader> m_Loader = ResLoader::Allocate("ResHolder");
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> m_ShaderMap;
};

}  // namespace Dorvi
