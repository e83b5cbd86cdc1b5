#pragma once

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Keeps its node as large as another, plus a margin.
class SizeAdjuster final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnUpdate() override;

    Ref<Node> m_Target;
    Vec2 m_Offset;
};

}  // namespace Dorvi
