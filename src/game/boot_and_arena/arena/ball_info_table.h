#pragma once

#include <array>
#include <string>

#include "game/prelude.h"
#include "resources/tables/table.h"

namespace Tallowin::Game {

/// One level of ball. Level L shows the number 2^L, and the number of rows is the highest level there is.
struct TDBallInfo {
    int id = 0;
    /// The score for making a ball of this level.
    int scoreCount = 0;
    /// While this is the highest level reached, new balls have a level from 1 to this.
    int loadMaxNum = 0;
    std::string colliderOffset;
    float radius = 0;
    float mass = 0;
    int sizeRate = 0;
    /// While this is the highest level reached, the score between two offers of flip cards.
    int cardsBase = 0;

    /// Zero, with an error in the log, unless the column holds two numbers.
    std::array<float, 2> GetColliderOffset() const;
    float GetOffsetX() const { return GetColliderOffset()[0]; }
    float GetOffsetY() const { return GetColliderOffset()[1]; }

    static constexpr TableTraits kTable{"ballInfo"};
    static constexpr Column<TDBallInfo> kColumns[] = {
        {"Id", &TDBallInfo::id},
        {"ScoreCount", &TDBallInfo::scoreCount},
        {"LoadMaxNum", &TDBallInfo::loadMaxNum},
        {"ColliderOffset", &TDBallInfo::colliderOffset},
        {"Radius", &TDBallInfo::radius},
        {"Mass", &TDBallInfo::mass},
        {"SizeRate", &TDBallInfo::sizeRate},
        {"CardsBase", &TDBallInfo::cardsBase},
    };
};

using TDBallInfoTable = Table<TDBallInfo>;

}  // namespace Tallowin::Game
