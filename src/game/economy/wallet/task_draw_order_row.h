#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "platform/time/date_time.h"

namespace Engine {
class Text;
}

namespace Tallowin::Game {

/// One daily draw in the history: its date, and whether it has been completed.
class TaskDrawOrderRow final : public Component {
public:
    void Show(Platform::DateTime orderTime);

    void Bind(Fields& fields) override;

private:
    Ref<Text> m_DateTex, m_StatusTex;
    Ref<Node> m_DoneObj, m_WaitingObj;
};

}  // namespace Tallowin::Game
