/*
 * Checks how window sizes map to a screen 720 units wide whose height grows from 1280, and how
 * cameras convert between world and screen points through that mapping. A separate test fills a
 * Skyline page and looks for overlaps.
 */
#include "engine/render/screen.h"

#include "engine/render/atlas/skyline.h"
#include "engine/render/camera.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;

using ScreenTest = EngineTest;

// Compares x and y only; the depth of a converted point is ignored.
void ExpectNear(Vec3 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f);
    EXPECT_NEAR(actual.y, expected.y, 0.02f);
}

TEST_F(ScreenTest, GrowsTallerButNeverWider) {
    const struct {
        PixelSize window;
        float height;
        PixelRect viewport;
    } cases[] = {
        {{405, 720}, 1280, {0, 0, 405, 720}},
        {{1080, 2340}, 1560, {0, 0, 1080, 2340}},
        {{1920, 1080}, 1280, {656, 0, 608, 1080}},
    };
    int resizes = 0;
    Screen::onResized().Add([&] { ++resizes; });
    // The height is 720 * 2340 / 1080 = 1560 for the tall window. The wide one stays at 1280, so
    // its viewport is 1080 * 720 / 1280 = 607.5, rounded to 608, and starts at (1920 - 608) / 2 =
    // 656.
    for (const auto& [window, height, viewport] : cases) {
        Screen::SetWindowSize(window.width, window.height);
        EXPECT_EQ(Screen::height(), height);
        EXPECT_EQ(Screen::viewport(), viewport);
        ExpectNear(Screen::FromWindow(Vec2(viewport.x, 0)), {0, height});
        ExpectNear(Screen::FromWindow(Vec2(viewport.x + viewport.width, window.height)), {720, 0});
    }
    // The heights run 1280, 1560, 1280, so three window sizes bring two resizes: a change of scale
    // alone is not one.
    EXPECT_EQ(resizes, 2);

    // A window with no area to draw in, as a minimised one may report, leaves the screen as it was.
    Screen::SetWindowSize(1080, 2340);
    for (const PixelSize none : {PixelSize{1080, 0}, PixelSize{0, 2340}, PixelSize{1080, -1}}) {
        Screen::SetWindowSize(none.width, none.height);
        EXPECT_EQ(Screen::height(), 1560);
        EXPECT_EQ(Screen::viewport(), (PixelRect{0, 0, 1080, 2340}));
    }
    EXPECT_EQ(resizes, 3);
}

TEST_F(ScreenTest, CamerasConvertBetweenWorldAndScreen) {
    Camera& arena = *Build(R"({"tag": "MainCamera", "scale": 3, "components": {"Camera": {}}})").GetComponent<Camera>();
    Camera& ui = *Build(R"({"position": [1000, 1000], "components": {"Camera": {"pixelsPerUnit": 100}}})")
                      .GetComponent<Camera>();
    EXPECT_EQ(Camera::main(), &arena);
    // One unit is 128 pixels here: 360 + 128 = 488 and 640 + 5 * 128 = 1280. The node's scale of 3
    // has no part in it.
    ExpectNear(arena.WorldToScreenPoint({1, 5}), {488, 1280});
    ExpectNear(ui.ScreenToWorldPoint({0, 0}), {996.4f, 993.6f});

    // Turning the camera a quarter left makes the world's up point right on the screen.
    arena.node().SetLocalRotation(90);
    ExpectNear(arena.WorldToScreenPoint({0, 1}), {488, 640});
    Screen::SetWindowSize(360, 780);
    // The screen is now 720 * 780 / 360 = 1560 high, so its centre moves up to 780, and one unit
    // adds 100.
    ExpectNear(ui.WorldToScreenPoint({1001, 1001}), {460, 880});

    arena.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(SkylineTest, FillsMostOfThePageWithoutOverlap) {
    constexpr int kSide = 256;
    Skyline page({kSide, kSide});
    EXPECT_FALSE(page.Allocate(kSide + 1, 1));
    EXPECT_FALSE(page.Allocate(1, kSide + 1));

    std::vector<bool> taken(kSide * kSide);
    for (int i = 0; i < 400; ++i) {
        // Sides run from 3 to 33 and 3 to 31. The requests add up to more than the page, so some
        // fail, and later smaller ones may still fit.
        const std::optional<PixelRect> place = page.Allocate(3 + i * 7 % 31, 3 + i * 11 % 29);
        if (!place) continue;
        ASSERT_LE(place->x + place->width, kSide);
        ASSERT_LE(place->y + place->height, kSide);
        for (int n = 0; n < place->width * place->height; ++n) {
            // For std::vector<bool>, `auto` gives a proxy to the bit, so the assignment below
            // marks the page itself.
            auto pixel = taken[(place->y + n / place->width) * kSide + place->x + n % place->width];
            ASSERT_FALSE(pixel);
            pixel = true;
        }
    }
    EXPECT_GT(std::ranges::count(taken, true), kSide * kSide * 3 / 4);
}

}  // namespace
}  // namespace Testing
