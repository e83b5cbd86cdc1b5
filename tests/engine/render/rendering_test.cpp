/*
 * Renders small scenes and compares the pixels that come out with worked-out colours and bounds,
 * then tests the atlas, the picture formats and the reading of large pictures. The fixture
 * supplies one camera and a white sprite. A test adds squares or a Painter, whose callback fills a
 * DrawList, and PixelAt or Rendering::Capture then renders the scene. Atlas tests drive an Atlas
 * of their own by hand, with PaintReserved marking where one span of drawing ends. Tests of
 * background reading install a WorkQueue before they make a Sprite, so that it catches the work
 * the sprite posts.
 */
#include "engine/render/rendering.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/atlas/atlas.h"
#include "engine/render/atlas/font.h"
#include "engine/render/atlas/packed_picture.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/pictures.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

/// Stands in for the work thread: keeps what the sprites post until the test runs it, here or on a thread of its own.
class WorkQueue {
public:
    WorkQueue() {
        // The callback holds `this`, so the queue can't be copied, and the destructor has to take
        // the callback out again.
        Sprite::SetWorkThread([this](std::function<void()> work) { m_Posted.push_back(std::move(work)); });
    }
    ~WorkQueue() {
        // Destroying a std::thread that is still joinable ends the program, so a test that leaves
        // between Start and Join has its thread joined here.
        if (m_Thread.joinable()) m_Thread.join();
        Sprite::SetWorkThread({});
    }
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    size_t posted() const { return m_Posted.size(); }
    /// Begins to run what was posted on another thread, which `Join` waits for.
    void Start() {
        // The work moves into the thread's own closure, so a sprite made meanwhile posts to
        // m_Posted without sharing a vector with the thread. A second Start needs a Join before
        // it, because assigning to a joinable std::thread ends the program.
        m_Thread = std::thread([posted = std::move(m_Posted)] {
            for (const auto& work : posted) work();
        });
        // A moved-from vector is valid but its contents are unspecified, so this makes `posted`
        // count from zero again.
        m_Posted.clear();
    }
    // Needs a Start before it, since joining with no thread throws std::system_error.
    void Join() { m_Thread.join(); }

private:
    std::vector<std::function<void()>> m_Posted;
    std::thread m_Thread;
};

