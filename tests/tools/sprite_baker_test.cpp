/*
 * Tests the baking of SVG pictures into sprite files. A test describes its pictures with `Write`,
 * which wraps attributes and a body in an svg element and remembers the path, and `Bake` then
 * draws the remembered files through a cache folder. Results are checked on two levels:
 * `PictureOf` unpacks pixels straight from the baked bytes, and `Sprite` reads the same bytes as
 * the engine does.
 */
#include "asset_packer/art/sprite_baker.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/render/atlas/bitmap.h"
#include "engine/render/atlas/packed_picture.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/atlas/sprite_header.h"
#include "platform/files/file.h"
#include "support/platform/platform_test.h"

namespace Testing {
namespace {

using namespace Engine;

class SpriteBakerTest : public PlatformTest {
protected:
    void Write(const std::string& name, const std::string& attributes, const std::string& body = "") {
        // Asked before the file is written, since afterwards it would exist in either case. A file
        // that is rewritten is already listed and must not reach the baker twice.
        if (!Platform::IsFile(TempPath(name))) m_Files.push_back(TempPath(name));
        Platform::ReplaceFile(TempPath(name),
                              "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
    }
    std::vector<Packer::BakedFile> Bake() { return Packer::BakeSprites(m_Files, TempPath("cache")); }
    /// Of the first language, premultiplied.
    static Bitmap PictureOf(const Packer::BakedFile& file) {
        // The file begins with the header as raw bytes, and the packed picture follows it for
        // `pictureBytes` bytes. Copying the header avoids reading it through a pointer that may be
        // misaligned.
        SpriteHeader header;
        std::memcpy(&header, file.bytes.data(), sizeof header);
        return PackedPicture::Unpack(file.bytes.substr(sizeof header, header.pictureBytes));
    }

    std::vector<std::filesystem::path> m_Files;
};

TEST_F(SpriteBakerTest, KeepsTheAttributesAndJoinsTheLanguages) {
    // The translation is written first, so the default language is not simply the first file in
    // the list.
    Write("Title.pt.svg", "width='60' height='20'");
    Write("Title.svg", "width='40' height='20' data-border='1 2 3 4' data-pivot='0 1' data-scale='0.5'");
    const auto files = Bake();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "Title.sprite");
    // The scale affects the number of pixels alone: the sprite below still measures 40 by 20
    // units.
    EXPECT_EQ(PictureOf(files[0]).width(), 30);

    const Sprite sprite(files[0].bytes);
    EXPECT_EQ(sprite.size(), (Vec2{40, 20}));
    EXPECT_EQ(sprite.border(), (Border{1, 2, 3, 4}));
    EXPECT_EQ(sprite.pivot(), (Vec2{0, 1}));
    // Both languages are in the one file, so a sprite that already exists changes its size with
    // the language.
    Sprite::SetLanguage("pt");
    EXPECT_EQ(sprite.size(), (Vec2{60, 20}));
}

TEST_F(SpriteBakerTest, SpritesOfASheetShareDefinitionsButNotPixels) {
    Write("Sheet.svg", "data-sheet='' viewBox='0 0 500 500'", R"(
        <defs><rect id='half' width='10' height='20'/></defs>
        <svg id='Left' x='100' width='20' height='20'><use href='#half' fill='red'/></svg>
        <svg id='Right' width='20' height='20'><use href='#half' x='10' fill='blue'/></svg>)");
    const auto files = Bake();
    ASSERT_EQ(files.size(), 2u);
    // The pictures have 1.5 pixels to a unit here. The shape of 10 by 20 units covers columns 0 to
    // 14 and rows 0 to 29, so (14, 29) is its last red corner and column 15 is clear.
    EXPECT_EQ(PictureOf(files[0]).At(14, 29), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PictureOf(files[0]).At(15, 29).a, 0);
    // Moved by 10 units, the blue shape begins at column 15.
    EXPECT_EQ(PictureOf(files[1]).At(15, 0), (Pixel{0, 0, 255, 255}));
}

TEST_F(SpriteBakerTest, DrawsAgainOnlyWhatChanged) {
    Write("Dot.svg", "width='2' height='2'");
    Bake();
    // One picture has been baked, so the first entry in the folder is the cached one.
    const std::filesystem::path cached = *std::filesystem::directory_iterator(TempPath("cache"));
    Bitmap fromTheCache(2, 2);
    fromTheCache.Set(1, 1, {0, 0, 255, 255});
    Platform::ReplaceFile(cached, fromTheCache.EncodePng());
    // The source is unchanged, so the planted blue pixel must come back. A fresh drawing of the
    // empty picture would not have it.
    EXPECT_EQ(PictureOf(Bake()[0]).At(1, 1), (Pixel{0, 0, 255, 255}));

    Write("Dot.svg", "width='2' height='2'", "<rect width='2' height='2' fill='lime'/>");
    EXPECT_EQ(PictureOf(Bake()[0]).At(1, 1), (Pixel{0, 255, 0, 255}));
}

TEST_F(SpriteBakerTest, TheGameGetsExactlyThePixelsOfThePngPremultiplied) {
    Write("Glass.svg", "width='24' height='24'",
          "<circle cx='12' cy='12' r='10' fill='#c86432' fill-opacity='0.45' stroke='#3264c8' stroke-opacity='0.7'/>");
    const Bitmap baked = PictureOf(Bake()[0]);
    // The cached PNG holds straight alpha, so it is premultiplied before it is compared with the
    // baked picture.
    Bitmap decoded =
        Bitmap::Decode(Platform::ReadFile(*std::filesystem::directory_iterator(TempPath("cache"))).value());
    decoded.Premultiply();
    // The sizes must agree first, because the comparison below reads as much from `baked` as
    // `decoded` holds.
    ASSERT_EQ(std::tuple(baked.width(), baked.height()), std::tuple(decoded.width(), decoded.height()));
    EXPECT_TRUE(std::equal(decoded.data(), decoded.data() + decoded.pitch() * decoded.height(), baked.data()));
    // Premultiplying changes a pixel that is neither clear nor solid.
    EXPECT_GT(baked.At(18, 18).a, 0);
    EXPECT_LT(baked.At(18, 18).a, 255);
}

TEST_F(SpriteBakerTest, AFaultNamesItsFile) {
    // In "Tight.svg" the two borders of 5 add up to 10 on a picture of 9, so they overlap.
    const struct {
        const char *file, *attributes, *body, *message;
    } cases[] = {
        {"Open.svg", "width='2' height='2'", "<g>", "not well-formed"},
        {"Flat.svg", "width='2'", "", "needs a width and a height"},
        {"Edge.svg", "width='9' height='9' data-border='4 4'", "", "data-border needs 4"},
        {"Tight.svg", "width='9' height='9' data-border='5 0 5 0'", "", "overlap"},
        {"Lone.pt.svg", "width='2' height='2'", "", "no default language"},
        {"Twins.svg", "data-sheet=''", "<svg id='A' width='2' height='2'/><svg id='A' width='2' height='2'/>",
         "also in"},
    };
    for (const auto& [file, attributes, body, message] : cases) {
        // A file left from the case before would be baked again and could throw its own message
        // first.
        m_Files.clear();
        Write(file, attributes, body);
        EXPECT_THAT([this] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(
                                            testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace Testing
