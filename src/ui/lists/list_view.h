#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/pointer_event.h"
#include "ui/lists/cell_handler.h"
#include "ui/lists/layout.h"

namespace Engine {
class ScrollRect;
class Template;
}  // namespace Engine

namespace Dorvi {

class IUListItemView;

/// A scrolling list of any length that has only as many cells as can be seen. When it scrolls, the cells of the rows
/// that left go to the rows that came, and the cell renderer fills them in. Subclasses supply the geometry.
class IUListView : public Component, public ClickHandler {
public:
    /// A cell has usually shown another row before: set all of it, and clear its buttons' listeners before adding any.
    using CellRenderer = Callback<void(Node& root, int index)>;

    void SetCellRenderer(CellRenderer renderer) { m_CellRenderer = std::move(renderer); }
    /// Sets the list up if this is the first call, and renders every visible row again.
    void SetDataCount(int count);
    virtual int GetDataCount() const { return lstCount; }
    /// Lays the list out again. Rows that are showing already are not rendered again.
    void ForceUpdateList();

    /// Null unless a cell shows that row.
    Node* GetCellRootByIndex(int index) const;
    int GetCurrentShowItemNum() const;

    Vec2 normalizedPosition() const;
    /// Sets the normalized position to the row's share of the count. In a vertical list 0 is the bottom.
    void Jump2Index(int index);

    /// Whether `OnEndDrag` snaps to a row. The list does not listen to drags itself: its owner passes them on.
    bool autoAdjustPosition() const { return m_IsAutoAdjustPosition; }
    void SetAutoAdjustPosition(bool snaps) { m_IsAutoAdjustPosition = snaps; }
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// The normalized distance between two rows; 0 with fewer than two.
    float cellPrecent() const { return lstCount > 1 ? 1.f / static_cast<float>(lstCount - 1) : 0; }
    /// Glides to the row step nearest to a normalized position.
    void Move2Target(float percent);
    void MoveToTarget(float percent) { Move2Target(percent); }
    void MoveByIndex(int index) { Move2Target(cellPrecent() * static_cast<float>(index)); }
    void Move2Next() { Move2Target(Along(normalizedPosition()) + cellPrecent()); }
    void Move2Pre() { Move2Target(Along(normalizedPosition()) - cellPrecent()); }

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    virtual void Init();
    virtual void AdjustViewportSize(Vec2 /*contentSize*/) {}
    /// A click on a row that no control in its cell took.
    virtual void OnClick(int /*index*/) {}
    virtual void OnProgress(float /*progress*/) {}

    /// How many cells the visible range needs.
    virtual int GetMaxShowItemNum() const = 0;
    virtual Vec2 GetContentSize() const = 0;
    /// The row's centre, from the centre of the content.
    virtual Vec2 GetItemAnchorPos(int index) const = 0;
    virtual int GetStartIndex() const = 0;
    virtual Vec2 GetItemSize(int index) const = 0;

    /// A supply of items that are not recycled, for subclasses that place their own. Past the end it makes one more.
    Node& GetItemGameObject(Node& parent, int index);
    /// Switches off the items of that supply for which there is no row.
    virtual void HideNonuseableItems() { HideItemsFrom(lstCount); }
    void HideItemsFrom(int index);

    /// Throws when the item template has none.
    const IUListItemView& itemView() const;
    bool isVertical() const { return layout == Layout::Vertical; }
    float Along(Vec2 value) const { return isVertical() ? value.y : value.x; }
    /// How far the content has moved from its start; negative while it is pulled beyond that.
    float scrolledDistance() const;
    /// Whole steps in a length. A step that is not positive has none.
    static int StepsIn(float length, float step);
    /// The index if it is a row's, and otherwise 0.
    int RowOrFirst(int index) const { return IsIntInRange(index, 0, lstCount) ? index : 0; }
    /// Content of this length, as wide across as the list.
    Vec2 ContentOfLength(float length) const;
    /// The centre of an item that lies `distance` from the start of the content, and is aligned across it.
    Vec2 CenterAt(float distance, Vec2 itemSize, Alignment alignment) const;

    Layout layout = Layout::Vertical;
    Vec2 padding;
    Vec2 spacing;
    Ref<Node> content;
    Ref<Node> viewPort;
    /// Measured once, in `Init`.
    Vec2 scrollRectSize;
    int lstCount = 0;

private:
    static bool IsIntInRange(int value, int start, int end) { return start <= value && value < end; }

    void OnValueChanged(Vec2 position);
    void RefreshListView();
    void ShowRow(int row);
    Node& NewItem(Node& parent) const;

    std::shared_ptr<Template> itemPrefab;
    bool needMask = false;
    Ref<ScrollRect> m_ScrollRect;
    bool m_IsAutoAdjustPosition = false;

    bool initialized = false;
    int lastStartInex = -1;
    CellRenderer m_CellRenderer;
    std::vector<CellHandler> m_CellHandlerList;
    std::vector<Ref<Node>> lstItems;
    Tween m_AdjustTween;
};

}  // namespace Dorvi