// Passes the draw list on to a callback that a test can swap between captures. The callback must
// be set before the first draw, since calling an empty std::function throws, and whatever it
// captures by reference must live as long as the painter may draw.
struct Painter : Renderer {
    void Draw(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

/// A black screen whose world units are its pixels.
class RenderingTest : public EngineTest {
protected:
    RenderingTest() {
        AddAsset("White.sprite", SpriteFile({.width = 128, .height = 128}, Filled(16, 16, kWhite)));
        // At one pixel to a unit, a camera at (360, 640) is centred on a screen of 720 x 1280, so
        // the world's origin falls on the lower left corner and world and screen coordinates
        // agree.
        Build(R"({"position": [360, 640],
                  "components": {"Camera": {"pixelsPerUnit": 1, "layers": [0], "background": "#000"}}})");
    }

    Painter& Paint(std::function<void(DrawList&)> paint) {
        auto& painter = Node::Create("Painter").AddComponent<Painter>();
        painter.paint = std::move(paint);
        return painter;
    }

    // The square reaches 50 units to each side of its centre, so one at {100, 100} covers 50 to
    // 150 on both axes.
    SpriteRenderer& AddSquare(Vec2 centre, Color color, int order = 0) {
        auto& square = Node::Create("Square").AddComponent<SpriteRenderer>();
        square.node().SetPosition(centre);
        square.SetSprite(Assets::Load<Sprite>("White"));
        square.SetSize({100, 100});
        square.SetColor(color);
        square.SetSortingOrder(order);
        return square;
    }

    /// Around all the pixels of one colour, in screen space.
    static Rect BoundsOf(Pixel color) {
        const Bitmap shot = Rendering::Capture();
        Vec2 min{1e6, 1e6}, max;
        // Only the bottom 200 rows and the left 360 columns are searched, so a shape must lie
        // within them to be measured whole. The match is exact, which leaves out pixels blended at
        // an edge.
        for (int y = shot.height() - 200; y < shot.height(); ++y) {
            for (int x = 0; x < 360; ++x) {
                if (shot.At(x, y) != color) continue;
                // Bitmap rows count from the top and screen space from the bottom: in a shot 1280
                // high, row 1279 spans 0 to 1. Taking the far edges into `max` makes a single
                // pixel measure 1 x 1.
                min = {std::min<float>(min.x, x), std::min<float>(min.y, shot.height() - y - 1)};
                max = {std::max<float>(max.x, x + 1), std::max<float>(max.y, shot.height() - y)};
            }
        }
        return Rect::FromCorners(min, max);
    }
};

TEST_F(RenderingTest, LogicAloneNeverStartsVideo) {
    AddSquare({100, 100}, {});
    Texture::Decode(Filled(2, 2, kRed).EncodePng());
    EXPECT_EQ(RenderTexture(4, 4).ReadPixels().At(0, 0), Pixel{});
    EXPECT_GT(Font::Default().Advance(U'W', 20), Font::Default().Advance(U'i', 20));
    RunFrames(3);
    // This works only because no step above captures the screen, which would start video.
    EXPECT_FALSE(Video::isStarted());
}

TEST_F(RenderingTest, DrawsBySortingOrderThenTreeThenCameraDepth) {
    SpriteRenderer& red = AddSquare({100, 100}, {1, 0, 0}, 1);
    SpriteRenderer& green = AddSquare({100, 100}, {0, 1, 0});
    EXPECT_EQ(PixelAt({100, 100}), kRed);
    // With equal orders the later sibling is drawn on top. That is green, until it is moved to the
    // front of its siblings.
    red.SetSortingOrder(0);
    EXPECT_EQ(PixelAt({100, 100}), kGreen);
    green.node().SetSiblingIndex(0);
    EXPECT_EQ(PixelAt({100, 100}), kRed);
    red.SetEnabled(false);
    EXPECT_EQ(PixelAt({100, 100}), kGreen);

    // The fixture's camera draws only layer 0, so blue stays unseen until a camera of its own
    // shows it. It then covers green in spite of its order of -5, because sorting orders are
    // compared within one camera's picture.
    AddSquare({100, 100}, {0, 0, 1}, -5).node().SetLayer(5);
    EXPECT_EQ(PixelAt({100, 100}), kGreen);
    Node& overlay = Build(R"({"position": [360, 640], "components": {"Camera": {"pixelsPerUnit": 1, "layers": [5]}}})");
    EXPECT_EQ(PixelAt({100, 100}), kBlue);
    overlay.GetComponent<Camera>()->SetDepth(-1);
    EXPECT_EQ(PixelAt({100, 100}), kGreen);

    green.node().Destroy();
    RunFrames();
    // Blue is still drawn by the camera that is now lowest, but the fixture's camera paints its
    // black background over it, and red is still disabled.
    EXPECT_EQ(PixelAt({100, 100}), kBlack);
}

TEST_F(RenderingTest, TheLowestCameraClearsToItsBackgroundAndEachAbovePaintsItsOwn) {
    AddSquare({100, 100}, {1, 0, 0});
    Camera& overlay = *Build(R"({"position": [360, 640], "components": {"Camera": {"pixelsPerUnit": 1,
                                   "layers": [5], "depth": 1, "background": "#00f"}}})")
                           .GetComponent<Camera>();
    EXPECT_EQ(PixelAt({100, 100}), kBlue);
    EXPECT_EQ(PixelAt({600, 1200}), kBlue);
    // With an opacity of zero the background leaves the lower camera's picture as it was.
    overlay.SetBackground({0, 0, 1, 0});
    EXPECT_EQ(PixelAt({100, 100}), kRed);
    EXPECT_EQ(PixelAt({600, 1200}), kBlack);
    overlay.SetBackground({0, 0, 1});
    overlay.SetDepth(-1);
    // The overlay is now the lowest, so the fixture's camera covers its blue with black even where
    // no square stands.
    EXPECT_EQ(PixelAt({100, 100}), kRed);
    EXPECT_EQ(PixelAt({600, 1200}), kBlack);
}

TEST_F(RenderingTest, SpritesTextAndBothBlendsShareOneDrawCall) {
    Paint([](DrawList& list) {
        list.DrawRect({0, 0, 200, 100}, {1, 0, 0});
        list.DrawGlyph(Font::Default(), U'ã', {300, 300}, 40, {}, 2);
        list.DrawSprite(*Assets::Load<Sprite>("White"), {0, 0, 100, 100}, {0, 0, 1, 0.6f});
        list.SetBlend(Blend::Additive);
        list.DrawSprite(*Assets::Load<Sprite>("White"), {100, 0, 100, 100}, {0, 0, 1, 0.6f});
    });
    // At an opacity of 0.6 the normal blend keeps 255 * 0.4 = 102 of the red beneath and brings in
    // 255 * 0.6 = 153 of blue. The additive blend brings in the same 153 but leaves the red at
    // 255.
    EXPECT_EQ(PixelAt({50, 50}), (Pixel{102, 0, 153, 255}));
    EXPECT_EQ(PixelAt({150, 50}), (Pixel{255, 0, 153, 255}));
    // Counts the calls of the picture that PixelAt has just rendered. One is enough only if plain
    // colour, glyph and sprite come from the same texture and a change of blend doesn't end the
    // call.
    EXPECT_EQ(Rendering::drawCalls(), 1);
}

