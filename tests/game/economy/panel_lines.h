#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "support/game/game_test.h"

namespace Testing {

/// A line on a panel: the node's path and its text in English and in Portuguese.
struct Line {
    std::string_view path;
    std::string_view en;
    std::string_view pt = en;
};

/// The game in English (true) or in Portuguese (false), and what its panels show, as `tree` tells it.
class PanelLinesTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { m_Options.isEnglish = GetParam(); }

    /// Every node on show, by path, with its text.
    std::map<std::string, std::string> Shown(std::string_view panel) {
        std::map<std::string, std::string> shown;
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        for (const Platform::Json& node : tree["nodes"].AsArray()) {
            shown[node["path"].AsString()] = node["text"].isString() ? node["text"].AsString() : "";
        }
        return shown;
    }

    void ExpectLines(std::string_view panel, std::initializer_list<Line> lines) {
        const auto shown = Shown(panel);
        for (const Line& line : lines) {
            const auto found = shown.find(std::string(line.path));
            if (found == shown.end()) {
                ADD_FAILURE() << panel << ": " << line.path << " is not on show";
                continue;
            }
            EXPECT_EQ(found->second, GetParam() ? line.en : line.pt) << panel << ": " << line.path;
        }
    }

    void ExpectOnShow(std::string_view panel, std::map<std::string_view, bool> parts) {
        const auto shown = Shown(panel);
        for (const auto& [path, isShown] : parts) {
            EXPECT_EQ(shown.contains(std::string(path)), isShown) << panel << ": " << path;
        }
    }

    /// The texts on show under a path, in the order of the tree, with a cell's texts one after another.
    std::vector<std::string> TextsUnder(std::string_view panel, std::string_view path) {
        std::vector<std::string> texts;
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        for (const Platform::Json& node : tree["nodes"].AsArray()) {
            if (node["path"].AsString().starts_with(path) && node["text"].isString()) {
                texts.push_back(node["text"].AsString());
            }
        }
        return texts;
    }

    /// How many nodes of that path are on show: the cells of a list share their paths.
    int CountShown(std::string_view panel, std::string_view path) {
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        return static_cast<int>(std::ranges::count_if(
            tree["nodes"].AsArray(), [&](const Platform::Json& node) { return node["path"] == path; }));
    }

    std::string_view InLanguage(std::string_view en, std::string_view pt) const { return GetParam() ? en : pt; }

    static std::string SpriteOf(Dorvi::UIKey panel, std::string_view target) {
        const auto& sprite = Target(panel, target).GetComponent<Engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }

    std::string Language() const { return GetParam() ? "en" : "pt"; }
    std::string Service() const { return GetParam() ? "Paypal" : "Picpay"; }
};

/// Names the cases of a suite by their language.
inline std::string LanguageName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "English" : "Portuguese";
}

}  // namespace Testing
