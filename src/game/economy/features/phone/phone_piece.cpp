/*
 * Draws one cover from the save record: its number and cover while the piece is missing, neither
 * once it is drawn. `Init` sets the index that `Refresh` looks up, so it comes before `ShowDrawn`.
 */
#include "game/economy/features/phone/phone_piece.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"

namespace Tallowin::Game {
namespace {

/// The rounded cover is drawn for the bottom-left corner, and mirrored into the others.
struct Corner {
    int place;
    Vec3 angles;
};

// With three columns, places 0, 2, 15 and 17 are the corners of six rows.
constexpr Corner kCorners[] = {{0, {180, 0, 0}}, {2, {180, 180, 0}}, {15, {0, 0, 0}}, {17, {0, 180, 0}}};

}  // namespace

void PhonePiece::Init(int index) {
    m_Index = index;
    // The remainder gives the place on either side: piece 20 is place 2, a top-right corner.
    const Corner* corner = std::ranges::find(kCorners, index % kPerSide, &Corner::place);
    const bool isCorner = corner != std::end(kCorners);
    SpriteHandler::S()->SetImageSprite(*m_Cover, "PhoneSpritePhoneSprite", isCorner ? "Phone_0" : "Phone_1");
    m_Cover->node().SetLocalEulerAngles(isCorner ? corner->angles : Vec3{});
    Refresh();
}

void PhonePiece::ShowDrawn() {
    Refresh();
    // Switching off first restarts an effect left active by an earlier draw.
    m_Effect->SetActive(false);
    m_Effect->SetActive(true);
}

void PhonePiece::Bind(Fields& fields) {
    fields("m_Cover", m_Cover)("m_Label", m_Label)("m_Effect", m_Effect);
}

void PhonePiece::Refresh() {
    const bool isRevealed = PlayerInfoMgr::data()->GetProgressPhone(m_Index) > 0;
    m_Label->SetText(isRevealed ? "" : std::to_string(m_Index + 1));
    m_Cover->node().SetActive(!isRevealed);
}

}  // namespace Tallowin::Game