TEST_F(RenderingTest, EveryCallOfAPictureDrawsItsOwnVertices) {
    // The calls of a picture go to video together, each after the one before it, so every kind of drawing is tried
    // behind a call that came first.
    const auto earlier = Texture::Decode(Filled(2, 2, kGreen).EncodePng());
    const Sprite sliced(SpriteFile({{}, 30, 30, 10, 10, 10, 10}, Filled(30, 30, kRed)));
    const Vertex triangle[] = {
        {{300, 0}, {0, 0}, {1, 0, 0}}, {{400, 0}, {1, 0}, {1, 0, 0}}, {{300, 100}, {0, 1}, {1, 0, 0}}};
    const int corners[] = {0, 1, 2};
    const std::function<void(DrawList&)> kinds[] = {
        [](DrawList& list) {
            list.DrawRect({300, 0, 100, 100}, {1, 0, 0});
        },
        [&](DrawList& list) {
            list.DrawSliced(sliced, {300, 0, 100, 100});
        },
        [&](DrawList& list) { list.DrawMesh(nullptr, triangle, corners); },
    };
    auto& painter = Node::Create("Painter").AddComponent<Painter>();
    for (size_t kind = 0; kind < std::size(kinds); ++kind) {
        painter.paint = [&](DrawList& list) {
            // This texture is not the one the kinds draw with, so what follows it goes into a
            // later call, whose vertices begin after these.
            list.DrawTexture(*earlier, {0, 0, 100, 100});
            kinds[kind](list);
        };
        // The triangle has its square corner at (300, 0) and legs of 100, so a point 20 along both
        // lies inside it as well as inside the two rectangles.
        EXPECT_EQ(PixelAt({320, 20}), kRed) << kind;
        EXPECT_EQ(PixelAt({50, 50}), kGreen) << kind;
    }
}

TEST_F(RenderingTest, ClipsNestAndEnd) {
    Paint([](DrawList& list) {
        list.PushClip({10, 10, 100, 100});
        // A clip narrows the one around it: 10 to 110 on both axes, met with 50 to 350 by 0 to 60,
        // leaves 50 to 110 by 10 to 60, which are the red bounds expected below.
        list.PushClip({50, 0, 300, 60});
        list.DrawRect({0, 0, 400, 200}, {1, 0, 0});
        // Lies wholly to the right of 110, so nothing is left to draw in and the large green
        // rectangle must not show.
        list.PushClip({300, 0, 10, 10});
        list.DrawRect({0, 0, 400, 200}, {0, 1, 0});
        // Three pops match the three pushes, so the small square that follows, outside the earlier
        // clips, appears whole.
        for (int i = 0; i < 3; ++i) list.PopClip();
        list.DrawRect({200, 150, 10, 10}, {0, 1, 0});
    });
    // The square spans 250 to 350 by 0 to 100, and its clip leaves 300 to 350 by 50 to 100.
    AddSquare({300, 50}, {0, 0, 1}).SetClip(Rect{300, 50, 90, 90});
    EXPECT_EQ(BoundsOf(kRed), (Rect{50, 10, 60, 50}));
    EXPECT_EQ(BoundsOf(kGreen), (Rect{200, 150, 10, 10}));
    EXPECT_EQ(BoundsOf(kBlue), (Rect{300, 50, 50, 50}));
}

/// A nine-slice picture of 30 pixels with borders of 10, blue but for its upper left 8 x 8 pixels, which are red.
std::string CorneredSliceFile() {
    Bitmap picture = Filled(30, 30, kBlue);
    // Walks the 8 x 8 block row by row from the top: i = 10 sets (2, 1). The block stays inside
    // the border of 10, so no red lies in a part that stretches.
    for (int i = 0; i < 64; ++i) picture.Set(i % 8, i / 8, kRed);
    return SpriteFile({{}, 30, 30, 10, 10, 10, 10}, picture);
}

TEST_F(RenderingTest, NineSliceKeepsItsCornersUprightAndShrinksThemToFit) {
    const Sprite sprite(CorneredSliceFile());
    Rect rect{20, 20, 300, 100};
    Paint([&](DrawList& list) { list.DrawSliced(sprite, rect); });
    // The top edge is at 20 + 100 = 120, so a corner kept at its own size has its red from 112 to
    // 120.
    EXPECT_EQ(BoundsOf(kRed), (Rect{20, 112, 8, 8}));
    // The painter refers to `rect`, so the next capture uses the new height. The upper and lower
    // borders want 10 + 10 = 20 and have 10, so corners shrink by half both ways and 8 red pixels
    // become 4.
    rect.height = 10;
    EXPECT_NEAR(BoundsOf(kRed).width, 4, 1);
}

