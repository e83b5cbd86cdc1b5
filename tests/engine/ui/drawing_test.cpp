#include <cstring>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_element.h"
#include "support/engine/canvas_test.h"
#include "support/engine/pictures.h"

namespace Engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class UIDrawingTest : public Testing::CanvasTest {
protected:
    Pixel At(float x, float y) { return PixelAt(kCenter + Vec2{x, y}); }
    /// Whether something white is drawn there, tinted or faded as it may be.
    bool IsLit(Vec2 point) { return At(point.x, point.y).r > 90; }
    void ExpectLit(const std::vector<Vec2>& points, bool isLit) {
        for (const Vec2 point : points) EXPECT_EQ(IsLit(point), isLit) << "at " << point.x << ", " << point.y;
    }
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
    // Nearly whole, the sweep leaves only a sliver before it comes back to the top.
    image.SetFillAmount(0.9f);
    EXPECT_EQ(At(-90, -90), kWhite);
    EXPECT_EQ(At(-90, 45), kWhite);
    EXPECT_EQ(At(-20, 90), kBlack);
}

TEST_F(UIDrawingTest, AButtonSinksUnderTheFingerAndDullsWhenDisabled) {
    Button& button = Add<Button>(R"({"size": [200, 200], "components": {"Image": {}, "Button": {}}})");
    Input::PostPointerDown(kCenter);
    RunInput();
    // It shrinks about its own centre and stays upright.
    ExpectLit({{97, 0}, {-97, 0}, {0, 97}, {0, -97}}, false);
    ExpectLit({{90, 90}, {-90, 90}, {90, -90}, {-90, -90}}, true);
    Input::PostPointerUp(kCenter);
    RunSeconds(0.5);
    EXPECT_EQ(At(97, 0), kWhite);
    button.SetInteractable(false);
    EXPECT_LT(At(0, 0).r, 200);
}

// A twentieth of a second into showing, a springing element is still small about its own centre, and a
// sliding one is still most of its height below its place, or most of its width to the right of it; each upright.
TEST_F(UIDrawingTest, AnElementComesIntoItsPlaceAsItsStyleSays) {
    struct Case {
        std::string_view style;
        std::vector<Vec2> lit, dark;
    };
    const Case cases[] = {
        {"Spring", {{80, 80}, {-80, 80}, {80, -80}, {-80, -80}}, {{95, 0}, {-95, 0}, {0, 95}, {0, -95}}},
        {"SlideUp", {{95, -100}, {-95, -100}, {0, -190}}, {{0, 20}}},
        {"SlideLeft", {{100, 95}, {100, -95}, {190, 0}}, {{-20, 0}}},
    };
    for (const auto& [style, lit, dark] : cases) {
        SCOPED_TRACE(style);
        Node& node = Add(fmt::format(R"({{"size": [200, 200], "components": {{"Image": {{}},
            "UIElement": {{"style": "{}", "startHidden": true}}}}}})",
                                     style));
        RunFrames();
        node.GetComponent<UIElement>()->Show();
        RunFrames(3);
        ExpectLit(lit, true);
        ExpectLit(dark, false);
        RunSeconds(0.3);
        EXPECT_EQ(At(95, 95), kWhite);
        EXPECT_EQ(At(-95, -95), kWhite);
        node.Destroy();
        RunFrames();
    }
}

