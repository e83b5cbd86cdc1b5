#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/ui/mask.h"
#include "game/prelude.h"

// Small touches that a template can give a node.
namespace Tallowin::Game {

/// Makes its node breathe.
class ItemAnim final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_AllowBreath = false;
    Vec3 m_BreathAnimScale = Vec3::All(1);
};

/// Shows the cash icon of the player's language in its node's image.
class AutoSwitchCash final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    /// The sprite's name without the language.
    std::string m_IconName;
    /// Leaves the image at the size that it has.
    bool m_IsNOSetSize = false;
};

/// A mask that clips the particle systems under it too, to where it stands before its first frame.
class MyMask final : public Mask {
protected:
    void OnStart() override;
};

}  // namespace Tallowin::Game
