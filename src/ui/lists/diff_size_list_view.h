#pragma once

#include "ui/lists/list_view.h"

namespace Dorvi {

/// One row or column of items whose sizes the item view tells row by row. It adds those up whenever it moves, so it
/// suits hundreds of rows rather than thousands. It has no padding, and a spacing before every row.
class USimpleDiffSizeListView : public IUListView {
public:
    void Bind(Fields& fields) override;

protected:
    int GetMaxShowItemNum() const override;
    Vec2 GetContentSize() const override { return ContentOfLength(LengthOfRows(lstCount)); }
    Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override;
    Vec2 GetItemSize(int index) const override;

private:
    float StepOf(int index) const { return Along(GetItemSize(index) + spacing); }
    float LengthOfRows(int count) const;

    Alignment alignment = Alignment::Left;
};

}  // namespace Dorvi
