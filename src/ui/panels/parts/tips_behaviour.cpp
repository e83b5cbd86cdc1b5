#include "ui/panels/parts/tips_behaviour.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic_raycaster.h"

namespace Dorvi {
namespace {

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& listed) { return !listed || listed == item; });
    if (item) list.emplace_back(item);
}

}  // namespace

void TipsBehaviour::AddGraphicRaycaster(GraphicRaycaster* raycaster) {
    AddOnce(m_GraphicRayCasterList, raycaster);
}

void TipsBehaviour::AddGraphicRaycaster(std::span<GraphicRaycaster* const> raycasters) {
    for (GraphicRaycaster* raycaster : raycasters) AddGraphicRaycaster(raycaster);
}

void TipsBehaviour::AddWhiteObject(Node* white, bool findRaycaster) {
    AddOnce(m_WhiteObjectList, white);
    if (white && findRaycaster) AddGraphicRaycaster(white->GetComponentInParent<GraphicRaycaster>());
}

void TipsBehaviour::OnCreate() {
    AddGraphicRaycaster(node().GetComponentsInChildren<GraphicRaycaster>());
    AddWhiteObject(&node(), false);
}

void TipsBehaviour::OnUpdate() {
    if (m_GraphicRayCasterList.empty()) return;
    if (Input::wasPointerPressed()) m_HasDown = IsOverEmptyArea();
    if (Input::wasPointerReleased() && std::exchange(m_HasDown, false) && IsOverEmptyArea()) OnClickEmptyArea();
}

bool TipsBehaviour::IsOverEmptyArea() const {
    std::vector<Node*> hits;
    for (const GraphicRaycaster* raycaster : m_GraphicRayCasterList) {
        if (raycaster) raycaster->Raycast(Input::pointerPosition(), hits);
    }
    return std::ranges::none_of(m_WhiteObjectList, [&](const Node* white) {
        return white && std::ranges::any_of(hits, [white](const Node* hit) { return hit->IsUnder(*white); });
    });
}

}  // namespace Dorvi
