/*
 * Sets the graphic's alpha anew in every update, so added, removed or reordered siblings show at
 * once.
 */
#include "ui/widgets/animation/alpha_gradient.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Dorvi {
namespace {

constexpr float kLeastAlpha = 0.2f;

}  // namespace

void AlphaGradient::OnCreate() {
    if (!m_Target) m_Target = node().GetComponent<Graphic>();
}

void AlphaGradient::OnUpdate() {
    if (!m_Target || !node().parent()) return;
    const auto count = static_cast<float>(node().parent()->childCount());
    const float step = std::min(m_MaxStep, 1 / count);
    // With 3 children and a step of 0.2 the alphas are 0.4, 0.6 and 0.8. With 10 the step shrinks
    // to 0.1, and the first child's 0 is raised to 0.2.
    m_Target->SetAlpha(std::clamp(1 - step * (count - static_cast<float>(node().siblingIndex())), kLeastAlpha, 1.f));
}

void AlphaGradient::Bind(Fields& fields) {
    fields("m_Target", m_Target)("m_MaxStep", m_MaxStep);
}

}  // namespace Dorvi
