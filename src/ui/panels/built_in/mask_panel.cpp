/*
 * Fades the image to 0.8 alpha on opening and to 0 on closing, in 0.4 s each.
 */
#include "ui/panels/built_in/mask_panel.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/raw_image.h"

namespace Dorvi {
namespace {

constexpr float kDimAlpha = 0.8f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

void MyMaskPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_BgImage", m_BgImage);
}

void MyMaskPanel::OnOpen() {
    m_BgImage->SetAlpha(0);
    FadeTo(kDimAlpha);
}

void MyMaskPanel::FadeTo(float alpha) {
    // A fade still running would otherwise fight the new one over the same alpha.
    Tweens::Kill(*m_BgImage);
    Tweens::Fade(*m_BgImage, alpha, kFadeSeconds);
}

}  // namespace Dorvi
