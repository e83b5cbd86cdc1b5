/*
 * Checks the split-count arithmetic and the portrait files by what they leave behind. The count
 * tests feed amounts through the adder and read them back as short text and as stored preferences,
 * while the portrait tests write real image files and reload them. Within a test each step builds
 * on the state left by the one before, so the order of calls matters.
 */
#include <climits>

#include "engine/render/atlas/sprite.h"
#include "engine/render/texture.h"
#include "game/economy/util/measure_unit_helper.h"
#include "game/economy/util/portrait_saver.h"
#include "platform/files/file.h"
#include "platform/preferences.h"
#include "support/engine/engine_test.h"

namespace Tallowin::Game {
namespace {

using Count = MeasureUnitHelper;
using MeasureUnitTest = Testing::PlatformTest;
using PortraitSaverTest = Testing::EngineTest;

TEST_F(MeasureUnitTest, CarriesAndBorrowsInFull) {
    // Taking from an empty total is refused, and the refusal writes no preference at all.
    EXPECT_FALSE(Count::AddCount(0, 0, 0, -1));
    EXPECT_FALSE(Platform::Preferences::HasKey("normal_count_key"));

    const struct {
        int billions, millions, thousands, units;
        bool succeeds;
        const char* total;
    } steps[] = {
        {0, 0, 0, 2500, true, "2.5K"},   {0, 0, 0, -2458, true, "42"},      {0, 0, -1, 0, false, "42"},
        {0, 2500, 0, -42, true, "2.5B"}, {INT_MAX, 0, 0, 0, false, "2.5B"}, {-1, -1498, -750, 0, true, "1.25M"},
    };
    // Each row works on the total left by the row above. A refused row leaves it as it was, so
    // "42" and "2.5B" appear twice. The last row takes 1B, 1498M and 750K from 2.5B, which leaves
    // 1,250,000.
    for (const auto& step : steps) {
        EXPECT_EQ(Count::AddCount(step.billions, step.millions, step.thousands, step.units), step.succeeds);
        EXPECT_EQ(Count::GetTotalCount(), step.total);
    }
    // The four parts, each under its own key.
    EXPECT_EQ(Platform::Preferences::GetInt("Bill_count_key", -1), 0);
    // 1.25M is kept as 1 million and 250 thousands. The default of -1 on the other two keys tells
    // a stored zero from a missing key.
    EXPECT_EQ(Platform::Preferences::GetInt("mill_count_key"), 1);
    EXPECT_EQ(Platform::Preferences::GetInt("thousand_count_key"), 250);
    EXPECT_EQ(Platform::Preferences::GetInt("normal_count_key", -1), 0);
}

TEST_F(MeasureUnitTest, ComparesWholeAmounts) {
    Count::AddCount(1, 0, 0, 0);
    // The total is one billion, so its thousands and units are zero. 5,001 must still fit, which a
    // part-by-part comparison would deny. An equal amount fits too, and one unit more does not.
    EXPECT_TRUE(Count::CompareToTotal(0, 0, 5, 1));
    EXPECT_TRUE(Count::CompareToTotal(0, 1000, 0, 0));
    EXPECT_FALSE(Count::CompareToTotal(0, 1000, 0, 1));
}

TEST_F(PortraitSaverTest, SavesLoadsAndDeletes) {
    Bitmap pixels(3, 2);
    // The marked pixel sits in a corner of an uneven bitmap, so a flipped or swapped axis would
    // show.
    pixels.Set(2, 1, {10, 20, 30, 255});
    ASSERT_TRUE(PortraitSaver::SaveSprite(Sprite(std::make_shared<Texture>(pixels)), "me"));
    // "me" and "me.png" name the same portrait, and an extension in capitals, as in "Shot.PNG"
    // below, is kept without a second one.
    const auto loaded = PortraitSaver::LoadTexture2Sprite("me.png");
    EXPECT_EQ(loaded->texture()->ReadPixels().At(2, 1), pixels.At(2, 1));
    EXPECT_EQ(loaded->pivot(), Vec2{});
    PortraitSaver::Delete("me");
    EXPECT_EQ(PortraitSaver::LoadTexture2Sprite("me"), nullptr);

    ASSERT_TRUE(PortraitSaver::Save(RenderTexture(4, 4), "Shot.PNG"));
    EXPECT_TRUE(Platform::IsFile(Platform::DataFolder::path() / "portrait/Shot.PNG"));
}

TEST_F(PortraitSaverTest, ANameCannotLeaveTheFolder) {
    const auto outside = Platform::DataFolder::path() / "kept.png";
    Platform::ReplaceFile(outside, "kept");
    for (const std::string& name : {std::string("../kept"), outside.string()}) {
        // One error for each of the three calls that follow: save, read and delete.
        for (int call = 0; call < 3; ++call) ExpectError("no name for a portrait");
        EXPECT_FALSE(PortraitSaver::Save(RenderTexture(1, 1), name));
        EXPECT_FALSE(PortraitSaver::GetImageByte(name));
        PortraitSaver::Delete(name);
    }
    // The unchanged content shows that neither the saves nor the deletes reached the file.
    EXPECT_EQ(Platform::ReadFile(outside), "kept");
}

}  // namespace
}  // namespace Tallowin::Game
