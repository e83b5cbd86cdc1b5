/*
 * Supplies the geometry for a single line of equal items, where each row starts one step, the
 * item's size plus the spacing, after the last. The item size is read once from the template in
 * Init.
 */
#include "ui/lists/simple_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "ui/lists/list_item_view.h"

namespace Dorvi {

void USimpleListView::Bind(Fields& fields) {
    IUListView::Bind(fields);
    fields("alignment", alignment);
}

void USimpleListView::Init() {
    IUListView::Init();
    itemSize = itemView().GetItemSize(-1);
}

void USimpleListView::AdjustViewportSize(Vec2 contentSize) {
    if (alignment != Alignment::Mid || !viewPort) return;
    const Vec2 size{std::min(contentSize.x, scrollRectSize.x), std::min(contentSize.y, scrollRectSize.y)};
    viewPort->SetSize(size);
    viewPort->SetLocalPosition(viewPort->parent()->rect().center() - viewPort->rect().center());
}

int USimpleListView::GetMaxShowItemNum() const {
    // A list 500 long with a step of 120 needs 5 cells, and one more for when the first row is
    // partly scrolled out.
    return (step() > 0 ? static_cast<int>(std::ceil(Along(scrollRectSize) / step())) : 0) + 1;
}

Vec2 USimpleListView::GetContentSize() const {
    // No spacing follows the last row: three of 100 with 20 between them take 340.
    const float rows = lstCount > 0 ? static_cast<float>(lstCount) * step() - Along(spacing) : 0;
    return ContentOfLength(rows + 2 * Along(padding));
}

Vec2 USimpleListView::GetItemAnchorPos(int index) const {
    return CenterAt(step() * static_cast<float>(index), itemSize, alignment) + padding;
}

}  // namespace Dorvi
