#pragma once

#include <array>
#include <string_view>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Dorvi {

/// Sizes a camera once, for art that was drawn for a reference screen.
class CameraSizeAdjuster final : public Component {
public:
    /// `Height` shows the reference height; `Width` shows the art pixel for pixel.
    enum class MatchMode { Width, Height };

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Vec2 m_ReferenceResolution;
    MatchMode m_MatchMode = MatchMode::Height;
    /// Draws back where the screen would cut off the reference: its width in `Height` mode, else its height.
    bool m_NeedFit = true;
    float m_ReferencePixelsPerUnit = 100;
    Ref<Camera> m_Camera;
};

constexpr std::array<std::string_view, 2> EnumNames(CameraSizeAdjuster::MatchMode) {
    return {"Width", "Height"};
}

}  // namespace Dorvi
