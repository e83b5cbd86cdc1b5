/*
 * Checks that names lead to something that exists: language keys, sprites, sounds and animation
 * clips. The fixture boots the game, loads the assets of the asset table and gathers their clip
 * names. One test then follows the names in templates and tables, another those in string literals
 * of the C++ sources. The last test reads the text tables from disk and needs no running game.
 */
#include <functional>
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/animation/clip_set.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/atlas/sprite.h"
#include "engine/scene/fields.h"
#include "game/economy/tables/task_table.h"
#include "game/economy/tables/withdraw_tables.h"
#include "platform/files/file.h"
#include "platform/text/strings.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/language/language_table.h"
#include "support/game/game_test.h"
#include "support/paths.h"
#include "ui/panels/parts/auto_translation.h"

namespace Tallowin::Game {
namespace {

/// The lines of all files with that extension below a folder of the checkout.
std::vector<std::string> LinesUnder(std::string_view folder, std::string_view extension) {
    std::vector<std::string> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Testing::SourceFolder() / folder)) {
        if (entry.path().extension() != extension) continue;
        std::ranges::move(Platform::Split(Platform::ReadFile(entry.path()).value(), '\n'), std::back_inserter(lines));
    }
    // An extension that matches no file would otherwise give no lines, and the loops over them
    // would pass without checking anything.
    EXPECT_FALSE(lines.empty()) << folder;
    return lines;
}

/// Whatever stands between `open` and `close`.
std::multiset<std::string> Between(std::string_view text, char open, char close) {
    // A multiset keeps repeats, so comparing two results also compares how often each piece
    // occurs, whatever the order.
    std::multiset<std::string> pieces;
    for (size_t start = text.find(open); start != text.npos;) {
        const size_t end = text.find(close, start + 1);
        if (end == text.npos) break;
        pieces.emplace(text.substr(start + 1, end - start - 1));
        // The search goes on behind the closing mark. With quotes as both marks, f("a", "b")
        // therefore gives a and b, and not the comma between them.
        start = text.find(open, end + 1);
    }
    return pieces;
}

/// What stands in the first pair of parentheses, less whatever stands in further pairs inside it.
std::string ArgumentsOf(std::string_view call) {
    // For ShowToast(Get("a"), "b") the result is (Get), "b" with the first parenthesis kept and
    // the inner argument left out, so an inner call's names are not judged by the outer call's
    // rule. A call that goes on in the next line gives only what this line holds.
    std::string arguments;
    int depth = 0;
    for (const char c : call) {
        if (c == ')' && --depth == 0) break;
        if (c == '(') ++depth;
        if (depth == 1) arguments += c;
    }
    return arguments;
}

bool IsName(std::string_view text) {
    // The parameter is unsigned because isalnum is undefined for negative values, which bytes of
    // UTF-8 text can be as plain char.
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !text.empty() && std::ranges::all_of(text, isNamePart);
}

bool IsKey(const std::string& name) {
    return TDLanguageTable::TryGet(name).has_value();
}

template <class T>
bool IsAsset(const std::string& name) {
    // The cast gives null for an asset of another type, so the name of a sprite does not pass as a
    // sound.
    return AssetDataTable::S()->GetAssetData(name) && std::dynamic_pointer_cast<T>(Assets::Find(name));
}

bool IsLettering(const std::string& prefix) {
    // The suffix comes from the language table, so the sprite looked for depends on the language
    // that the game was booted in.
    return IsAsset<Sprite>(prefix + TDLanguageTable::Get("Title_Img"));
}

/// The parameter is whether the game is in English.
class ReferencesTest : public Testing::GameTest, public testing::WithParamInterface<bool> {
protected:
    ReferencesTest() {
        // The language has to be set before Boot, which starts the game with these options.
        m_Options.isEnglish = GetParam();
        Boot();
        for (const AssetDataPackage& package : AssetDataTable::S()->allAssetDataPackages()) {
            for (const AssetData& asset : package.GetSerializeData().assets) {
                if (asset.assetType == eResType::kABAsset) Load(asset.assetName);
            }
        }
    }

    /// Decoding a template checks the classes, fields, nodes and assets that it names.
    void Load(const std::string& name) {
        const std::shared_ptr<Asset> asset = Assets::Find(name);
        // A failure leaves Load alone, so the remaining assets are still tried. Being fatal inside
        // the constructor, it keeps the test body from running afterwards.
        ASSERT_TRUE(asset) << name;
        m_Assets.push_back(asset);
        if (const auto* set = dynamic_cast<ClipSet*>(asset.get())) {
            for (const Clip& clip : set->clips) m_ClipNames.insert(clip.name);
        }
    }

    std::vector<std::shared_ptr<Asset>> m_Assets;
    // Names from all clip sets together: a clip named in the code passes if any set has it.
    std::set<std::string> m_ClipNames;
};

void CheckNamesIn(Node& node) {
    SCOPED_TRACE(node.path());
    if (const auto* translation = node.GetComponent<AutoTranslation>()) {
        EXPECT_PRED1(IsKey, translation->sKey());
    }
    if (auto* player = node.GetComponent<ClipPlayer>()) {
        const std::string first = *Fields::Of(*player).Find("play").As<std::string>();
        // Stricter than the check of the sources: this very player must have the clip. A player
        // that names none passes.
        EXPECT_TRUE(first.empty() || player->HasClip(first)) << first;
    }
}

