#pragma once

#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Measures the frame rate in real time.
class ShowFps final : public TMonoSingleton<ShowFps> {
public:
    /// The mean of the last interval; 0 during the first.
    float fps() const { return f_Fps; }

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float f_UpdateInterval = 0.5f;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
};

}  // namespace Tallowin::Game
