#pragma once

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Engine {
class Toggle;
}

namespace Dorvi {

/// Shows one node while a toggle is on and another while it is off.
class ToggleExtend final : public Component {
public:
    /// The one on the same node by default.
    Toggle* toggle() const { return m_Toggle; }
    void SetToggle(Toggle* toggle);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnToggleValueChange(bool on);

    Ref<Toggle> m_Toggle;
    Ref<Node> m_EnableStateRoot;
    Ref<Node> m_DisableStateRoot;
};

}  // namespace Dorvi
