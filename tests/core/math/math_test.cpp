/*
 * Pins the results of the small math helpers with exact numbers, mainly at their edges: digit
 * grouping, Bezier sampling, integer vectors and the mapping of angles to directions.
 */
#include <gmock/gmock.h>

#include "core/math/bezier_utils.h"
#include "core/math/big_int_helper.h"
#include "core/math/math_helper.h"
#include "core/math/vector_int.h"

namespace Dorvi {
namespace {

using Engine::Vec3;

TEST(BigIntHelper, GroupsDigitsButNeverAfterTheSign) {
    // "-100" has three digits, so it gets no comma; counting the sign as a digit would give
    // "-,100". An offset of 0 leaves the text ungrouped, and -1 acts like 1.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"7654321", 3, "7,654,321"}, {"100", 3, "100"},         {"-100", 3, "-100"},   {"-1000", 3, "-1,000"},
        {"12345", 1, "1,2,3,45"},    {"12345", -1, "1,2,3,45"}, {"12345", 0, "12345"},
    };
    for (const auto& [digits, offset, expected] : cases) {
        EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(digits, offset), expected);
    }
}

TEST(BezierUtils, PointsLeaveOutTheStartAndReachTheEnd) {
    // Four points mean t = 1/4, 2/4, 3/4 and 1. At 1/4 the middle point weighs 2 * 1/4 * 3/4 =
    // 3/8, giving (3, 6), and the end adds (1, 0).
    EXPECT_THAT(BezierUtils::Get2OrderPoints({0, 0}, {8, 16}, {16, 0}, 4),
                testing::ElementsAre(Vec3(4, 6), Vec3(8, 8), Vec3(12, 6), Vec3(16, 0)));
    // At t = 1/4 the weights are 27/64, 27/64, 9/64 and 1/64, so control points of length 64 give
    // whole numbers.
    EXPECT_EQ(BezierUtils::Get3OrderPoints({64, 0}, {0, 64}, {0, 0, 64}, {0, 0}, 4).front(), Vec3(27, 27, 9));
}

TEST(VectorInt, DivisionTruncatesAndBadIndexesAreHarmless) {
    EXPECT_EQ((Vector2Int{7, -7} / 2), (Vector2Int{3, -3}));
    // Division by zero yields the zero vector instead of a crash.
    EXPECT_EQ((Vector3Int{7, -7, 1} / 0), Vector3Int::zero);
    Vector3Int v{1, 2, 3};
    v.SetAt(1, 9);
    // Index 3 is out of range: the write is dropped, and reads at -1 and 3 give 0.
    v.SetAt(3, 9);
    EXPECT_THAT((std::array{v[-1], v[0], v[1], v[2], v[3]}), testing::ElementsAre(0, 1, 9, 3, 0));
}

TEST(MathHelper, EachBoundaryAngleBelongsToOneDirection) {
    EXPECT_FLOAT_EQ(MathHelper::AngleFrom2Position({1, 1}, {0, 2}), 135);
    // Bounds at -135, -90 and -45 belong to the range above them, those at 30, 90 and 150 to the
    // range below. Direction 3 spans the wrap at 180 degrees.
    const std::pair<float, int> cases[] = {{-136, 3}, {-135, 8}, {-91, 8}, {-90, 7}, {-46, 7}, {-45, 4},
                                           {30, 4},   {31, 5},   {90, 5},  {91, 6},  {150, 6}, {151, 3}};
    for (const auto& [angle, direction] : cases) EXPECT_EQ(MathHelper::Angle2AnimDir(angle), direction) << angle;
}

}  // namespace
}  // namespace Dorvi