TEST_P(ReferencesTest, EveryAssetLoadsAndWhatTemplatesAndTablesNameExists) {
    int templates = 0;
    for (const auto& asset : m_Assets) {
        if (const auto* prefab = dynamic_cast<Template*>(asset.get())) {
            prefab->root().ForEachNode(CheckNamesIn);
            ++templates;
        }
    }
    // Without a template among the assets, the loop above would have checked nothing and passed.
    EXPECT_GT(templates, 0);

    for (const TDTask* task : TDTaskTable::dataList()) EXPECT_PRED1(IsKey, task->title);
    for (const auto* game : TDSkinDiamondWithdrawTable::dataList()) {
        EXPECT_PRED1(IsKey, game->skinNamePrefix);
        EXPECT_PRED1(IsAsset<Sprite>, game->skinNormalButton);
        // The number of parts in costCount is the number of skins. A text like "10|20|30" asks for
        // names and icons with the endings 1, 2 and 3.
        for (size_t skin = 1; skin <= Platform::Split(game->costCount, '|').size(); ++skin) {
            EXPECT_PRED1(IsKey, game->skinNamePrefix + std::to_string(skin));
            EXPECT_PRED1(IsAsset<Sprite>, game->gameIconPrefix + std::to_string(skin));
        }
    }
}

TEST_P(ReferencesTest, WhatTheCodeNamesExists) {
    using Exists = std::function<bool(const std::string&)>;
    // A literal that ends in an underscore is taken for the beginning of a name that is completed
    // at run time, so it passes without a lookup.
    const Exists isSprite = [](const std::string& name) { return name.ends_with('_') || IsAsset<Sprite>(name); };
    const Exists isClip = [this](const std::string& name) { return m_ClipNames.contains(name); };
    // Calls, and what the names among their arguments must be.
    const std::pair<std::string_view, Exists> kinds[] = {
        {"ShowTitle(", IsLettering},
        {"ShowLettering(", IsLettering},
        {"ShowOrder(", IsLettering},
        {"ShowSprite(", isSprite},
        {"TDLanguageTable::Get", IsKey},
        {"ShowToast(", IsKey},
        {"Translate(", IsKey},
        {"SetAnimation(", isClip},
        {"->Play(", isClip},
        {"PlaySound", IsAsset<AudioClip>},
    };
    // Names that are kept in constants and tables are known by their look.
    const auto isSound = [](std::string_view name) { return name.ends_with("Sou"); };
    // A name such as RealNamePanel_Privacy counts as a key because of its Panel_, while the bare
    // GamingPanel does not. A trailing underscore again marks an unfinished name.
    const auto isKey = [](std::string_view name) {
        constexpr std::string_view kFamilies[] = {"float_show_msg_", "HouseAd_", "PrizeCup_", "Wallet_", "Guide_"};
        const bool isOfFamily = std::ranges::any_of(kFamilies, [&](auto family) { return name.starts_with(family); });
        return !name.ends_with('_') && (isOfFamily || name.find("Panel_") != name.npos);
    };

    std::set<std::string_view> found;
    for (const std::string& line : LinesUnder("src", ".cpp")) {
        if (line.find('"') == line.npos) continue;
        SCOPED_TRACE(line);
        for (const std::string& name : Between(line, '"', '"')) {
            if (!IsName(name)) continue;
            EXPECT_TRUE(!isSound(name) || IsAsset<AudioClip>(name)) << name;
            EXPECT_TRUE(!isKey(name) || IsKey(name)) << name;
        }
        for (const auto& [mark, exists] : kinds) {
            // The marks without a parenthesis also match longer names, such as
            // TDLanguageTable::GetFormat. Starting again at the next character finds further calls
            // on the same line.
            for (size_t at = line.find(mark); at != line.npos; at = line.find(mark, at + 1)) {
                for (const std::string& name : Between(ArgumentsOf(line.substr(at)), '"', '"')) {
                    EXPECT_TRUE(!IsName(name) || exists(name)) << name;
                    // A mark counts as found once one of its calls has a quoted argument, even one
                    // that is no name.
                    found.insert(mark);
                }
            }
        }
    }
    EXPECT_EQ(found.size(), std::size(kinds)) << "a mark that the code no longer has checks nothing";
}

INSTANTIATE_TEST_SUITE_P(, ReferencesTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "English" : "Portuguese"; });

TEST(LanguageTexts, BothLanguagesHaveEveryTextWithTheSamePlaceholdersAndClosedColours) {
    for (const std::string& line : LinesUnder("assets/text", ".tsv")) {
        if (line.empty() || line.starts_with('#')) continue;
        SCOPED_TRACE(line);
        const std::vector<std::string> cells = Platform::Split(line, '\t');
        // The key and its two texts. The lines below index the cells, so a row of another length
        // ends the test here.
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(Between(cells[1], '{', '}'), Between(cells[2], '{', '}'));
        for (const std::string& text : {cells[1], cells[2]}) {
            const auto tags = Between(text, '<', '>');
            EXPECT_FALSE(text.empty());
            // A text like <color=#47FF47>Time:</color> gives the pieces color=#47FF47 and /color,
            // one of each, and passes.
            EXPECT_EQ(std::ranges::count_if(tags, [](auto& tag) { return tag.starts_with("color"); }),
                      tags.count("/color"));
        }
    }
}

}  // namespace
}  // namespace Tallowin::Game
