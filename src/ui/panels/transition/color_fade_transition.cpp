#include "ui/panels/transition/color_fade_transition.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/raw_image.h"

namespace Dorvi {

void ColorFadeTransition::TransitionIn(AbstractPanel*) {
    m_FadeImage->SetAlpha(0);
    Tweens::Fade(*m_FadeImage, 1, m_FadeInDuration)
        .SetEase(Ease::Linear)
        .OnComplete({this, &ColorFadeTransition::OnTransitionInFinish});
}

void ColorFadeTransition::TransitionOut(AbstractPanel*) {
    Tweens::Fade(*m_FadeImage, 0, m_FadeOutDuration)
        .SetEase(Ease::Linear)
        .SetDelay(m_FadeOutDelayTime)
        .OnComplete({this, &ColorFadeTransition::OnTransitionOutFinish});
}

void ColorFadeTransition::OnTransitionDestroy() {
    Tweens::Kill(*m_FadeImage);
}

void ColorFadeTransition::Bind(Fields& fields) {
    TransitionPanel::Bind(fields);
    fields("m_FadeImage", m_FadeImage)("m_FadeInDuration", m_FadeInDuration);
    fields("m_FadeOutDelayTime", m_FadeOutDelayTime)("m_FadeOutDuration", m_FadeOutDuration);
}

}  // namespace Dorvi
