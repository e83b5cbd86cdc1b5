#pragma once

#include "ui/lists/list_view.h"

namespace Dorvi {

/// Equal items in lines across the list, filled from the top left.
class UGridListView : public IUListView {
public:
    void Bind(Fields& fields) override;

protected:
    void Init() override;
    int GetMaxShowItemNum() const override;
    Vec2 GetContentSize() const override;
    Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override;
    Vec2 GetItemSize(int) const override { return itemSize; }

private:
    int itemsPerLine() const { return isVertical() ? numPerRow : numPerColumn; }
    Vec2 step() const { return itemSize + spacing; }

    /// The items in a row, and in a column. At 0, as many as fit.
    int m_MaxRow = 0;
    int m_MaxCol = 0;
    int numPerRow = 1;
    int numPerColumn = 1;
    Vec2 itemSize;
};

}  // namespace Dorvi
