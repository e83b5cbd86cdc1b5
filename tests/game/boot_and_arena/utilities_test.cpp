/*
 * Checks the game's small helpers against worked values: shortened numbers, growth formulas,
 * random picks, sprite texts, fractions, colours and the stocks of GamingData. The tests are
 * independent of one another, and bad input is covered beside good: it may throw, log an error or
 * give an empty or zero result, depending on the helper.
 */
#include <algorithm>
#include <set>

#include "core/events/event_system.h"
#include "game/boot_and_arena/spare/gaming_data.h"
#include "game/boot_and_arena/util/big_int_to_short_helper.h"
#include "game/boot_and_arena/util/color_gradient_helper.h"
#include "game/boot_and_arena/util/custom_random_helper.h"
#include "game/boot_and_arena/util/formula_caculator.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/boot_and_arena/util/util_tools.h"
#include "support/resources/resources_test.h"

namespace Tallowin::Game {
namespace {

using GameUtilitiesTest = Testing::ResourcesTest;

TEST_F(GameUtilitiesTest, BigNumbersAreShortened) {
    using enum BigIntToShortHelper::ShortType;
    // A number is shortened only above 10000. The decimals are cut, not rounded: 25090000 is 25.09
    // million and shows as 25.0, where rounding would give 25.1. The separator stands before the
    // longer units but not before K.
    const struct {
        std::string number;
        BigIntToShortHelper::ShortType type;
        std::string_view text;
    } cases[] = {
        {"10000", ShortLine, "10000"},
        {"10001", ShortLine, "10.0K"},
        {"1000000", ShortLine, "1000.0K"},
        {"25090000", LongLine, "25.0-Million"},
        {"1500000000000000", ShortLine, "1.5-Q"},
        {"2" + std::string(33, '0'), ShortLine, "2000.0-G"},
    };
    for (const auto& [number, type, text] : cases) {
        EXPECT_EQ(BigIntToShortHelper::BigToShortString(BigInteger(number), "-", type), text);
    }
    EXPECT_FLOAT_EQ(BigIntToShortHelper::BigToShortFloat(12345), 12.3f);
}

TEST_F(GameUtilitiesTest, FormulasGrow) {
    // Type 1 gives 5 + 7 * 3 = 26. Type 7 at level 4 equals type 2 at level 3. Type 2 with an
    // argument too few gives 0, and so does type 5. The last value is 2 to the power of 70, which
    // no 64-bit integer holds.
    const struct {
        int type, lvl;
        std::vector<BigInteger> args;
        std::string_view value;
    } cases[] = {
        {1, 3, {5, 7}, "26"},   {2, 3, {1, 10, 100}, "331"}, {3, 2, {2, 3, 4}, "62"},
        {4, 2, {1, 10}, "811"}, {7, 1, {1, 10, 100}, "1"},   {7, 4, {1, 10, 100}, "331"},
        {2, 3, {1, 10}, "0"},   {5, 3, {1, 2, 3}, "0"},      {3, 1, {1, 70, 0}, "1180591620717411303424"},
    };
    for (const auto& [type, lvl, args, value] : cases) {
        EXPECT_EQ(FormulaCaculator::CalcFormulaVal(type, lvl, args).ToString(), value) << "type " << type;
    }
}

TEST_F(GameUtilitiesTest, RandomPicksNeverRepeatOrHang) {
    // The upper bound is left out, so three picks from 4 to 7 must be 4, 5 and 6 in some order.
    EXPECT_TRUE(std::ranges::is_permutation(UtilTools::GetRandomArray(3, 4, 7), std::vector{4, 5, 6}));
    // Four different numbers cannot come from three, so the call throws instead of drawing on
    // without end.
    EXPECT_THROW(UtilTools::GetRandomArray(4, 4, 7), std::invalid_argument);
    const std::vector list{1, 2, 2, 3};
    EXPECT_TRUE(std::ranges::is_permutation(UtilTools::GetDisturbArray(list), list));
    ExpectError("tempLst.Count = 4  sum = 5");
    EXPECT_FALSE(UtilTools::GetRandomArray(list, 5));

    std::set<int> seen;
    // Here the upper bound is included. 200 draws leave next to no chance of missing one of the
    // three values.
    for (int i = 0; i < 200; ++i) seen.insert(CustomRandomHelper::Range(10, 20, 5));
    EXPECT_EQ(seen, (std::set{10, 15, 20}));
}

TEST_F(GameUtilitiesTest, NumbersBecomeSpritesFractionsAndColours) {
    EXPECT_EQ(GameExtensions::GetTmpSprite01Sum(-3), "<sprite=0>");
    EXPECT_EQ(GameExtensions::GetTmpSprite01Sum(105), "<sprite=1><sprite=0><sprite=5>");
    // The decimal point is sprite 10 and the currency sign sprite 11, after the ten digits.
    EXPECT_EQ(UtilTools::GetTmpSpriteSister("2.5元"), "<sprite=2><sprite=10><sprite=5><sprite=11>");
    EXPECT_THROW(UtilTools::GetTmpSpriteSister("2x"), std::invalid_argument);
    // Rests on the test clock standing at March 1st, so that yesterday lies in the month before.
    EXPECT_EQ(UtilTools::GetYesterdayMonthStrDay(), "February 28th");

    using Fraction = std::array<std::string, 2>;
    EXPECT_EQ(GameExtensions::dicimalToFraction(-0.75f), (Fraction{"-3", "4"}));
    EXPECT_EQ(GameExtensions::dicimalToFraction(3), (Fraction{"3", "1"}));
    // 2e-8 is 2 / 100000000, reduced to 1 / 50000000.
    EXPECT_EQ(GameExtensions::dicimalToFraction(2e-8f), (Fraction{"1", "50000000"}));
    EXPECT_NEAR(GameExtensions::AngleSigned({0, 1}, {1, 0}, {0, 0, 1}), -90, 1e-3);

    const Color colors[] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}};
    // Three colours stand at 0, 0.5 and 1, so 0.75 is halfway between the last two: green rises to
    // 0.5 and alpha falls to 0.5.
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, 0.75f), (Color{1, 0.5f, 0, 0.5f}));
    // At 1 there is no further colour to blend with, and the last one is returned as it is.
    EXPECT_EQ(ColorGradientHelper::CalcualteColor(colors, 1), colors[2]);
}

TEST_F(GameUtilitiesTest, ExperienceOpensChaptersAndStocksStayPositive) {
    GamingData data;
    data.InitWithEmptyData();
    int levelUps = 0;
    EventSystem::S()->Register(EventID::OnLevelUp, [&](int, const Args&) { ++levelUps; });
    for (const int amount : {2400, -50, 2700}) data.AddExp(amount);
    EXPECT_EQ((std::vector{data.chapter, data.exp, data.dailyLevelPassCount, levelUps}), (std::vector{3, 100, 2, 2}));

    // The stock is 1. Taking 2 is refused and leaves it whole, so taking 1 still works and brings
    // it to 0.
    EXPECT_FALSE(data.AddAnyBallChance(-2));
    EXPECT_TRUE(data.AddAnyBallChance(-1));
    EXPECT_EQ(data.anyBallChance, 0);
}

}  // namespace
}  // namespace Tallowin::Game
