#pragma once

#include <string>

#include "core/engine_names.h"
#include "engine/scene/component.h"

namespace Dorvi {

/// Gives the plain button on its node a click sound. The switch that silences every `SoundButton` does not reach it.
class ButtonSoundCompo final : public Component {
public:
    void PlaySound();

    void Bind(Fields& fields) override;

    /// Empty for the sound that all buttons share.
    std::string soundName;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dorvi
