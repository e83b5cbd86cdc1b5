#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace Dorvi {

/// Shrinks its node for as long as it is pressed.
class PopButton final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    Vec3 m_ClickDownScale = Vec3::All(0.95f);
    Vec3 m_NormalScale = Vec3::All(1);
};

}  // namespace Dorvi
