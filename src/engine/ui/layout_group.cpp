/*
 * Sizes nodes to their content and sets children out in rows, columns and grids. Enabled
 * controllers enrol in a shared list, and ArrangeAll runs them from the deepest up, so that a
 * parent measures children that already have their new sizes. A group adds up its content, has
 * PlaceBlock resize the node if asked and find room for the block, and then places its active
 * children inside. The y axis points up, so columns and grid rows are counted down from the top of
 * the block.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {
namespace {

struct Enrolled {
    LayoutController* controller;
    int depth;
};

/// The deepest first.
std::vector<Enrolled> s_Enabled;

// Filters while it is walked, without a copy. Inactive children take neither room nor spacing.
auto ActiveChildren(const Node& node) {
    return node.children() | std::views::filter([](const auto& child) { return child->activeSelf(); });
}

}  // namespace

void LayoutController::ArrangeAll() {
    // Walks the list itself, so Arrange must not enable or disable a controller.
    for (const Enrolled& enrolled : s_Enabled) enrolled.controller->Arrange();
}

void LayoutController::OnEnable() {
    int depth = 0;
    for (const Node* above = node().parent(); above; above = above->parent()) ++depth;
    // Enrolling depth 2 among 3, 2 and 1 puts it after the 2 already there, so equals keep the
    // order in which they were enabled.
    s_Enabled.insert(std::ranges::upper_bound(s_Enabled, depth, std::greater(), &Enrolled::depth), {this, depth});
}

// The list holds bare pointers, so a controller must leave it before it is destroyed.
void LayoutController::OnDisable() {
    std::erase_if(s_Enabled, [this](const Enrolled& enrolled) { return enrolled.controller == this; });
}

void ContentFitter::Arrange() {
    if (!m_Source) m_Source = node().GetComponent<Graphic>();
    if (!m_Source) return;
    // The width first, as the height of a text depends on it.
    if (m_Width) {
        const float width = m_Source->preferredWidth() + 2 * m_Padding.x;
        // The limit includes the padding: 300 with 10 on each side is 320, cut to 200 if that is
        // the maximum. A maximum of 0 sets no limit.
        node().SetSize({m_MaxWidth > 0 ? std::min(width, m_MaxWidth) : width, node().size().y});
    }
    if (m_Height) node().SetSize({node().size().x, m_Source->preferredHeight() + 2 * m_Padding.y});
}

void ContentFitter::Bind(Fields& fields) {
    fields("source", m_Source)("width", m_Width)("height", m_Height)("maxWidth", m_MaxWidth)("padding", m_Padding);
}

void LayoutGroup::Bind(Fields& fields) {
    fields("alignment", m_Alignment)("spacing", m_Spacing)("padding", m_Padding);
    fields("fitWidth", m_FitWidth)("fitHeight", m_FitHeight);
}

// The node is resized before its rectangle is read, or the block would be aligned in the old one.
// On a fitted side the block fills the padded area exactly.
Rect LayoutGroup::PlaceBlock(Vec2 size) {
    const Vec2 fitted = size + m_Padding * 2, present = node().size();
    if (m_FitWidth || m_FitHeight)
        node().SetSize({m_FitWidth ? fitted.x : present.x, m_FitHeight ? fitted.y : present.y});
    const Rect area = node().rect();
    return AlignedIn(Rect::FromCorners(area.min() + m_Padding, area.max() - m_Padding), size, m_Alignment);
}

void LayoutGroup::Place(Node& child, const Rect& rect) {
    // A position is that of the pivot: a rectangle 100 wide from x = 40 with its pivot in the
    // middle gives 90. The depth is kept.
    child.SetLocalPosition({rect.min() + rect.size() * child.pivot(), child.localPosition().z});
}

void LinearLayout::Arrange() {
    const auto along = m_IsRow ? &Vec2::x : &Vec2::y, across = m_IsRow ? &Vec2::y : &Vec2::x;
    Vec2 total;
    float gap = 0;
    for (const auto& child : ActiveChildren(node())) {
        // The gap is 0 for the first child, so widths of 30 and 50 with a spacing of 10 make 90,
        // not 100.
        total.*along += gap + child->size().*along;
        total.*across = std::max(total.*across, child->size().*across);
        gap = m_Spacing.*along;
    }

    const Rect block = PlaceBlock(total);
    float used = 0;
    for (const auto& child : ActiveChildren(node())) {
        // The alignment holds across the line; along it, the position is replaced below by the
        // running sum.
        Rect place = AlignedIn(block, child->size(), m_Alignment);
        if (m_IsRow) {
            place.x = block.x + used;
        } else {
            place.y = block.max().y - used - place.height;
        }
        Place(*child, place);
        used += child->size().*along + gap;
    }
}

void GridLayout::Arrange() {
    const int count = static_cast<int>(std::ranges::distance(ActiveChildren(node())));
    // No more columns than children, so that a short row is aligned by its true width, and at
    // least one, so that an empty grid does not divide by zero. Seven children in three columns
    // make (7 + 2) / 3 = 3 rows.
    const int columns = std::clamp(m_Columns, 1, std::max(count, 1)), rows = (count + columns - 1) / columns;
    const Vec2 step = m_CellSize + m_Spacing;
    // The step counts a spacing after the last cell too, which is taken off again; an empty grid
    // has none to take off.
    const Rect block = PlaceBlock(count ? Vec2{step.x * columns, step.y * rows} - m_Spacing : Vec2{});

    int index = 0;
    for (const auto& child : ActiveChildren(node())) {
        const int column = index % columns, row = index / columns;
        const Vec2 corner{block.x + step.x * column, block.max().y - step.y * row - m_CellSize.y};
        child->SetSize(m_CellSize);
        Place(*child, Rect::FromCorners(corner, corner + m_CellSize));
        ++index;
    }
}

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields("cellSize", m_CellSize)("columns", m_Columns);
}

}  // namespace Engine