TEST_F(RenderingTest, AWorldSpriteMeasuresItsBordersInItsOwnPixelsPerUnit) {
    AddAsset("Sliced.sprite", CorneredSliceFile());
    // Two pixels of the picture to a world unit, and so to a pixel of the screen: its corners are half as large.
    Build(R"({"position": [170, 70],
              "components": {"SpriteRenderer": {"sprite": "Sliced", "pixelsPerUnit": 2, "size": [300, 100]}}})");
    // The sprite spans 20 to 320 by 20 to 120 around its node, and its red corner of 8 / 2 = 4
    // ends at the top edge.
    EXPECT_EQ(BoundsOf(kRed), (Rect{20, 116, 4, 4}));
}

TEST_F(RenderingTest, LetteredSpritesFollowTheLanguage) {
    // Two sprite files joined end to end make one sprite with a picture for each. The one that
    // names no language serves those without a picture of their own, such as "en" below.
    const Sprite title(SpriteFile({.width = 10, .height = 10}, Filled(8, 8, kRed)) +
                       SpriteFile({{'p', 't'}, 20, 10}, Filled(8, 8, kGreen)));
    // The size is asked for inside the callback, so it changes with the language from one capture
    // to the next.
    Paint([&](DrawList& list) { list.DrawSprite(title, Rect::FromCorners({}, title.size())); });
    Sprite::SetLanguage("pt");
    EXPECT_EQ(BoundsOf(kGreen), (Rect{0, 0, 20, 10}));
    Sprite::SetLanguage("en");
    EXPECT_EQ(BoundsOf(kRed), (Rect{0, 0, 10, 10}));
}

TEST_F(RenderingTest, TheAtlasGrowsToItsFullPageOnce) {
    int clears = 0;
    Atlas atlas([&] { ++clears; });
    const AtlasSlot small = atlas.Add(Filled(62, 62, kRed));
    atlas.Grow();
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(atlas.Holds(small));
    const AtlasSlot full = atlas.Add(Filled(62, 62, kRed));
    // Regions are fractions of the page, so the same 62 pixels reach half as far across a page
    // twice as wide.
    EXPECT_FLOAT_EQ(full.region.right * 2, small.region.right);
    atlas.Grow();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(atlas.Holds(full));
}

