#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "support/game/arena_saves.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

class SavedBallsTest : public Testing::GameTest {};

// A saved position that is not three numbers skips its ball, whichever of the three cannot be read, and the game
// goes on with the rest.
TEST_F(SavedBallsTest, APositionWithAnyOfItsNumbersUnreadableSkipsOnlyItsBall) {
    ExpectWarning("Skipped a saved ball");
    Boot(R"({"lstBall": [{"level": 2, "posVec": "x,-2,0"}, {"level": 3, "posVec": "0,x,0"},
                         {"level": 4, "posVec": "0,-2,x"}, {"level": 5, "posVec": "1,-3,0"}]})",
         ArenaSaves::kOrganic);
    std::vector<int> levels;
    for (const BallBase* ball : BallMgr::S()->ballsInScene()) levels.push_back(ball->level());
    EXPECT_EQ(levels, std::vector{5});
    EXPECT_EQ(m_Log.Count("Skipped a saved ball"), 3);
}

}  // namespace
}  // namespace Tallowin::Game
