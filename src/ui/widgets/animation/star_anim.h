#pragma once

#include <vector>

#include "core/engine_names.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Dorvi {

/// Makes images twinkle, each to a random rhythm of its own.
class StarAnim final : public Component {
public:
    /// One flash of every star, in place of whatever it was doing.
    void ShowOnce();
    /// Flashes again and again, until the node is switched off.
    void ShowLoop();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Routine ShowLoopInternal();

    std::vector<Ref<Image>> m_Stars;
    bool m_IsAutoPlay = true;
};

}  // namespace Dorvi
