#pragma once

#include <optional>

#include "core/engine_names.h"
#include "engine/animation/ease.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Turns a card over: one page narrows to nothing and the other widens in its place. The next flip turns it back.
class FlipAnim final : public Component {
public:
    /// `duration` is that of each half.
    void FlipPage(Ease easeType, float duration) { Flip(easeType, duration); }
    void FlipPage() { Flip(std::nullopt, kDefaultHalfSeconds); }

    void Bind(Fields& fields) override;

private:
    static constexpr float kDefaultHalfSeconds = 0.3f;

    void Flip(std::optional<Ease> ease, float duration);

    Ref<Node> m_FrontPage;
    Ref<Node> m_BackPage;
};

}  // namespace Dorvi
