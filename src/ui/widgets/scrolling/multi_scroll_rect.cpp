/*
 * Passes the drag events that this node receives on to a scroll rect further up, so that a drag
 * begun here also moves the outer one.
 */
#include "ui/widgets/scrolling/multi_scroll_rect.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Dorvi {

void MultiScrollRect::OnStart() {
    // A scroll rect set in the fields wins. The search starts at the parent, so one on this very
    // node is not picked.
    if (!parentScrollRect && node().parent()) parentScrollRect = node().parent()->GetComponentInParent<ScrollRect>();
}

void MultiScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (parentScrollRect) parentScrollRect->OnBeginDrag(event);
}

void MultiScrollRect::OnDrag(const PointerEvent& event) {
    if (parentScrollRect) parentScrollRect->OnDrag(event);
}

void MultiScrollRect::OnEndDrag(const PointerEvent& event) {
    if (parentScrollRect) parentScrollRect->OnEndDrag(event);
}

void MultiScrollRect::Bind(Fields& fields) {
    fields("parentScrollRect", parentScrollRect);
}

}  // namespace Dorvi
