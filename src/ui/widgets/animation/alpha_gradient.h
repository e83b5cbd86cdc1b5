#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

namespace Dorvi {

/// Fades a graphic by its node's place among its siblings: the earlier, the fainter, as older lines of a log are.
class AlphaGradient final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Ref<Graphic> m_Target;
    float m_MaxStep = 0.2f;
};

}  // namespace Dorvi
