#pragma once

#include <memory>

#include "engine/render/atlas/sprite.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace Engine {

/// Draws a sprite in the world with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    /// In the node's units: the sprite's own size, unless another was set. Nine-slice borders do not stretch.
    Vec2 size() const;
    void SetSize(Vec2 size) { m_Size = size; }
    void SetShader(const Shader& shader) { m_IsAdditive = shader.isAdditive(); }

    Rect bounds() const override;
    void Draw(DrawList& list) override;
    void Bind(Fields& fields) override;

private:
    Rect localRect() const;

    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color;
    Vec2 m_Size;
    float m_PixelsPerUnit = Sprite::kPixelsPerUnit;
    bool m_IsAdditive = false;
};

}  // namespace Engine
