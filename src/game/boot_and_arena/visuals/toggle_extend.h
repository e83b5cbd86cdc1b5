#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Toggle;
}  // namespace Engine

namespace Tallowin::Game {

/// Shows the state of a toggle, by default the node's own.
class ToggleExtend : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;
    virtual void Apply(bool isOn) = 0;

private:
    Ref<Toggle> m_SelfToggle;
};

/// Tints an image while the toggle is on.
class ToggleExtend_Color final : public ToggleExtend {
public:
    void Bind(Fields& fields) override;

private:
    void Apply(bool isOn) override;

    Ref<Image> m_ToggleBgImage;
    Color m_CheckedColor;
};

/// Gives its node one scale for on and one for off.
class ToggleExtend_Scale final : public ToggleExtend {
public:
    void Bind(Fields& fields) override;

private:
    void Apply(bool isOn) override;

    Vec3 m_CheckedScale = Vec3::All(1);
    Vec3 m_NormalScale = Vec3::All(1);
};

}  // namespace Tallowin::Game
