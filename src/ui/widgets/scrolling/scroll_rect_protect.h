#pragma once

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace Dorvi {

/// Pulls a scroll view back whenever it has gone beyond its ends.
class ScrollRectProtect final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Ref<ScrollRect> m_Rect;
};

}  // namespace Dorvi
