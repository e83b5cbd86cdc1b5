/*
 * Checks the display arithmetic, the size class, vibration, the device id, attribution and the
 * clipboard against a device whose density and backend the tests set. Expected values follow from
 * a 720 pixel short side and the density in force. The size class is kept once worked out, so the
 * order of questions within one process matters.
 */
#include "core/device/clip_board.h"
#include "core/device/device_extensions.h"
#include "core/device/device_id.h"
#include "core/device/display_metrics_util.h"
#include "platform/preferences.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

using namespace DisplayMetricsUtil;
using DeviceTest = Testing::PlatformTest;
namespace Device = Platform::Device;

TEST_F(DeviceTest, MetricsFollowTheDensity) {
    const std::pair<float, ResolutionType> cases[] = {{0, ResolutionType::mdpi},
                                                      {120, ResolutionType::ldpi},
                                                      {240, ResolutionType::hdpi},
                                                      {320, ResolutionType::xhdpi}};
    for (const auto& [dpi, type] : cases) {
        Device::SetDpi(dpi);
        EXPECT_EQ(GetResolutionType(), type) << dpi;
    }
    // 320 * 160 / 320 is exactly 160 and comes out as 159: a whole result is given one lower,
    // while a fraction is cut off. The other direction is exact.
    EXPECT_EQ(PixelToDp(320), 159);
    EXPECT_EQ(DpToPixel(160), 320);
    // Kept to one decimal: 720 / 320 = 2.25 gives 2.2, and the long side of 4 inches, 10.16 cm,
    // gives 10.2.
    EXPECT_FLOAT_EQ(GetShortSideInInch(), 2.2f);
    EXPECT_FLOAT_EQ(GetLongSideInCentimeters(), 10.2f);

    EXPECT_EQ(GetScreenSize_DEBUG(), ScreenSize::smartphoneSmall);
    EXPECT_TRUE(IsScreenSizeSmartphone());
    Device::SetDpi(100);
    // At 100 dpi the short side would be about 1150 dp, far beyond a phone, but the class found
    // above is kept.
    EXPECT_TRUE(IsScreenSizeSmartphone());
}

TEST_F(DeviceTest, TheSizeClassGoesByTheShortSideInDpAndIsKept) {
    // The screen is 720 pixels wide, so the density alone moves its short side across the classes.
    const std::tuple<float, int, ScreenSize> cases[] = {
        {480, 239, ScreenSize::smartphoneSmall}, {384, 299, ScreenSize::smartphoneSmall},
        {383, 300, ScreenSize::smartphone},      {230.4f, 499, ScreenSize::smartphone},
        {230, 500, ScreenSize::smartphone},      {229.5f, 501, ScreenSize::tablet},
    };
    // The rows sit on both sides of each border: 299 and 300, then 500 and 501. 720 * 160 / 384 is
    // exactly 300 and counts as 299, while 383 dpi gives 300.8 and counts as 300.
    for (const auto& [dpi, dp, size] : cases) {
        Device::SetDpi(dpi);
        // This process asks only for the dp value. The child reports the class through its exit
        // code, or -1 if the class changed when the density became 160, where the short side would
        // count as 719 dp.
        EXPECT_EQ(GetShortSideInDP(), dp) << dpi;
        // The class is worked out once per process, so each is asked for in a process of its own.
        EXPECT_EXIT(
            {
                const ScreenSize first = GetScreenSize();
                Device::SetDpi(160);
                std::_Exit(GetScreenSize() == first ? static_cast<int>(first) : -1);
            },
            testing::ExitedWithCode(static_cast<int>(size)), "")
            << dpi;
    }
}

TEST_F(DeviceTest, BuzzingObeysItsSwitch) {
    std::vector<std::int64_t> buzzes;
    Device::SetBackend({.vibrate = [&](std::int64_t milliseconds) { buzzes.push_back(milliseconds); }});
    // Without a stored BuzzState the buzz goes through; a stored 0 holds back the next one.
    CustomExtensions::DoBuzz(30);
    Platform::Preferences::SetInt("BuzzState", 0);
    CustomExtensions::DoBuzz(40);
    EXPECT_THAT(buzzes, testing::ElementsAre(30));
}

TEST_F(DeviceTest, IdentityAttributionAndClipboard) {
    EXPECT_THAT(DeviceID::Get(), testing::MatchesRegex("android_[0-9a-f]{32}"));

    // A missing value counts as organic, and blanks around a stored one must not hide it.
    EXPECT_FALSE(CustomExtensions::IsAfNonOrganic());
    Platform::Preferences::SetString("AppsFlyerAttr", "organic");
    EXPECT_FALSE(CustomExtensions::IsAfNonOrganic());
    Platform::Preferences::SetString("AppsFlyerAttr", " Non-Organic ");
    EXPECT_TRUE(CustomExtensions::IsAfNonOrganic());

    EditorClipBoard().SetText("code");
    // Read through a second EditorClipBoard(), so the text has to be kept outside the one that set
    // it.
    EXPECT_EQ(EditorClipBoard().GetText(), "code");
}

}  // namespace
}  // namespace Dorvi
