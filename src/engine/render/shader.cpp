/*
 * Binds the name of the blend mode, a shader's one setting.
 */
#include "engine/render/shader.h"

#include "engine/scene/fields.h"

namespace Engine {

void Shader::Bind(Fields& fields) {
    fields("blend", m_Blend);
}

}  // namespace Engine
