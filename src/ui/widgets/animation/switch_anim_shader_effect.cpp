/*
 * Draws an image with a round hole in it and animates the hole's radius. A wipe tweens m_Radium,
 * OnUpdate copies that into the material, and Paint reads it back from there to build the mesh.
 * FadeIn shrinks the hole and FadeOut widens it, both through Wipe.
 */
#include "ui/widgets/animation/switch_anim_shader_effect.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"

namespace Dorvi {
namespace {

constexpr std::string_view kRadius = "_Radium";
/// Just clears the corners of a portrait screen.
constexpr float kOpen = 0.46f;
// Below zero, which Paint treats as shut. With its quadratic ease FadeOut therefore stays shut for
// the first 42% of its time, until t² reaches 0.1 / 0.56.
constexpr float kClosed = -0.1f;

constexpr int kSpokesPerSide = 24;
constexpr int kSpokes = 4 * kSpokesPerSide;

/// Goes once round the unit square.
Vec2 RimPoint(int spoke) {
    // The first corner stands again at the end, so that the fourth side has a corner to run to.
    // Spoke 30 is on side 1, 6 / 24 of the way along, at (1, 0.25).
    constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const int side = spoke / kSpokesPerSide;
    return Lerp(kCorners[side], kCorners[side + 1], static_cast<float>(spoke % kSpokesPerSide) / kSpokesPerSide);
}

}  // namespace

void SwitchAnimShaderEffect::OnCreate() {
    if (!m_Image) m_Image = node().GetComponent<RawImage>();
    // A copy, so that two wipes made of one material keep their own radii.
    m_Material = m_Material ? m_Material->Instantiate() : std::make_shared<Material>();
    if (m_Image) m_Image->SetPainter({this, &SwitchAnimShaderEffect::Paint});
    // Hands the starting radius to the material now, without waiting for the first frame.
    OnUpdate();
}

void SwitchAnimShaderEffect::OnUpdate() {
    m_Material->SetFloat(kRadius, m_Radium);
}

void SwitchAnimShaderEffect::FadeIn(Action callBack) {
    Wipe(kOpen, kClosed, m_FadeInDuration).OnComplete(std::move(callBack));
}

void SwitchAnimShaderEffect::FadeOut(Action callBack) {
    Wipe(kClosed, kOpen, m_FadeOutDuration).SetEase(Ease::InQuad).OnComplete(std::move(callBack));
}

Tween SwitchAnimShaderEffect::Wipe(float from, float to, float duration) {
    Tweens::Kill(*this);
    // Set here as well, so the hole has its starting size even before the tween first reports a
    // value.
    m_Radium = from;
    return Tweens::Number(*this, from, to, duration, [this](float radius) { m_Radium = radius; });
}

void SwitchAnimShaderEffect::Paint(DrawList& list, Color color) const {
    const Rect rect = m_Image->node().rect();
    if (rect.empty()) return;
    const float radius = std::max(m_Material->GetFloat(kRadius).value_or(0), 0.f) * (rect.width + rect.height);
    const auto vertexAt = [&](Vec2 uv) {
        return Vertex{rect.min() + rect.size() * uv, uv, color * m_Material->color()};
    };

    // A band of quads between the edge of the hole and the rim of the image.
    constexpr Vec2 kMiddle{0.5f, 0.5f};
    std::array<Vertex, 2 * kSpokes> vertices;
    std::array<int, 6 * kSpokes> indices;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const Vec2 rim = RimPoint(spoke);
        // Even vertices lie on the hole and odd ones on the rim. The remainder joins the last
        // spoke, 95, to spoke 0 and closes the ring.
        const int inner = 2 * spoke, next = 2 * ((spoke + 1) % kSpokes);
        // In an image of 600 by 800 a share of 0.25 gives a radius of 350: the spoke to a corner,
        // 500 long, starts at 0.7 and the one to the middle of the top, 400 long, at 0.875. At 1
        // the inner vertex meets the rim and the quad has no area left.
        vertices[inner] = vertexAt(Lerp(kMiddle, rim, Clamp01(radius / ((rim - kMiddle) * rect.size()).length())));
        vertices[inner + 1] = vertexAt(rim);
        std::ranges::copy(std::array{inner, inner + 1, next + 1, inner, next + 1, next}, &indices[6 * spoke]);
    }
    if (m_Image->texture()) {
        list.DrawMesh(*m_Image->texture(), vertices, indices);
    } else {
        list.DrawMesh(m_Material->sprite().get(), vertices, indices);
    }
}

void SwitchAnimShaderEffect::Bind(Fields& fields) {
    fields("m_Image", m_Image)("m_Material", m_Material)("m_Radium", m_Radium);
    fields("m_FadeInDuration", m_FadeInDuration)("m_FadeOutDuration", m_FadeOutDuration);
}

}  // namespace Dorvi
