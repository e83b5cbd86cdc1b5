/*
 * Lays out rows of differing size by summing their steps from the first row on, a step being a
 * row's size plus the spacing. Nothing is cached, so a changed size counts at the next call.
 */
#include "ui/lists/diff_size_list_view.h"

#include "engine/scene/fields.h"
#include "ui/lists/list_item_view.h"

namespace Dorvi {

void USimpleDiffSizeListView::Bind(Fields& fields) {
    IUListView::Bind(fields);
    fields("alignment", alignment);
}

int USimpleDiffSizeListView::GetMaxShowItemNum() const {
    // The first row may be all but gone before the next refresh, so the others must fill the view without it.
    const int start = GetStartIndex();
    // With steps of 40 and a view of 100, three rows are counted after the first, which makes 4.
    // Near the end of the list the count stops at the last row.
    int row = start + 1;
    for (float length = 0; row < lstCount && length < Along(scrollRectSize); ++row) length += StepOf(row);
    return row - start;
}

Vec2 USimpleDiffSizeListView::GetItemAnchorPos(int index) const {
    // The spacing comes before each row, so it is added to reach the row's own edge.
    return CenterAt(LengthOfRows(index) + Along(spacing), GetItemSize(index), alignment);
}

int USimpleDiffSizeListView::GetStartIndex() const {
    float reached = 0;
    for (int row = 0; row < lstCount; ++row) {
        reached += StepOf(row);
        // A row whose end is exactly at the scrolled distance counts as gone: with steps of 40, a
        // distance of 40 gives row 1.
        if (reached > scrolledDistance()) return row;
    }
    return 0;
}

Vec2 USimpleDiffSizeListView::GetItemSize(int index) const {
    return itemView().GetItemSize(index);
}

float USimpleDiffSizeListView::LengthOfRows(int count) const {
    float length = 0;
    for (int row = 0; row < count; ++row) length += StepOf(row);
    return length;
}

}  // namespace Dorvi
