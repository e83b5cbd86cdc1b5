#pragma once

#include <span>
#include <vector>

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Engine {
class GraphicRaycaster;
}

namespace Dorvi {

/// Notices taps that both begin and end on empty area: outside its own node and whatever else is white-listed.
class TipsBehaviour : public Component {
public:
    /// Only what one of these raycasters can hit counts as not empty.
    void AddGraphicRaycaster(GraphicRaycaster* raycaster);
    void AddGraphicRaycaster(std::span<GraphicRaycaster* const> raycasters);
    /// `findRaycaster` also adds the nearest raycaster on or above the node.
    void AddWhiteObject(Node* white, bool findRaycaster = true);

protected:
    void OnCreate() override;
    void OnDisable() override { m_HasDown = false; }
    virtual void OnClickEmptyArea() {}

private:
    void OnUpdate() override;
    bool IsOverEmptyArea() const;

    std::vector<Ref<GraphicRaycaster>> m_GraphicRayCasterList;
    std::vector<Ref<Node>> m_WhiteObjectList;
    bool m_HasDown = false;
};

}  // namespace Dorvi
