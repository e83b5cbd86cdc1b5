#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/boot_and_arena/save/saved_record.h"

namespace Tallowin::Game {

enum class PrizeCupState { None, NotMatch, Ranking, WaitRewarded };

/// How strong a virtual entrant is.
enum class UserLevel { Top, Middle, Junior, Trash };

/// One entrant of the prize cup: the player, or a virtual one whose cups grow by chance.
class PrizeCupData final : public SavedRecord {
public:
    /// Above every virtual entrant's, so the player loses a tie.
    static constexpr int kPlayerId = 999;

    bool isPlayer() const { return ID == kPlayerId; }

    void AddCupCount(int count) { Store(prizeCupCount, prizeCupCount + count); }
    /// Gives a virtual entrant one chance to gain a cup.
    void AddScoreVal();
    void SetMaxVal(int max) { Store(maxCupCount, max); }
    void SetInitCupCount(int count) { Store(prizeCupCount, initVal = count); }
    /// Makes up a name.
    void SetUserName();
    void SetID(int id) { Store(ID, id); }
    void Reset() { prizeCupCount = 0; }

    void MapJson(Platform::JsonFields& fields);

    int ID = 0;
    std::string userName;
    int prizeCupCount = 0;
    /// A virtual entrant's cups at the start, those gained since, and the most that it can gain.
    int initVal = 0;
    int currentAddVal = 0;
    int maxCupCount = 0;
};

using PrizeCupEntrants = std::vector<std::shared_ptr<PrizeCupData>>;

}  // namespace Tallowin::Game
