/*
 * Tests the packer from the outside: a tree of source files is written to a temporary folder,
 * packed into one string of bytes, and then either read back through the engine's loaders or
 * expected to fail. `WriteSources` starts each tree afresh but leaves the cache folder alone, so
 * packing twice in one test can reuse it.
 */
#include "asset_packer/packer.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/atlas/sprite.h"
#include "platform/files/file.h"
#include "platform/files/package.h"
#include "support/engine/engine_test.h"
#include "support/paths.h"

namespace Packer {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class PackerTest : public Testing::EngineTest {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void WriteSources(const Files& files) {
        // Without this, the files of one case would be packed again with the next one in
        // `AMistakeNamesItsFiles`.
        std::filesystem::remove_all(TempPath("assets"));
        for (const auto& [path, content] : files) Platform::ReplaceFile(TempPath("assets") / path, content);
    }

    std::string PackSources() { return Pack(TempPath("assets"), TempPath("cache")); }
};

TEST_F(PackerTest, TheEngineReadsWhatIsPackedAndPackingAgainGivesTheSameBytes) {
    WriteSources({
        {"bundles/art/deep/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)"},
        {"bundles/art/Beep.sound.json",
         *Platform::ReadFile(Testing::SourceFolder() / "assets/bundles/sounds/ButtonSou.sound.json")},
        {"bundles/ui/Box.template.json", R"({"components": {"Image": {"sprite": "Dot"}}})"},
        {"Resources/UI/Root.template.json", "{}"},
        {"config/ball.txt", "table"},
        {"text/a.tsv", "key\tEnglish\tPortuguese\r\n# note\r\nYes\tyes\tsim\r\n"},
        {"text/b.tsv", "\nLines\tone\\ntwo\t"},
    });
    // The second packing finds the cache filled and the third finds it removed, so equal bytes
    // show that the package does not depend on the state of the cache.
    const std::string package = PackSources();
    EXPECT_TRUE(PackSources() == package) << "from the cache";
    std::filesystem::remove_all(TempPath("cache"));
    EXPECT_TRUE(PackSources() == package) << "baked afresh";

    Platform::ReplaceFile(TempPath("test.pak"), package);
    Platform::Package::SetPath(TempPath("test.pak"));
    EXPECT_EQ(Engine::Assets::Load<Engine::Sprite>("Dot")->size(), Engine::Vec2(8, 4));
    EXPECT_GT(Engine::Assets::Load<Engine::AudioClip>("Beep")->length(), 0);
    // Files under "bundles" are found by their bare name, whereas those under "Resources" keep
    // their path.
    EXPECT_TRUE(Engine::Assets::Find("Box") && Engine::Assets::Find("Resources/UI/Root"));
    EXPECT_EQ(Platform::Package::ReadAsset("config/ball.txt"), "table");
    const std::string header = "Id\tValue\nstring\tstring\nId\tValue\n";
    // Each language gets a table of its own, with the keys of both files in turn. The row of
    // column names, the note and the blank line leave nothing behind, "\\n" stays a backslash and
    // a letter, and the missing Portuguese text becomes an empty cell.
    EXPECT_EQ(Platform::Package::ReadAsset("config/language.txt"), header + "Yes\tyes\nLines\tone\\ntwo\n");
    EXPECT_EQ(Platform::Package::ReadAsset("config/language_pt.txt"), header + "Yes\tsim\nLines\t\n");
}

TEST_F(PackerTest, AMistakeNamesItsFiles) {
    // Each case is a tree with a mistake and two pieces of the message it must give. The first
    // shows that names clash across bundles even when they differ in case and in kind.
    const struct {
        Files files;
        std::string first, second;
    } cases[] = {
        {{{"bundles/a/Box.template.json", ""}, {"bundles/b/box.clips.json", ""}}, "a/Box.template", "b/box.clips"},
        {{{"Resources/A.json", ""}, {"Resources/A.template.json", ""}}, "A.json", "A.template.json"},
        {{{"text/a.tsv", "K\te\tp\n"}, {"text/b.tsv", "\nK\te\tp\n"}}, "a.tsv:1", "b.tsv:2: the key K"},
        {{{"text/a.tsv", "K\tonly English\n"}}, "a.tsv:1", "separated by tabs"},
        {{{"text/a.tsv", "K \te\tp\n"}}, "a.tsv:1", "blanks"},
        {{{"bundles/Loose.template.json", ""}}, "Loose.template.json", "bundle's folder"},
        {{{"bundles/a/Beep.sound.json", "{"}}, "Beep.sound.json", "parse"},
    };
    for (const auto& [files, first, second] : cases) {
        WriteSources(files);
        EXPECT_THAT([this] { PackSources(); },
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr(first), HasSubstr(second))));
    }
}

}  // namespace
}  // namespace Packer
