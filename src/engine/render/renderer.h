#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

/// The base of all that draws: sprites, particles, lines, whole canvases. A camera draws the enabled renderers on its
/// layers from the lowest sorting order up, and those of one order as they stand in the tree.
class Renderer : public Component {
public:
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Nothing shows outside this rectangle of the world.
    const std::optional<Rect>& clip() const { return m_Clip; }
    void SetClip(const std::optional<Rect>& worldRect) { m_Clip = worldRect; }

    /// The upright rectangle of the world that it covers; its node's unless overridden.
    virtual Rect bounds() const;

    /// Runs only when a picture is wanted, so possibly never: it must change nothing that the game can notice.
    virtual void Draw(DrawList& list) = 0;

    void Bind(Fields& fields) override;

private:
    int m_SortingOrder = 0;
    std::optional<Rect> m_Clip;
};

}  // namespace Engine
