#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "support/engine/canvas_test.h"
#include "support/engine/pictures.h"

namespace Engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class UIDrawingTest : public Testing::CanvasTest {
protected:
    Pixel At(float x, float y) { return PixelAt(kCenter + Vec2{x, y}); }
};

TEST_F(UIDrawingTest, SpritesSortAmongCanvasesAndMasksAndGroupsReachIntoNestedOnes) {
    AddAsset("red.sprite", Testing::SpriteFile({.width = 100, .height = 100}, Testing::Filled(4, 4, kRed)));
    Add(R"({"size": [300, 300], "components": {"Mask": {}}, "children": [
        {"name": "High", "size": [40, 600],
         "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 20}, "Image": {"color": "#0000ff"}}},
        {"name": "Sprite", "components": {"SpriteRenderer": {"sprite": "red", "pixelsPerUnit": 1, "sortingOrder": 10}}},
        {"name": "Low", "size": [200, 200], "components": {"Image": {}}},
        {"name": "Faded", "position": [130, 0], "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
            {"name": "Inner", "size": [20, 20], "components": {"Canvas": {"overrideSorting": true}, "Image": {}}}]}]})");
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(35, 0), kRed);
    EXPECT_EQ(At(80, 0), kWhite);
    EXPECT_EQ(At(0, 200), kBlack);
    EXPECT_NEAR(At(130, 0).r, 128, 1);
}

TEST_F(UIDrawingTest, AFilledImageShowsItsShareFromItsOrigin) {
    Image& image = Add<Image>(R"({"size": [200, 200], "components": {"Image": {"fillAmount": 0.3}}})");
    const std::tuple<Image::Fill, Vec2, Vec2> cases[] = {
        {Image::Fill::Left, {-45, 0}, {-35, 0}},     {Image::Fill::Right, {45, 0}, {35, 0}},
        {Image::Fill::Bottom, {0, -45}, {0, -35}},   {Image::Fill::Top, {0, 45}, {0, 35}},
        {Image::Fill::Radial, {90, -20}, {90, -40}},
    };
    for (const auto& [fill, inside, outside] : cases) {
        image.SetFill(fill);
        EXPECT_EQ(At(inside.x, inside.y), kWhite) << static_cast<int>(fill);
        EXPECT_EQ(At(outside.x, outside.y), kBlack) << static_cast<int>(fill);
    }
}

TEST_F(UIDrawingTest, AButtonSinksUnderTheFingerAndDullsWhenDisabled) {
    Button& button = Add<Button>(R"({"size": [200, 200], "components": {"Image": {}, "Button": {}}})");
    Input::PostPointerDown(kCenter);
    RunInput();
    EXPECT_EQ(At(97, 0), kBlack);
    Input::PostPointerUp(kCenter);
    RunSeconds(0.5);
    EXPECT_EQ(At(97, 0), kWhite);
    button.SetInteractable(false);
    EXPECT_LT(At(0, 0).r, 200);
}

}  // namespace
}  // namespace Engine
