/*
 * Checks that a monkey run throws once a stock in the game data is out of range. A case boots the
 * game, lets one run pass, changes a single stock in memory and expects the next run's error to
 * name that stock with its value.
 */
#include <functional>
#include <stdexcept>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

/// A stock that goes out of range during play, which a save cannot bring: the load sets such a stock back.
struct BrokenStock {
    const char* name;
    std::function<void(GameData&)> breaks;
    const char* error;
};

class MonkeyTest : public Testing::GameTest, public testing::WithParamInterface<BrokenStock> {};

TEST_P(MonkeyTest, StopsAndNamesTheStockThatIsOutOfRange) {
    Boot();
    // Must pass before the stock is changed, or the throw below could have another cause.
    EXPECT_NO_THROW(Do("monkey 1 1"));
    GetParam().breaks(*PlayerInfoMgr::data());
    EXPECT_THAT([this] { Do("monkey 1 1"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(GetParam().error)));
}

// The error gives the stock's value as a number, so the balance kept as the text "-0.50" is
// reported as -0.5.
INSTANTIATE_TEST_SUITE_P(
    , MonkeyTest,
    testing::Values(
        BrokenStock{"Balance", [](GameData& data) { data.PaypalCount = "-0.50"; }, "PaypalCount is -0.5"},
        BrokenStock{"Diamonds", [](GameData& data) { data.DiamondCount = -1; }, "DiamondCount is -1"},
        BrokenStock{"Score", [](GameData& data) { data.ScoreCount = -2; }, "ScoreCount is -2"},
        BrokenStock{"UniversalBalls", [](GameData& data) { data.UseAnyBallCount = -1; }, "UseAnyBallCount is -1"},
        BrokenStock{"Magnets", [](GameData& data) { data.UseSuckBallCount = -1; }, "UseSuckBallCount is -1"},
        BrokenStock{"Boxes", [](GameData& data) { data.TreasureBoxCount = -1; }, "TreasureBoxCount is -1"},
        BrokenStock{"Spins", [](GameData& data) { data.UseTurnCount = -1; }, "UseTurnCount is -1"},
        BrokenStock{"OrderAmount", [](GameData& data) { data.OrderAmount = -1000; }, "OrderAmount is -1000"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
