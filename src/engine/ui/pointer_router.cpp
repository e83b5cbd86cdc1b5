/*
 * Follows one touch from press to release and passes it to handlers on nodes. Dispatch reads the
 * input of the frame and runs Press, Move and Release in that order, all sharing s_Touch. Press
 * finds the top node and bubbles up from it once for each kind of handler; Move and Release then
 * use the nodes kept there, wherever the finger has gone. The wheel keeps no state and looks for
 * its node afresh each time.
 */
#include "engine/ui/pointer_router.h"

#include <utility>

#include "engine/base/guard.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"

namespace Engine::PointerRouter {
namespace {

/// How far a finger may slip, in logical pixels, before its touch is a drag.
constexpr float kDragThreshold = 14;

/// The touch in progress, and the nodes that were found for it when it began.
struct Touch {
    Vec2 pressPosition;
    Vec2 lastPosition;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool isDragging = false;
};

Touch s_Touch;

/// The end of a press or a drag must also reach a handler that was switched off in the middle of it.
enum class Reach { Enabled, All };

template <class Handler>
void Send(Node* node, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Enabled) {
    if (!node) return;
    // By index, as a handler may add components.
    for (size_t i = 0, count = node->components().size(); i < count; ++i) {
        // The count is taken before the loop, so a component that a handler adds does not get this
        // event.
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || component.isDestroyed()) continue;
        if (reach == Reach::All || component.isActiveAndEnabled()) Guarded([&] { (handler->*handle)(event); });
    }
}

template <class Handler>
Node* Bubble(Node* node) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return node;
        }
    }
    return nullptr;
}

bool IsLaterInTree(const Node& node, const Node& other) {
    // A node counts as later than its own ancestors, so a nested canvas wins over the one around
    // it at equal rank.
    if (node.IsUnder(other) || other.IsUnder(node)) return node.IsUnder(other);
    // Climbs to the child of the nearest common ancestor, where sibling order decides: under child
    // 0 against under child 2, the second is later.
    const auto branchTo = [](const Node* from, const Node& apartFrom) {
        while (from->parent() && !apartFrom.IsUnder(*from->parent())) from = from->parent();
        return from->siblingIndex();
    };
    return branchTo(&node, other) > branchTo(&other, node);
}

void Press(const PointerEvent& event) {
    Node* hit = TopHit(event.position);
    s_Touch = {.pressPosition = event.position,
               .lastPosition = event.position,
               .pressed = Bubble<PressHandler>(hit),
               .clicked = Bubble<ClickHandler>(hit),
               .dragged = Bubble<DragHandler>(hit)};
    Send(s_Touch.pressed, &PressHandler::OnPointerDown, event);
}

void Move(const PointerEvent& event) {
    // The exchange comes first so that lastPosition is kept up even when nothing can be dragged.
    // In the frame of the press the positions are equal, and this returns.
    if (std::exchange(s_Touch.lastPosition, event.position) == event.position || !s_Touch.dragged) return;
    if (!s_Touch.isDragging) {
        // Measured from the press, not from the last frame: a slip of (10, 8) is about 12.8 and
        // waits, (10, 10) is about 14.1 and starts the drag.
        if ((event.position - event.pressPosition).length() < kDragThreshold) return;
        s_Touch.isDragging = true;
        s_Touch.clicked = nullptr;
        Send(std::exchange(s_Touch.pressed, nullptr), &PressHandler::OnPointerUp, event, Reach::All);
        Send(s_Touch.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(s_Touch.dragged, &DragHandler::OnDrag, event);
}

void Release(const PointerEvent& event) {
    // Emptied before any handler runs, so that a handler finds no touch in progress.
    const Touch touch = std::exchange(s_Touch, {});
    // Settled before OnPointerUp is sent, as that handler may change what lies under the finger.
    const bool isClick = touch.clicked && touch.clicked == Bubble<ClickHandler>(TopHit(event.position));
    Send(touch.pressed, &PressHandler::OnPointerUp, event, Reach::All);
    if (isClick) Send(touch.clicked, &ClickHandler::OnPointerClick, event);
    if (touch.isDragging) Send(touch.dragged, &DragHandler::OnEndDrag, event, Reach::All);
}

}  // namespace

Node* TopHit(Vec2 screenPoint) {
    if (!Screen::rect().Contains(screenPoint)) return nullptr;
    Node* top = nullptr;
    const Canvas* topCanvas = nullptr;
    std::pair<float, int> topRank;
    for (Canvas* canvas : Canvas::all()) {
        const Camera* camera = CameraOf(canvas->node());
        if (!camera || !camera->isActiveAndEnabled() || !camera->Sees(canvas->node().layer())) continue;
        const std::pair rank(camera->depth(), canvas->sortingOrder());
        // Pairs compare depth first: depth 1 with order 0 beats depth 0 with order 50. Equal ranks
        // go on to the tree test below.
        if (top && rank < topRank) continue;
        Node* hit = canvas->TopHit(screenPoint, *camera);
        if (!hit || (top && rank == topRank && !IsLaterInTree(canvas->node(), topCanvas->node()))) continue;
        top = hit;
        topCanvas = canvas;
        topRank = rank;
    }
    return top;
}

bool IsOverUI(Vec2 screenPoint) {
    return TopHit(screenPoint) != nullptr;
}

Node* ClickTarget(Node& hit) {
    return Bubble<ClickHandler>(&hit);
}

void SendDown(Node& node, const PointerEvent& event) {
    Send(&node, &PressHandler::OnPointerDown, event);
}

void SendUp(Node& node, const PointerEvent& event) {
    Send(&node, &PressHandler::OnPointerUp, event);
}

void SendClick(Node& node, const PointerEvent& event) {
    Send(&node, &ClickHandler::OnPointerClick, event);
}

void Dispatch() {
    const Vec2 position = Input::pointerPosition();
    const PointerEvent event{position, Input::wasPointerPressed() ? position : s_Touch.pressPosition, Input::wheel()};
    if (Input::wasPointerPressed()) Press(event);
    // Comes before Release, so a last jump past the threshold becomes a drag and not a click.
    Move(event);
    if (Input::wasPointerReleased()) Release(event);
    if (event.wheel != Vec2{}) Send(Bubble<WheelHandler>(TopHit(position)), &WheelHandler::OnWheel, event);
}

}  // namespace Engine::PointerRouter