// Each band of the full page holds two of these pictures side by side, and the small first page one.
TEST_F(RenderingTest, AFullAtlasStartsOverTheBandDrawnFromLongestAgoAndOnlyEveryBandInUseStartsItAllOver) {
    const Bitmap picture = Filled(700, 700, kRed);
    struct Case {
        std::string_view name;
        /// Bands drawn from in the span before this one, and in this one.
        std::vector<int> drawnBefore, drawnNow;
        /// The band that starts over by itself, or none for the whole page.
        std::optional<int> startsOver;
        /// Whether plain colour is drawn now, from the white in the first band.
        bool drawsWhite = false;
    };
    const Case cases[] = {
        {"the other band drawn from now", {0, 1}, {1}, 0}, {"this band drawn from now", {0, 1}, {0}, 1},
        {"one drawn from longer ago", {1}, {}, 0},         {"neither drawn from since", {}, {}, 0},
        {"both drawn from now", {}, {0, 1}, std::nullopt}, {"plain colour drawn now", {0, 1}, {}, 1, true},
    };
    for (const auto& [name, drawnBefore, drawnNow, startsOver, drawsWhite] : cases) {
        SCOPED_TRACE(name);
        int clears = 0;
        Atlas atlas([&] { ++clears; });
        atlas.Grow();
        std::vector<AtlasSlot> slots;
        for (int i = 0; i < 4; ++i) slots.push_back(atlas.Add(picture));
        // The checks below rest on this layout: slots 0 and 1 lie in band 0 and slots 2 and 3 in
        // band 1, which makes `i / 2` the band of slot i.
        ASSERT_EQ(std::vector<int>({slots[0].band, slots[1].band, slots[2].band, slots[3].band}),
                  std::vector<int>({0, 0, 1, 1}));
        atlas.White();
        // Ends the span in which the pictures were placed, so that placing them doesn't count as
        // recent drawing. The next PaintReserved parts `drawnBefore` from `drawnNow`.
        atlas.PaintReserved();
        for (const int band : drawnBefore) atlas.Need(slots[2 * band].region);
        atlas.PaintReserved();
        for (const int band : drawnNow) atlas.Need(slots[2 * band + 1].region);
        if (drawsWhite) atlas.White();
        // Grow has already run the callback once, so counting starts afresh just before the Add
        // under test.
        clears = 0;

        const AtlasSlot added = atlas.Add(picture);
        EXPECT_TRUE(atlas.Holds(added));
        // Asks whether a band is given, not which one, so band 0 counts as yes. Without a band the
        // whole page is cleared once and none of the four older slots is held any longer.
        EXPECT_EQ(clears, startsOver ? 0 : 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(atlas.Holds(slots[i]), startsOver && i / 2 != *startsOver) << i;
        if (startsOver) {
            EXPECT_EQ(added.band, *startsOver);
        }
    }

    // The small first page gives way to the full one rather than start a band over.
    int clears = 0;
    Atlas atlas([&] { ++clears; });
    const AtlasSlot first = atlas.Add(picture), second = atlas.Add(picture);
    EXPECT_NE(first.band, second.band);
    atlas.PaintReserved();
    clears = 0;
    // Neither band has been drawn from since PaintReserved, yet the atlas grows. That costs one
    // clear, and both older slots go with it.
    const AtlasSlot full = atlas.Add(picture);
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(atlas.Holds(first));
    EXPECT_FALSE(atlas.Holds(second));
    EXPECT_FLOAT_EQ(full.region.right * 2, first.region.right);
}

// A glyph or sprite whose band started over moves in again, and one in the other band stays where it was. Each band
// holds three of the fillers side by side.
TEST_F(RenderingTest, WhatABandThatStartsOverHeldMovesInAgainAndTheRestStays) {
    Atlas atlas([] {});
    atlas.Grow();
    Font& font = Font::Default();
    const Bitmap filler = Filled(600, 600, kRed);
    const Font::Glyph glyph = font.Rasterize(atlas, U'W', 90, 0);
    const Sprite sprite(PackedSpriteFile({{}, 50, 50}, Filled(64, 64, kGreen)));
    const TextureRegion region = sprite.Resolve(atlas, 64 * 64);
    std::vector<int> bands;
    // The glyph and the sprite went in first, so they share band 0 with the first three fillers.
    for (int i = 0; i < 6; ++i) bands.push_back(atlas.Add(filler).band);
    ASSERT_EQ(bands, std::vector<int>({0, 0, 0, 1, 1, 1}));
    ASSERT_EQ(glyph.slot.band, 0);
    atlas.PaintReserved();

    // Given a picture to draw now, the first band keeps the glyph and the sprite.
    const Sprite drawnNow(PackedSpriteFile({{}, 50, 50}, Filled(64, 64, kBlue)));
    // Resolving counts as drawing from band 0 in this span, so the next filler makes band 1 start
    // over instead.
    drawnNow.Resolve(atlas, 64 * 64);
    EXPECT_EQ(atlas.Add(filler).band, 1);
    EXPECT_TRUE(atlas.Holds(glyph.slot));
    EXPECT_EQ(font.Rasterize(atlas, U'W', 90, 0).slot.region.top, glyph.slot.region.top);
    EXPECT_EQ(sprite.Resolve(atlas, 64 * 64).top, region.top);
    atlas.PaintReserved();

    // Then the second band has room for two more, and the first starts over for the next.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(atlas.Add(filler).band, 1);
    EXPECT_EQ(atlas.Add(filler).band, 0);
    EXPECT_FALSE(atlas.Holds(glyph.slot));
    const Font::Glyph again = font.Rasterize(atlas, U'W', 90, 0);
    EXPECT_TRUE(atlas.Holds(again.slot));
    EXPECT_EQ(again.width, glyph.width);
    // The filler took the start of the band, so the glyph, rasterized again at the same width,
    // lands further along.
    EXPECT_NE(again.slot.region.left, glyph.slot.region.left);
    EXPECT_NE(sprite.Resolve(atlas, 64 * 64).left, region.left);
    atlas.PaintReserved();
}

TEST_F(RenderingTest, AFrameThatOverflowsTheAtlasIsStillRight) {
    constexpr int kCount = 9;
    const auto colorOf = [](int i, int kind) {
        // Red tells the nine pictures apart, from 0 to 160 in steps of 20, and blue tells the
        // packed round from the other, so a place that holds the wrong picture shows as a wrong
        // colour.
        return Pixel{static_cast<uint8_t>(20 * i), 200, static_cast<uint8_t>(kind), 255};
    };
    // Pictures decoded as they are met, and packed ones, whose room is set aside and which are read later.
    for (const bool packed : {false, true}) {
        const int kind = packed ? 100 : 0;
        std::vector<std::unique_ptr<Sprite>> sprites;
        for (int i = 0; i < kCount; ++i) {
            // The first is too large for the atlas; the others fit one at a time, but not all together.
            const int side = i == 0 ? 1100 : 700;
            const Bitmap picture = Filled(side, side, colorOf(i, kind));
            sprites.push_back(std::make_unique<Sprite>(packed ? PackedSpriteFile({{}, 50, 50}, picture)
                                                              : SpriteFile({{}, 50, 50}, picture)));
        }
        Painter& painter = Paint([&](DrawList& list) {
            list.DrawGlyph(Font::Default(), U'I', {100, 100}, 100, {1, 0, 0});
            // A corner of each, at the scale of the whole picture.
            for (int i = 0; i < kCount; ++i)
                list.DrawSprite(*sprites[i], {i * 50.f, 0, 50, 50}, {}, {0, 0, 0.05f, 0.05f});
            // The same glyph as before the sprites, whose place may have been given away in
            // between. White must still come out over the red.
            list.DrawGlyph(Font::Default(), U'I', {100, 100}, 100, {});
        });
        // The second frame starts from the atlas as the overflowing first one left it.
        for (int frame = 0; frame < 2; ++frame) {
            const Bitmap shot = Rendering::Capture();
            // Row 1255 from the top is 1280 - 1255 - 1 = 24 up from the bottom, near the middle of
            // the strip of sprites.
            for (int i = 0; i < kCount; ++i)
                EXPECT_EQ(shot.At(i * 50 + 25, 1255), colorOf(i, kind)) << kind << " " << i;
            EXPECT_EQ(shot.At(114, 1150), kWhite) << kind;
            EXPECT_GT(Rendering::drawCalls(), 3) << kind;
        }
        painter.node().Destroy();
    }
}

TEST_F(RenderingTest, ASpriteMadeAgainFromTheSameBytesFindsItsPictureStillInVideoMemory) {
    Atlas atlas([] {});
    const std::string small = SpriteFile({{}, 50, 50}, Filled(64, 64, kRed));
    const std::string large = SpriteFile({{}, 50, 50}, Filled(1100, 1100, kGreen));
    const auto regionOf = [&](const Sprite& sprite) {
        const TextureRegion region = sprite.Resolve(atlas, 64 * 64);
        // Equal tuples mean the same edges in the same texture, not just a picture of the same
        // size.
        return std::tuple(region.texture, region.left, region.top, region.right, region.bottom);
    };

    // A popup that closes frees its sprites, and one that opens again makes them anew.
    auto first = std::make_unique<Sprite>(small);
    const auto placed = regionOf(*first);
    first.reset();
    // The place of the freed sprite must not go to this other picture, or the sprite made again on
    // the next line couldn't find it.
    EXPECT_NE(regionOf(Sprite(SpriteFile({{}, 50, 50}, Filled(64, 64, kBlue)))), placed);
    EXPECT_EQ(regionOf(Sprite(small)), placed);

    // A picture too large for the atlas has a texture of its own, which sprites of the same bytes share.
    const Sprite shown(large);
    // `shown` stays alive through both checks, which compare only the texture, the first entry of
    // the tuple.
    EXPECT_EQ(std::get<0>(regionOf(Sprite(large))), std::get<0>(regionOf(shown)));
    EXPECT_NE(std::get<0>(regionOf(Sprite(SpriteFile({{}, 50, 50}, Filled(1100, 1100, kBlue))))),
              std::get<0>(regionOf(shown)));
}

TEST_F(RenderingTest, GlyphsStandOnTheBaselineInsideTheirOutlineAtAnyWindowSize) {
    Font& font = Font::Default();
    Paint([&](DrawList& list) {
        // The outlined red letter is drawn first and the white one over it, so red remains as a
        // rim of 4 on each side. That is the difference of 8 * scale measured below.
        list.DrawGlyph(font, U'H', {20, 20}, 80, {1, 0, 0}, 4);
        list.DrawGlyph(font, U'H', {20, 20}, 80, {});
        list.DrawGlyph(font, U'中', {100, 20}, 80, {0, 1, 0});
    });
    // At a scale of 2 the last glyph starts at 200 and advances 160, which just fits the 360
    // columns that BoundsOf searches.
    for (const float scale : {0.5f, 1.f, 2.f}) {
        Screen::SetWindowSize(720 * scale, 1280 * scale);
        const Rect letter = BoundsOf(kWhite), outline = BoundsOf(kRed);
        EXPECT_NEAR(letter.y, 20 * scale, 1);
        EXPECT_NEAR(letter.height, font.CapHeight(80) * scale, 2);
        EXPECT_NEAR(letter.center().x, (20 + font.Advance(U'H', 80) / 2) * scale, 1.5f);
        EXPECT_LE((outline.center() - letter.center()).length(), 1);
        EXPECT_NEAR(outline.width - letter.width, 8 * scale, 1);
        EXPECT_GT(BoundsOf(kGreen).width, 56 * scale);
    }
    EXPECT_NEAR(font.Advance(U'中', 80), 80, 0.1f);
}

TEST_F(RenderingTest, ACameraDrawsIntoATextureThatCanBeReadAndShown) {
    auto target = std::make_shared<RenderTexture>(200, 200);
    Build(R"({"components": {"Camera": {"pixelsPerUnit": 1, "layers": [9]}}})")
        .GetComponent<Camera>()
        ->SetTargetTexture(target);
    // The target's camera stands at the origin and sees -100 to 100 both ways, so the square, from
    // -100 to 0 by 0 to 100, fills the upper left quarter. The fixture's camera doesn't draw layer
    // 9, so the square reaches the screen only through the texture.
    AddSquare({-50, 50}, {1, 0, 0, 0.6f}).node().SetLayer(9);
    Paint([&](DrawList& list) { list.DrawTexture(*target, {0, 0, 200, 200}); });

    EXPECT_EQ(BoundsOf({153, 0, 0, 255}), (Rect{0, 100, 100, 100}));
    const Bitmap pixels = target->ReadPixels();
    // The texture keeps colour and opacity apart, 255 red at 0.6 * 255 = 153, while on the black
    // screen the two blend to 153 red. Rows count from the top, so (50, 150) lies in the empty
    // lower half.
    EXPECT_EQ(pixels.At(50, 50), (Pixel{255, 0, 0, 153}));
    EXPECT_EQ(pixels.At(50, 150), Pixel{});
}

TEST_F(RenderingTest, PicturesSurviveEncodingAndDamagedOnesAreRefused) {
    const Pixel glass{200, 100, 50, 128};
    const std::string png = Filled(3, 2, glass).EncodePng();
    EXPECT_EQ(Texture::Decode(png)->ReadPixels().At(2, 1), glass);
    // JPEG is lossy, so the colour is only expected to come back nearly the same.
    EXPECT_NEAR(Bitmap::Decode(Filled(8, 8, kRed).EncodeJpeg()).At(4, 4).r, 255, 3);
    EXPECT_THROW(Texture::Decode("<html>"), std::runtime_error);
    EXPECT_THROW(Texture::Decode(png.substr(0, 40)), std::runtime_error);

    std::string file = SpriteFile({{}, 10, 10}, Filled(3, 2, glass));
    EXPECT_THROW(Sprite(file.substr(0, file.size() - 1)), std::runtime_error);
    // A file cut short is refused by the constructor. This one keeps its length, so it is accepted
    // and the damage comes to light when the picture is decoded for drawing, which is why the
    // exception is announced before PixelAt.
    file[sizeof(SpriteHeader)] = '?';
    const Sprite damaged(file);
    Paint([&](DrawList& list) { list.DrawSprite(damaged, {0, 0, 10, 10}); });
    ExpectException("Not a PNG");
    EXPECT_EQ(PixelAt({5, 5}), kBlack);
}

TEST_F(RenderingTest, PackedPicturesKeepEveryPixelAndDamagedOnesAreRefused) {
    Bitmap picture(7, 5);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The largest values, 6 * 36 = 216, 4 * 60 = 240 and 6 * 4 * 10 = 240, fit a byte.
            // Opacity is zero along the first row and column, so colour has to survive even where
            // nothing would show.
            picture.Set(
                x, y,
                {static_cast<uint8_t>(x * 36), static_cast<uint8_t>(y * 60), 90, static_cast<uint8_t>(x * y * 10)});
        }
    }
    const std::string packed = PackedPicture::Pack(picture);
    ASSERT_TRUE(PackedPicture::Is(packed));
    const Bitmap unpacked = PackedPicture::Unpack(packed);
    ASSERT_EQ(std::tuple(unpacked.width(), unpacked.height()), std::tuple(7, 5));
    EXPECT_TRUE(std::equal(picture.data(), picture.data() + 7 * 5 * 4, unpacked.data()));
    EXPECT_EQ(PackedPicture::Unpack(PackedPicture::Pack(Bitmap())).width(), 0);

    // The first kind held its bytes blue first, so its pictures would come out with red and blue swapped.
    std::string wider = packed, huge = packed, garbled = packed, firstKind = packed;
    firstKind[3] = '1';
    wider[4] = 8;
    huge[7] = 1;
    // Flips bits past the middle and leaves the length as it was, so the damage has to be found in
    // the contents.
    garbled[packed.size() / 2 + 6] ^= 0x55;
    for (const std::string& damaged : {packed.substr(0, 10), packed.substr(0, packed.size() - 1), wider, huge, garbled,
                                       std::string("TPX"), picture.EncodePng(), firstKind}) {
        EXPECT_THROW(PackedPicture::Unpack(damaged), std::runtime_error) << damaged.size();
    }
}

