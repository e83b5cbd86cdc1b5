#pragma once

#include "ui/panels/transition/transition_panel.h"

namespace Engine {
class RawImage;
}

namespace Dorvi {

/// Fades to a plain colour, and back once the next panel is open.
class ColorFadeTransition final : public TransitionPanel {
public:
    void TransitionIn(AbstractPanel* panel) override;
    void TransitionOut(AbstractPanel* panel) override;
    void OnTransitionDestroy() override;
    void Bind(Fields& fields) override;

private:
    Ref<RawImage> m_FadeImage;
    float m_FadeInDuration = 0.5f;
    float m_FadeOutDelayTime = 0;
    float m_FadeOutDuration = 1;
};

}  // namespace Dorvi
