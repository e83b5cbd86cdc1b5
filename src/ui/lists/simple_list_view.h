#pragma once

#include "ui/lists/list_view.h"

namespace Dorvi {

/// One row or column of equal items.
class USimpleListView : public IUListView {
public:
    void Bind(Fields& fields) override;

protected:
    void Init() override;
    /// With `Mid` and a view port, a list too short to scroll is centred.
    void AdjustViewportSize(Vec2 contentSize) override;
    int GetMaxShowItemNum() const override;
    Vec2 GetContentSize() const override;
    Vec2 GetItemAnchorPos(int index) const override;
    int GetStartIndex() const override { return RowOrFirst(StepsIn(scrolledDistance(), step())); }
    Vec2 GetItemSize(int) const override { return itemSize; }
    void HideNonuseableItems() override { HideItemsFrom(GetCurrentShowItemNum()); }

private:
    float step() const { return Along(itemSize + spacing); }

    Alignment alignment = Alignment::Left;
    Vec2 itemSize;
};

}  // namespace Dorvi
