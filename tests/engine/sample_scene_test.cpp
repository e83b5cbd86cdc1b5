/*
 * Builds a sample scene from its template and plays it by touch and keyboard. Rows and the
 * button's listener come first, then taps, a drag and typing. The checks follow a last
 * three-second run, so that what was set moving has had time to settle.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/render/rendering.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/screen_space.h"
#include "platform/files/file.h"
#include "support/engine/engine_test.h"
#include "support/paths.h"

namespace Engine {
namespace {

using SampleSceneTest = Testing::EngineTest;

/// The whole engine at once, from a template. It leaves its picture in the build folder, to be looked at.
TEST_F(SampleSceneTest, TouchesDropBallsIntoABoxAndScrollAList) {
    Node& scene =
        Build(Platform::ReadFile(Testing::SourceFolder() / "tests/engine/sample_scene.template.json").value());
    Node &balls = *scene.Find("Balls"), &ui = *scene.Find("UI/Canvas"), &rows = *ui.Find("List/Rows");
    while (rows.childCount() < 12) {
        Text& label = *rows.child(0).Instantiate(&rows).GetComponentInChildren<Text>();
        // The clone is already counted here, so the number is the row's place: with one row to
        // begin with, the first clone says 2.
        label.SetText(fmt::format("Missão {}: assistir <color=#e8307f>{} vídeos</color>", rows.childCount(), 3));
    }
    ui.Find("Drop")->GetComponent<Button>()->onClick.Add([&] {
        Node& ball = scene.Find("Ball")->Instantiate(&balls);
        // The count includes this ball, so the first three start at x 0, 0.3 and -0.3 instead of
        // on one spot.
        ball.SetPosition({0.3f * static_cast<float>(balls.childCount() % 3 - 1), 3});
        ball.SetActive(true);
    });

    for (int tap = 0; tap < 8; ++tap) {
        Tap(*ui.Find("Drop"));
        RunSeconds(0.5);
    }
    const Vec2 list = ScreenCenter(*ui.Find("List"));
    Drag(list, list + Vec2{0, 180});
    Tap(*ui.Find("Name"));
    Type("João Conceição");
    RunSeconds(3);

    ASSERT_EQ(balls.childCount(), 8);
    for (const auto& ball : balls.children()) {
        // The box ends at y 2.5, below the drop height of 3, so a ball left hanging fails.
        EXPECT_TRUE((Rect{-2, 0, 4, 2.5f}.Contains(ball->position().xy())));
    }
    EXPECT_NEAR(rows.anchoredPosition().y, 165, 1);
    EXPECT_TRUE(std::ranges::none_of(ui.GetComponentsInChildren<Text>(), &Text::overflows));
    Shot(Testing::BuildFolder() / "sample_scene.png");
    EXPECT_LE(Rendering::drawCalls(), 6);
}

}  // namespace
}  // namespace Engine
