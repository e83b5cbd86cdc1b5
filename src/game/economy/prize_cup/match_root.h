#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Text;
}

namespace Tallowin::Game {

/// The countdown before a prize cup's table.
class MatchRoot final : public Component {
public:
    /// Counts three seconds of real time and then calls. Switching the node off drops the call.
    void DoMatchLabel(Action callback);

    void Bind(Fields& fields) override;

private:
    Routine CountDown(Action callback);

    Ref<Text> m_MatchStateText;
};

}  // namespace Tallowin::Game
