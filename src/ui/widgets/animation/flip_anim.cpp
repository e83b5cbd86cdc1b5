/*
 * Plays two scale tweens one after the other, so a default flip lasts 0.6 seconds, and keeps track
 * of which page faces up.
 */
#include "ui/widgets/animation/flip_anim.h"

#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"

namespace Dorvi {

void FlipAnim::Flip(std::optional<Ease> ease, float duration) {
    if (!m_FrontPage || !m_BackPage) return;
    Tweens::Kill(*this);
    m_FrontPage->SetLocalScale({1, 1, 1});
    m_BackPage->SetLocalScale({0, 1, 1});
    const Sequence flip = Tweens::NewSequence(*this);
    for (const Tween half : {Tweens::ScaleX(*m_FrontPage, 0, duration), Tweens::ScaleX(*m_BackPage, 1, duration)}) {
        flip.Append(ease ? half.SetEase(*ease) : half);
    }
    // Swapped at once, not at the end: a flip that interrupts this one starts with the incoming
    // page at full width.
    std::swap(m_FrontPage, m_BackPage);
}

void FlipAnim::Bind(Fields& fields) {
    fields("m_FrontPage", m_FrontPage)("m_BackPage", m_BackPage);
}

}  // namespace Dorvi
