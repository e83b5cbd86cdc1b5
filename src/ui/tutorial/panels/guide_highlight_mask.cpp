/*
 * Darkens an image except for a hole over the target. Each late update measures the target in
 * viewport shares and writes them into the mask's material; `Paint` reads them back from there,
 * turns them into the image's coordinates and draws. The two halves meet only in the material's
 * named values, so a name changed in one must change in the other.
 */
#include "ui/tutorial/panels/guide_highlight_mask.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/raw_image.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tutorial/panels/hole_painter.h"
#include "ui/widgets/placement/rect_transform_helper.h"

namespace Dorvi {
namespace {

using Shape = GuideHighlightMask::Shape;

/// Just under a half, so that nothing beside the target shows at the hole's rim.
constexpr float kHalfSizeShare = 0.49f;
constexpr Color kBlack{0, 0, 0, 1};

Rect ViewportOf(const Node& node) {
    const auto [min, max] = RectTransformHelper::GetRectTransformViewPort(node);
    return Rect::FromCorners(min, max);
}

void PaintMaterial(DrawList& list, const Rect& area, const Material& material, Color color) {
    // A value that the material lacks counts as 0, so one without `_Shape` reads as `NONE` and
    // gives plain dark.
    const auto number = [&](std::string_view name) { return material.GetFloat(name).value_or(0); };
    const auto shape = static_cast<Shape>(number("_Shape"));
    const Vec2 center{number("_CenterX"), number("_CenterY")};
    Vec2 half{number("_Width"), number("_Height")};
    float radius = shape == Shape::CircleSquare ? number("_Radium") : 0;
    if (shape == Shape::Circle) {
        // Widths are shares of the screen's width and heights of its height, so a height is
        // multiplied by `_Radio` to compare the two. On a 1000 by 500 screen, where `_Radio` is
        // 0.5, halves of 0.1 and 0.3 give a radius of max(0.1, 0.15) = 0.15 and halves of 0.15 and
        // 0.3, which are 150 units each way.
        radius = std::max(half.x, half.y * number("_Radio"));
        half = {radius, radius / number("_Radio")};
    }

    Rect hole = Rect::FromCorners(center - half, center + half);
    // A target scrolled wholly out of its view leaves an empty hole, and the next line then draws
    // the whole area dark.
    if (number("_CheckEdge") > 0) hole = hole.Intersection(material.GetRect("_Edge").value_or(hole));
    if (shape == Shape::NONE || hole.empty()) return list.DrawRect(area, color);
    // From shares to the area's coordinates: with a left edge at -500 and a width of 1000, a share
    // of 0.4 lands at -100.
    hole = Rect::FromCorners(area.min() + hole.min() * area.size(), area.min() + hole.max() * area.size());
    PaintAroundHole(list, area, hole, radius * area.width, color);
}

}  // namespace

Node* GuideHighlightMask::target() const {
    return m_Target;
}

void GuideHighlightMask::SetTarget(Node* target) {
    m_Target = target;
    m_IsDirty = true;
}

void GuideHighlightMask::SetMaterial(const std::shared_ptr<Material>& material) {
    // Works on a copy, since the hole's measures are written into it and would otherwise show in
    // every other user of the given material.
    m_Material = material ? material->Instantiate() : nullptr;
}

void GuideHighlightMask::Bind(Fields& fields) {
    fields("m_Shape", m_Shape)("m_Target", m_Target)("m_Material", m_Material)("m_RawImage", m_RawImage);
    fields("m_RadiumRadio", m_RadiumRadio);
}

void GuideHighlightMask::OnCreate() {
    m_Radio = 1 / UIMgr::S()->uiRoot()->uiCamera().aspect();
    // Sends the bound material through the setter, so that it too is replaced by a copy.
    SetMaterial(m_Material);
    if (!m_RawImage) m_RawImage = node().GetComponent<RawImage>();
    if (!m_RawImage) return;
    m_RawImage->SetColor(kBlack);
    m_RawImage->SetPainter({this, &GuideHighlightMask::Paint});
}

void GuideHighlightMask::OnLateUpdate() {
    if (!m_Target || !m_Material) return;
    // Comes after the check above, so the request waits until there is both a target and a
    // material. The scroll view is measured once for each `SetTarget`, the target itself in every
    // late update.
    if (std::exchange(m_IsDirty, false)) FindEdge();

    const Rect target = ViewportOf(*m_Target);
    const Vec2 half = target.size() * kHalfSizeShare;
    m_Material->SetFloat("_CenterX", target.center().x);
    m_Material->SetFloat("_CenterY", target.center().y);
    m_Material->SetFloat("_Width", half.x);
    m_Material->SetFloat("_Height", half.y);
    m_Material->SetFloat("_Radio", m_Radio);
    m_Material->SetFloat("_Shape", static_cast<float>(m_Shape));
    if (m_Shape == Shape::CircleSquare) m_Material->SetFloat("_Radium", std::min(half.x, half.y) * m_RadiumRadio);
    // The sign is the flag: the painter clips the hole only when this is above 0, so an `_Edge`
    // left from an earlier target has no effect.
    m_Material->SetFloat("_CheckEdge", m_Edge ? 1 : -1);
    if (m_Edge) m_Material->SetRect("_Edge", *m_Edge);
}

void GuideHighlightMask::FindEdge() {
    const auto* view = m_Target->GetComponentInParent<ScrollRect>();
    m_Edge = view ? std::optional(ViewportOf(view->node())) : std::nullopt;
}

void GuideHighlightMask::Paint(DrawList& list, Color color) const {
    const Rect area = m_RawImage->node().rect();
    if (m_Material) color.a *= m_Material->color().a;
    if (!m_Target || !m_Material) return list.DrawRect(area, color);
    PaintMaterial(list, area, *m_Material, color);
}

}  // namespace Dorvi
