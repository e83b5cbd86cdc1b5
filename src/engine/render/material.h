#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/data_asset.h"
#include "engine/base/math.h"
#include "engine/render/shader.h"

namespace Engine {

class Sprite;

/// What a surface is drawn with: a picture, a colour, a way of blending, and named numbers for the effects that look
/// for them. From a ".data.json" file, and shared by all that use it.
class Material final : public DataAsset {
public:
    /// The sides of the rectangle outside which a particle system shows nothing, in world units from the middle of its
    /// camera's view.
    static constexpr std::string_view kMinX = "_MinX", kMinY = "_MinY", kMaxX = "_MaxX", kMaxY = "_MaxY";

    /// A copy to change without touching the other users.
    std::shared_ptr<Material> Instantiate() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    Color color() const { return m_Color; }
    bool isAdditive() const { return m_Shader && m_Shader->isAdditive(); }

    std::optional<float> GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    std::optional<Rect> GetRect(std::string_view name) const;
    void SetRect(std::string_view name, const Rect& value);
    /// Nothing until all four sides are set.
    std::optional<Rect> clip() const;

    void Bind(Fields& fields) override;

private:
    std::shared_ptr<Shader> m_Shader;
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Rect, std::less<>> m_Rects;
};

}  // namespace Engine
