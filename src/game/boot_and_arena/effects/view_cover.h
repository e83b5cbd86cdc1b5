#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Scales its node's sprite, which is one screen of the least height, so that it fills a taller screen too.
class ViewCover final : public Component {
protected:
    void OnCreate() override;

private:
    void Fit();
};

}  // namespace Tallowin::Game
