#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;

/// An orthographic view centred on its node, which turns with the node but ignores its scale. It fills the screen,
/// or its target texture. Viewport points run from (0, 0) at the bottom left to (1, 1); conversions leave z alone.
class Camera final : public Component {
public:
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& all();
    /// The enabled camera on a node tagged "MainCamera", or null.
    static Camera* main();

    /// Half the height of the view, in world units.
    float orthographicSize() const;
    void SetOrthographicSize(float size);
    /// Makes the size follow the screen, so that a world unit always spans so many logical pixels.
    void SetPixelsPerUnit(float pixels) { m_PixelsPerUnit = pixels; }
    /// The size of what it fills: the screen in logical pixels, or the target.
    Vec2 pixelSize() const;
    float aspect() const { return pixelSize().x / pixelSize().y; }

    /// A camera draws over those of lower depth.
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    bool Sees(int layer) const;
    /// None means all.
    void SetLayers(std::vector<int> layers) { m_Layers = std::move(layers); }
    /// Painted under what it sees; transparent by default.
    Color background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }

    Affine worldToViewport() const;
    Vec3 WorldToViewportPoint(Vec3 world) const { return {worldToViewport().Map(world.xy()), world.z}; }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return {viewport.xy() * pixelSize(), viewport.z}; }
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine viewportToWorld() const;

    float m_Size = 5;
    float m_PixelsPerUnit = 0;
    float m_Depth = 0;
    std::vector<int> m_Layers;
    Color m_Background{0, 0, 0, 0};
    std::shared_ptr<RenderTexture> m_Target;
};

}  // namespace Engine