TEST_F(RenderingTest, APackedSpriteDrawsAsItsPngDoesAndADamagedOneDrawsNothing) {
    const Bitmap picture = Filled(40, 40, {200, 100, 50, 128});
    const Sprite fromPng(SpriteFile({{}, 40, 40}, picture)), packed(PackedSpriteFile({{}, 40, 40}, picture));
    Paint([&](DrawList& list) {
        list.DrawSprite(fromPng, {100, 100, 40, 40});
        list.DrawSprite(packed, {200, 100, 40, 40});
    });
    EXPECT_EQ(PixelAt({220, 120}), PixelAt({120, 120}));
    // Without this the comparison above would also hold if neither sprite drew anything.
    EXPECT_NE(PixelAt({220, 120}), kBlack);

    std::string file = PackedSpriteFile({{}, 10, 10}, picture);
    // The length stays right, so the constructor accepts the file and the error comes up while
    // drawing.
    file[file.size() - 3] ^= 0x55;
    const Sprite damaged(file);
    Paint([&](DrawList& list) { list.DrawSprite(damaged, {300, 100, 10, 10}); });
    ExpectException("packed picture");
    EXPECT_EQ(PixelAt({305, 105}), kBlack);
}

TEST_F(RenderingTest, APictureTooLargeForTheAtlasIsReadOnTheWorkThreadAndDrawnWholeHoweverFarItsReadingIs) {
    enum class Reading { Done, UnderWay, NotBegun };
    WorkQueue queue;
    Rendering::Capture();  // Video is started, as it is while a panel is built, so the texture is made at once.
    auto& painter = Node::Create("Painter").AddComponent<Painter>();
    for (const Reading reading : {Reading::Done, Reading::UnderWay, Reading::NotBegun}) {
        // A colour of its own each time, since a picture drawn before would still have its texture.
        const Pixel color{0, static_cast<uint8_t>(100 + 50 * static_cast<int>(reading)), 0, 255};
        const Sprite sprite(PackedSpriteFile({{}, 50, 50}, Filled(800, 800, color)));
        // Start emptied the queue in the round before, so a count of one means that this sprite
        // posted its reading exactly once.
        ASSERT_EQ(queue.posted(), 1u);
        if (reading != Reading::NotBegun) queue.Start();
        if (reading == Reading::Done) queue.Join();
        painter.paint = [&](DrawList& list) { list.DrawSprite(sprite, {100, 100, 50, 50}); };
        // In the UnderWay round the draw may come before, during or after the reading, and the
        // colour must be right in each case. In the NotBegun round no posted work has run, so
        // drawing has to get the picture read itself.
        EXPECT_EQ(PixelAt({125, 125}), color) << static_cast<int>(reading);
        // The thread must be joined before the next round makes a sprite and calls Start again.
        if (reading == Reading::UnderWay) queue.Join();
        // Work that a draw has done already finds nothing left to do.
        if (reading == Reading::NotBegun) {
            queue.Start();
            queue.Join();
        }
        EXPECT_EQ(PixelAt({125, 125}), color) << static_cast<int>(reading);
        // The callback above refers to `sprite`, which ends with this round, so the painter is
        // given one that refers to nothing.
        painter.paint = [](DrawList&) {};
    }
}

