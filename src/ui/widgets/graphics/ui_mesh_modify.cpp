/*
 * Replaces the painter of the node's graphic with one that draws a four-cornered mesh. The painter
 * lasts as long as `m_Reshaping`, which is ended on disabling and restarted whenever the fields
 * change or the component is enabled.
 */
#include "ui/widgets/graphics/ui_mesh_modify.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"

namespace Dorvi {
namespace {

// Same order as the first four entries of `m_BindPos`; a change to one must be made to the other.
constexpr std::array<Vec2, 4> kCornerUVs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

}  // namespace

void UIMeshModify::OnFieldsChanged() {
    // Ended before the checks, so that an early return leaves the graphic without this painter.
    m_Reshaping.End();
    Graphic* graphic = node().GetComponent<Image>();
    if (!graphic) graphic = node().GetComponent<RawImage>();
    if (!graphic || !isActiveAndEnabled() || m_BindPos.size() < kCornerUVs.size()) return;
    graphic->SetPainter(
        {&m_Reshaping, [this, graphic](DrawList& list, Color color) { Paint(*graphic, list, color.a); }});
}

void UIMeshModify::Paint(const Graphic& graphic, DrawList& list, float alpha) const {
    std::array<Vertex, kCornerUVs.size()> corners;
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = {m_BindPos.at(i).xy(), kCornerUVs[i], {.a = alpha}};

    // A raw image without a texture goes to the other branch, where the cast to `Image` fails and
    // the mesh is drawn with a null picture.
    if (const auto* raw = dynamic_cast<const RawImage*>(&graphic); raw && raw->texture()) {
        list.DrawMesh(*raw->texture(), corners, kTriangles);
    } else {
        const auto* image = dynamic_cast<const Image*>(&graphic);
        list.DrawMesh(image ? image->sprite().get() : nullptr, corners, kTriangles);
    }
}

void UIMeshModify::Bind(Fields& fields) {
    fields("m_BindPos", m_BindPos);
}

}  // namespace Dorvi
