#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

class Sprite;

/// Draws a band of even width through points of the world, wherever its node stands.
class LineRenderer final : public Renderer {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    const std::vector<Vec3>& points() const { return m_Points; }
    /// The line grows to reach `index`; points skipped on the way take this position too.
    void SetPosition(size_t index, Vec3 position);
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    std::vector<Vec3> m_Points;
    float m_Width = 0.1f;
    Color m_Color;
    /// Stretched over each segment, its left side at the earlier point.
    std::shared_ptr<Sprite> m_Sprite;
    bool m_IsAdditive = false;
};

}  // namespace Engine
