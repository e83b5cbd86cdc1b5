#pragma once

#include <vector>

#include "core/engine_names.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {
class DrawList;
class Graphic;
}  // namespace Engine

namespace Dorvi {

/// Stretches the picture of its node's image or raw image, untinted, between four points of the node's space: bottom
/// left, top left, top right, bottom right. With fewer points the graphic looks as it always does.
class UIMeshModify final : public Component {
public:
    void Bind(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { m_Reshaping.End(); }

private:
    void Paint(const Graphic& graphic, DrawList& list, float alpha) const;

    std::vector<Vec3> m_BindPos;
    /// Owns the graphic's painter.
    Lifetime m_Reshaping;
};

}  // namespace Dorvi
