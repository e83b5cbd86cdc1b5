#pragma once

#include "engine/scene/component.h"
#include "game/boot_and_arena/save/prize_cup_data.h"

namespace Engine {
class Text;
}

namespace Dorvi {
class USimpleListView;
}

namespace Tallowin::Game {

class UserRankBase;
class UserRankUpdateRoot;

/// The prize cup's table: the leading entrants, the player's own row, and the time left.
class RankRoot final : public Component {
public:
    void Init();
    /// With `needUpdateRank` the player's row keeps the rank that it last showed, until `ShowRankChange`.
    void ShowTable(bool needUpdateRank);
    void ShowRankChange();
    void ShowTimeLeft();

    void Bind(Fields& fields) override;

private:
    void ShowPlayerAt(int rank);

    Ref<USimpleListView> m_ListView;
    Ref<UserRankBase> m_UserRankItem;
    Ref<Text> m_TimeText;
    Ref<UserRankUpdateRoot> m_UserRankUpdateRoot;
    PrizeCupEntrants m_ListPrizeCupData;
};

}  // namespace Tallowin::Game
