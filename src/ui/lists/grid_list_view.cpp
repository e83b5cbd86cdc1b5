/*
 * Arranges items of one size in lines across the scrolling direction. `Init` settles the size and
 * the number of items per line, and the other methods derive everything from those by arithmetic,
 * without visiting the rows.
 */
#include "ui/lists/grid_list_view.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "platform/console.h"
#include "ui/lists/list_item_view.h"

namespace Dorvi {

void UGridListView::Bind(Fields& fields) {
    IUListView::Bind(fields);
    fields("m_MaxRow", m_MaxRow)("m_MaxCol", m_MaxCol);
}

void UGridListView::Init() {
    IUListView::Init();
    itemSize = itemView().GetItemSize(-1);
    // A positive setting fixes the count; otherwise it is as many as fit the view.
    const int inRow = m_MaxRow > 0 ? m_MaxRow : StepsIn(scrollRectSize.x, step().x);
    const int inColumn = m_MaxCol > 0 ? m_MaxCol : StepsIn(scrollRectSize.y, step().y);
    if (inRow < 1 || inColumn < 1) Platform::Console::Error("ScrollRect size is too small to contain even one item");
    // At least 1 even after the error above, since the methods below divide by the items per line.
    numPerRow = std::max(inRow, 1);
    numPerColumn = std::max(inColumn, 1);
}

int UGridListView::GetMaxShowItemNum() const {
    // One line may be cut off at each end.
    return itemsPerLine() * (StepsIn(Along(scrollRectSize), Along(itemSize)) + 2);
}

Vec2 UGridListView::GetContentSize() const {
    // Rounds up: 10 items at 4 per line need 3 lines. The last line has no spacing after it.
    const int lines = (lstCount + itemsPerLine() - 1) / itemsPerLine();
    return ContentOfLength(lines > 0 ? static_cast<float>(lines) * Along(step()) - Along(spacing) : 0);
}

Vec2 UGridListView::GetItemAnchorPos(int index) const {
    const int line = index / itemsPerLine(), place = index % itemsPerLine();
    const float column = isVertical() ? place : line, row = isVertical() ? line : place;
    // Distance from the content's centre to the centre of the first cell: 100 for content 300 wide
    // and items of 100. Rows are subtracted because y points up.
    const Vec2 reach = (content->size() - itemSize) / 2;
    return Vec2{step().x * column - reach.x, reach.y - step().y * row} + padding;
}

int UGridListView::GetStartIndex() const {
    return RowOrFirst(itemsPerLine() * StepsIn(scrolledDistance(), Along(step())));
}

}  // namespace Dorvi
