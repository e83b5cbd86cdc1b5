#include "game/define.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

struct DayMark {
    const char* name;
    /// The day that the last start counted, as the preferences keep it; empty for none.
    const char* startDate;
    int hasRate;
};

class DailyParamsTest : public Testing::GameTest, public testing::WithParamInterface<DayMark> {};

TEST_P(DailyParamsTest, TheRatingMarkIsClearedByTheFirstStartOfADay) {
    Platform::Preferences::SetInt("HasRate", 1);
    if (*GetParam().startDate) Platform::Preferences::SetString(Define::SIGN_DAY_KEY, GetParam().startDate);
    Boot();
    EXPECT_EQ(Platform::Preferences::GetInt("HasRate"), GetParam().hasRate);
}

INSTANTIATE_TEST_SUITE_P(, DailyParamsTest,
                         testing::Values(DayMark{"FirstStart", "", 0}, DayMark{"NextDay", "02/28/2026", 0},
                                         DayMark{"SameDay", "03/01/2026", 1}),
                         [](const auto& info) { return info.param.name; });

struct Balance {
    bool isEnglish;
    const char* shown;
};

class BalanceTest : public Testing::GameTest, public testing::WithParamInterface<Balance> {
protected:
    BalanceTest() { m_Options.isEnglish = GetParam().isEnglish; }
};

TEST_P(BalanceTest, TheHudShowsTwoDecimalsAfterTheSeparatorOfTheLanguage) {
    Boot(R"({"PaypalCount": "12.5"})");
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_PaypalTex"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, BalanceTest, testing::Values(Balance{true, "12.50"}, Balance{false, "12,50"}),
                         [](const auto& info) { return info.param.isEnglish ? "English" : "Portuguese"; });

}  // namespace
}  // namespace Tallowin::Game
