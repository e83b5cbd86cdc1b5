#pragma once

#include <memory>
#include <vector>

#include "game/prelude.h"
#include "ui/lists/list_item_view.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class LongPressButton;
class PrizeCupData;

/// One entrant's row in the prize cup's table. The ranks that win show a medal and a chest.
class UserRankBase final : public IUListItemView {
public:
    /// Here `rank` counts from 1.
    void Init(int rank, const PrizeCupData& entry);

    void Bind(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Image> m_RankImage;
    std::vector<std::shared_ptr<Sprite>> m_Medals;
    Ref<Text> m_RankText, m_UserNameText, m_RankProgressText;
    Ref<Node> m_RewardBoxRoot;
    Ref<LongPressButton> m_CollectRewardBtn;
    /// Only the player's own row has one.
    Ref<Button> m_GetRewardButton;
};

}  // namespace Tallowin::Game
