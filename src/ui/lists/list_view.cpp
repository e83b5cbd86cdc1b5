/*
 * Shows a long list through a small pool of cells that are moved from row to row. SetDataCount
 * sets the list up on its first call, frees every cell and lays the rows out. After that the
 * scroll rect reports movement to OnValueChanged, which refreshes when the first visible row
 * changes. RefreshListView frees the cells that left the range, and ShowRow gives them to the rows
 * that came in. The geometry comes from the subclass, which measures positions from the centre of
 * the content.
 */
#include "ui/lists/list_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/base/defines.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_space.h"
#include "ui/lists/list_item_view.h"
#include "ui/widgets/tweens/tween_extend.h"

namespace Dorvi {
namespace {

/// A jump stops this short of either end.
constexpr float kJumpMargin = 0.001f;
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

// Init comes first because the geometry below needs the sizes it measures. If it throws,
// `initialized` stays false and the next call tries again.
void IUListView::SetDataCount(int count) {
    if (!initialized) Init();
    initialized = true;
    // Freeing each cell makes the refresh below render all visible rows anew, even those whose
    // index stays the same.
    for (CellHandler& cell : m_CellHandlerList) cell.SetDataIndex(CellHandler::kFree);
    lstCount = std::max(count, 0);

    // A list that got shorter must not be left scrolled beyond its rows.
    const Vec2 size = GetContentSize();
    if (size != content->size()) {
        content->SetSize(size);
        AdjustViewportSize(size);
        m_ScrollRect->ClampContent();
    }
    RefreshListView();
}

void IUListView::ForceUpdateList() {
    if (initialized) RefreshListView();
}

Node* IUListView::GetCellRootByIndex(int index) const {
    const auto cell = std::ranges::find(m_CellHandlerList, index, &CellHandler::dataIndex);
    return index < 0 || cell == m_CellHandlerList.end() ? nullptr : &cell->root();
}

// Near the end fewer rows are left than there are cells: with 10 rows, room for 6 and a start at
// 7, this is 3.
int IUListView::GetCurrentShowItemNum() const {
    return initialized ? std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()) : 0;
}

Vec2 IUListView::normalizedPosition() const {
    return m_ScrollRect ? m_ScrollRect->normalizedPosition() : Vec2{};
}

void IUListView::Jump2Index(int index) {
    if (GetDataCount() <= 0) return;
    // Row 5 of 10 gives 0.5. Row 0 gives 0, which is raised to 0.001, and index 10 gives 1, which
    // is lowered to 0.999.
    const float share = static_cast<float>(index) / static_cast<float>(GetDataCount());
    const float position = std::clamp(share, kJumpMargin, 1 - kJumpMargin);
    if (isVertical()) {
        m_ScrollRect->SetVerticalNormalizedPosition(position);
    } else {
        m_ScrollRect->SetHorizontalNormalizedPosition(position);
    }
}

void IUListView::OnBeginDrag(const PointerEvent&) {
    m_AdjustTween.Kill();
}

void IUListView::OnEndDrag(const PointerEvent&) {
    if (m_IsAutoAdjustPosition) Move2Target(Along(normalizedPosition()));
}

void IUListView::Move2Target(float percent) {
    if (lstCount < 2) return;
    // The running glide is stopped first, or two tweens would move the same scroll rect.
    m_AdjustTween.Kill();
    m_AdjustTween = TweenExtend::DoSnap(*m_ScrollRect, layout, lstCount, percent);
}

void IUListView::OnPointerClick(const PointerEvent& event) {
    if (!initialized) return;
    // Taken from the centre of the content, as GetItemAnchorPos is, so that the two can be
    // subtracted. A click in the spacing between rows hits none, and on a shared edge the lower
    // index wins.
    const Vec2 point = ScreenToLocal(*content, event.position) - content->rect().center();
    const int start = GetStartIndex(), end = start + GetCurrentShowItemNum();
    for (int row = start; row < end; ++row) {
        const Vec2 offset = point - GetItemAnchorPos(row), half = GetItemSize(row) / 2;
        if (std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y) return OnClick(row);
    }
}

void IUListView::Bind(Fields& fields) {
    fields("itemPrefab", itemPrefab)("layout", layout)("padding", padding)("spacing", spacing)("needMask", needMask);
    fields("m_ScrollRect", m_ScrollRect)("content", content)("viewPort", viewPort);
    fields("m_IsAutoAdjustPosition", m_IsAutoAdjustPosition);
}

void IUListView::Init() {
    // Before anything is changed, as this throws for a list without a proper item.
    itemView();

    if (!m_ScrollRect) m_ScrollRect = node().GetComponent<ScrollRect>();
    if (!m_ScrollRect) m_ScrollRect = node().AddComponent<ScrollRect>();
    m_ScrollRect->onValueChanged.Add(this, &IUListView::OnValueChanged);
    m_ScrollRect->SetVertical(isVertical());
    m_ScrollRect->SetHorizontal(!isVertical());

    if (!content) {
        content = Node::Create("content", viewPort ? viewPort.Get() : &node());
        content->SetLayer(LayerDefine::LAYER_UI);
    }
    // With pivot and anchors at the top left, the anchored position is zero at the start of the
    // list, which scrolledDistance relies on: y grows as a vertical list scrolls, and x falls as a
    // horizontal one does.
    content->SetPivot(kTopLeft);
    content->SetAnchors(kTopLeft, kTopLeft);
    content->SetLocalPosition({});
    content->SetAnchoredPosition({});
    content->SetLocalScale(Vec3::All(1));
    m_ScrollRect->SetContent(content);
    scrollRectSize = m_ScrollRect->node().size();

    if (needMask) node().AddComponent<Mask>();
}

// However far `index` lies past the end, one item is added, so callers should count up from 0 for
// item and index to match. A negative index throws.
Node& IUListView::GetItemGameObject(Node& parent, int index) {
    if (index >= std::ssize(lstItems)) return *lstItems.emplace_back(NewItem(parent));
    Node& item = *lstItems.at(index);
    item.SetActive(true);
    return item;
}

void IUListView::HideItemsFrom(int index) {
    for (; index < std::ssize(lstItems); ++index) lstItems[index]->SetActive(false);
}

const IUListItemView& IUListView::itemView() const {
    const auto* view = itemPrefab ? itemPrefab->root().GetComponent<IUListItemView>() : nullptr;
    if (!view) throw std::runtime_error("The list " + node().path() + " needs an itemPrefab with an IUListItemView");
    return *view;
}

float IUListView::scrolledDistance() const {
    return isVertical() ? content->anchoredPosition().y : -content->anchoredPosition().x;
}

// Rounds towards zero: 250 in steps of 100 gives 2, and -50 gives 0. A long pull can still give a
// negative count, which RowOrFirst turns into 0.
int IUListView::StepsIn(float length, float step) {
    return step > 0 ? static_cast<int>(length / step) : 0;
}

Vec2 IUListView::ContentOfLength(float length) const {
    return isVertical() ? Vec2{scrollRectSize.x, length} : Vec2{length, scrollRectSize.y};
}

// For vertical content of 300 by 1000 and an item of 100 by 50, `reach` is 100 by 475. At distance
// 0 the item's centre is at y 475, flush with the top; at distance 60 it is at 415. `Left` puts x
// at -100, and an alignment that belongs to the other direction counts as `Mid`.
Vec2 IUListView::CenterAt(float distance, Vec2 itemSize, Alignment alignment) const {
    const Vec2 reach = (content->size() - itemSize) / 2;
    const auto side = [alignment](Alignment low, Alignment high) {
        return alignment == low ? -1.f : alignment == high ? 1.f : 0.f;
    };
    if (isVertical()) return {reach.x * side(Alignment::Left, Alignment::Right), reach.y - distance};
    return {distance - reach.x, reach.y * side(Alignment::Top, Alignment::Bottom)};
}

void IUListView::OnValueChanged(Vec2) {
    // Cells are children of the content and move with it, so nothing needs doing while the first
    // row stays the same.
    if (GetStartIndex() != lastStartInex) RefreshListView();
}

void IUListView::RefreshListView() {
    const Vec2 size = GetContentSize();
    AdjustViewportSize(size);
    content->SetSize(size);

    const int start = GetStartIndex(), end = start + GetCurrentShowItemNum();
    lastStartInex = start;
    // Cells out of range are freed before any row is shown, so that ShowRow finds them and need
    // not create more.
    for (CellHandler& cell : m_CellHandlerList) {
        if (!IsIntInRange(cell.dataIndex(), start, end)) cell.SetDataIndex(CellHandler::kFree);
    }
    // The renderer may change the count, so that is read anew each time.
    for (int row = start; row < std::min(end, lstCount); ++row) {
        if (!GetCellRootByIndex(row)) ShowRow(row);
    }
    // Indexing keeps this loop valid if the vector grows while it runs.
    for (size_t i = 0; i < m_CellHandlerList.size(); ++i) m_CellHandlerList[i].UpdateActivityState();

    // With 20 rows and room for 6 there are 16 steps: start 0 reports 1/16 and start 15 reports 1.
    // If all rows fit, the lower bound of 1 makes the progress 1.
    const int steps = std::max(1, GetDataCount() - GetMaxShowItemNum() + 2);
    OnProgress(Clamp01(static_cast<float>(start + 1) / static_cast<float>(steps)));
}

void IUListView::ShowRow(int row) {
    const auto free = std::ranges::find(m_CellHandlerList, CellHandler::kFree, &CellHandler::dataIndex);
    CellHandler& cell = free != m_CellHandlerList.end() ? *free : m_CellHandlerList.emplace_back(NewItem(*content));
    cell.SetDataIndex(row);
    cell.UpdatePosition(GetItemAnchorPos(row));
    // The renderer comes last because it may call back into the list. By then the row is
    // registered, so GetCellRootByIndex finds it, and `cell` is no longer needed if the vector
    // grows and moves its elements.
    m_CellRenderer(cell.root(), row);
}

Node& IUListView::NewItem(Node& parent) const {
    Node& item = itemPrefab->Instantiate(&parent);
    item.ForEachNode([layer = parent.layer()](Node& part) { part.SetLayer(layer); });
    return item;
}

}  // namespace Dorvi
