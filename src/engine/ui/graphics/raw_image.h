#pragma once

#include <memory>

#include "engine/ui/graphics/graphic.h"

namespace Engine {

class Texture;

/// A texture stretched over its node, such as a download or a capture; without one, plain colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }

    float preferredWidth() const override;
    float preferredHeight() const override;
    void Paint(DrawList& list, Color tint) const override;
    void Bind(Fields& fields) override;

private:
    std::shared_ptr<Texture> m_Texture;
};

}  // namespace Engine
