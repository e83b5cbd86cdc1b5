#pragma once

#include <memory>
#include <string_view>

#include "core/engine_names.h"
#include "engine/render/shader.h"

namespace Dorvi::ShaderFinder {

/// The shader that a loader has loaded under that resource name. Null, with an error logged, when there is none.
std::shared_ptr<Shader> FindShaderByFileName(std::string_view name);

/// Asks `ResHolder`.
std::shared_ptr<Shader> FindShader(std::string_view name);

}  // namespace Dorvi::ShaderFinder