TEST_F(RenderingTest, ALargePictureThatFailsToReadOnTheWorkThreadIsReportedOnceAndDrawnAsNothing) {
    WorkQueue queue;
    std::string file = PackedSpriteFile({{}, 50, 50}, Filled(800, 800, kGreen));
    file[file.size() - 3] ^= 0x55;
    const Sprite damaged(file);
    ASSERT_EQ(queue.posted(), 1u);
    queue.Start();
    queue.Join();
    Paint([&](DrawList& list) { list.DrawSprite(damaged, {100, 100, 50, 50}); });
    ExpectException("packed picture");
    EXPECT_EQ(PixelAt({125, 125}), kBlack);
    // The reading failed before the first draw, which reports it. Drawing again must leave the
    // square black without a second report.
    EXPECT_EQ(PixelAt({125, 125}), kBlack);
}

TEST_F(RenderingTest, ASpriteMayGoBeforeOrWhileItsPictureIsRead) {
    WorkQueue queue;
    Rendering::Capture();
    const auto large = [](uint8_t blue) { return PackedSpriteFile({{}, 50, 50}, Filled(800, 800, {0, 0, blue, 255})); };

    // A panel that closes before its first picture.
    auto& shown = Node::Create("Backdrop").AddComponent<SpriteRenderer>();
    shown.SetSprite(std::make_shared<Sprite>(large(100)));
    shown.SetSize({50, 50});
    // The renderer was given the only pointer to the sprite, so the sprite goes with it, and the
    // posted work then runs with no sprite to return to.
    shown.node().Destroy();
    RunFrames();
    queue.Start();
    queue.Join();

    // A sprite that goes while the work thread reads it.
    auto sprite = std::make_unique<Sprite>(large(150));
    queue.Start();
    // Runs against the reading on purpose, so the sprite may go before, during or after it. Its
    // blue of 150 differs from the 100 above, which makes it a new picture.
    sprite.reset();
    queue.Join();
    EXPECT_EQ(PixelAt({360, 640}), kBlack);
}

}  // namespace
}  // namespace Testing