TEST_F(UIDrawingTest, WhatAClipOrAnElementBringsInIsMadeReadyInTheFrameBeforeItShowsAndDrawsTheSame) {
    AddAsset("Pop.clips.json", R"({"Open": {"tracks": [
        {"node": "Frame", "property": "scale", "keys": [[0, 0.6], [0.3, 1, "OutBack"]]},
        {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.12, 1]]}]}})");
    struct Case {
        std::string_view name, root;
        std::function<void(Node&)> open;
        /// Each case has a picture and text sizes of its own, which the atlas does not hold yet.
        Pixel color;
        int bigText, smallText;
    };
    const Case cases[] = {
        {"clip", R"("CanvasGroup": {}, "Animator": {"clips": "Pop"})",
         [](Node& root) { root.GetComponent<Animator>()->Play("Open"); }, kRed, 40, 23},
        {"element", R"("UIElement": {"style": "Spring", "startHidden": true})",
         [](Node& root) { root.GetComponent<UIElement>()->Show(); }, kBlue, 37, 21},
        // Shown between frames, a fade has come some way in before the next is drawn; that frame holds it hidden.
        {"element shown between frames", R"("UIElement": {"style": "Fade", "startHidden": true})",
         [this](Node& root) {
             root.GetComponent<UIElement>()->Show();
             RunFrames();
         },
         kWhite, 35, 19},
    };
    const auto inkAt = [](const Bitmap& shot, float y) {
        const float scale = static_cast<float>(shot.width()) / Screen::width();
        int ink = 0;
        for (int x = 0; x < shot.width(); ++x) {
            ink += shot.At(x, shot.height() - 1 - static_cast<int>((kCenter.y + y) * scale)).g > 90;
        }
        return ink;
    };
    for (const auto& [name, components, open, color, bigText, smallText] : cases) {
        SCOPED_TRACE(name);
        const std::string sprite = fmt::format("Picture{}", name);
        AddAsset(sprite + ".sprite", Testing::PackedSpriteFile({{}, 64, 64}, Testing::Filled(64, 64, color)));
        // What comes in: a picture and two sizes of text, which are drawn at other sizes while they spring than at
        // rest; the smaller under a mask, whose clip starts a draw call of its own.
        const std::string inside = fmt::format(R"({{"name": "Frame", "size": [300, 300], "children": [
            {{"size": [64, 64], "position": [0, 80], "components": {{"Image": {{"sprite": "{}"}}}}}},
            {{"size": [300, 60], "components": {{"Text": {{"text": "Play 123", "fontSize": {}}}}}}},
            {{"size": [300, 40], "position": [0, -60], "components": {{"Mask": {{}}}}, "children": [
                {{"anchor": "stretch", "margin": 0, "components": {{"Text": {{"text": "money 45", "fontSize": {}}}}}}}]}}]}})",
                                               sprite, bigText, smallText);
        Node& root =
            Add(fmt::format(R"({{"size": [300, 300], "components": {{{}}}, "children": [{}]}})", components, inside));
        RunFrames();
        open(root);
        // It is hidden yet, and made ready; text after it that shows some of the same glyphs now is drawn whole.
        Node& beside = Add(fmt::format(R"({{"size": [300, 60], "position": [0, -200],
                                            "components": {{"Text": {{"text": "Play 123", "fontSize": {}}}}}}})",
                                       bigText));
        const int before = Rendering::picturesPaintedWithFrames();
        const Bitmap hidden = Rendering::Capture();
        EXPECT_GT(inkAt(hidden, -200), 10);
        // Nothing of what was made ready shows, the masked text included.
        for (const float y : {0.f, -60.f}) EXPECT_EQ(inkAt(hidden, y), 0) << y;
        beside.Destroy();
        // That frame drew only the seven glyphs that it showed; the rest is drawn in the background.
        const int painted = Rendering::picturesPaintedWithFrames();
        EXPECT_LE(painted - before, 7);
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            Rendering::Capture();
        }
        EXPECT_EQ(Rendering::picturesPaintedWithFrames(), painted);

        // At rest it is whole, and as it is when shown at once.
        const Bitmap shot = Rendering::Capture();
        EXPECT_EQ(At(0, 80), color);
        for (const float y : {0.f, -60.f}) EXPECT_GT(inkAt(shot, y), 10) << y;
        root.Destroy();
        Node& still = Add(fmt::format(R"({{"size": [300, 300], "children": [{}]}})", inside));
        RunFrames();
        const Bitmap atRest = Rendering::Capture();
        ASSERT_EQ(shot.width(), atRest.width());
        ASSERT_EQ(shot.height(), atRest.height());
        EXPECT_EQ(std::memcmp(shot.data(), atRest.data(), static_cast<size_t>(shot.pitch()) * shot.height()), 0);
        still.Destroy();
        RunFrames();
    }
}

// Hidden, an element of any style is drawn nowhere: neither in its place nor where it would slide in from.
TEST_F(UIDrawingTest, AHiddenElementIsDrawnNowhere) {
    for (const std::string_view style : {"Spring", "SlideUp", "SlideLeft", "Fade"}) {
        SCOPED_TRACE(style);
        Node& node = Add(fmt::format(R"({{"size": [200, 200], "components": {{"Image": {{}},
            "UIElement": {{"style": "{}", "startHidden": true}}}}}})",
                                     style));
        RunFrames();
        ExpectLit({{0, 0}, {0, -190}, {190, 0}, {80, 80}}, false);
        node.Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Engine
