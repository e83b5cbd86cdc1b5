/*
 * Checks what a panel shows against a table of expected lines. `Tree` asks the playtest command
 * for the nodes on show and `OnShow` indexes them by path, while `AllPaths` walks the live scene
 * and so also knows the hidden ones. `ExpectLines` needs both to tell a hidden node from a
 * mistyped path. The smaller queries read the same answer afresh on each call, so each tells of
 * the panel as it is at that moment.
 */
#include "support/game/panel_lines.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "playtest/screen_reader.h"
#include "ui/panels/abstract_panel.h"

namespace Testing {

using Platform::Json;

std::vector<PanelLinesTest::ShownNode> PanelLinesTest::Tree(std::string_view panel) {
    std::vector<ShownNode> nodes;
    const Json tree = Do(fmt::format("tree {}", panel));
    for (const Json& node : tree["nodes"].AsArray()) {
        const Json& text = node["text"];
        ShownNode& shown = nodes.emplace_back(ShownNode{
            .path = node["path"].AsString(),
            .text = text.isString() ? std::optional(text.AsString()) : std::nullopt,
            .isTappable = node["tappable"].AsBool(),
            .x = node["x"].AsDouble(),
            .y = node["y"].AsDouble(),
        });
        // Keys that may be missing are tested first, so that a field the answer leaves out keeps
        // its default and is not read as 0 or "". A sprite key without a string still counts as
        // present and gives "".
        if (node.Contains("sprite")) shown.sprite = node["sprite"].isString() ? node["sprite"].AsString() : "";
        if (node.Contains("fill")) shown.fill = node["fill"].AsDouble();
        if (node.Contains("color")) shown.color = node["color"].AsString();
        if (node.Contains("alpha")) shown.alpha = node["alpha"].AsDouble();
        if (node.Contains("animation")) shown.animation = node["animation"].AsString();
    }
    return nodes;
}

std::map<std::string, PanelLinesTest::ShownNode> PanelLinesTest::OnShow(std::string_view panel) {
    std::map<std::string, ShownNode> nodes;
    // `emplace` keeps the first node of a path and drops later ones, so in a list of like rows
    // only the first can be looked up here. The key is copied before the node is moved from, since
    // a pair builds its first member first.
    for (ShownNode& node : Tree(panel)) nodes.emplace(node.path, std::move(node));
    return nodes;
}

void PanelLinesTest::ExpectLines(std::string_view panel, const std::vector<Line>& lines, std::source_location where) {
    // Adds the position in `where` to each failure below. Without it a message would point only
    // into this method, which is the same for every table.
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the table of lines");
    const auto nodes = OnShow(panel);
    const std::set<std::string> paths = AllPaths(panel);
    for (const Line& line : lines) {
        // Comes before the test for being on show. Otherwise a line that expects a hidden node
        // would pass on a misspelt path, as nothing is on show there either.
        if (!paths.contains(line.path)) {
            ADD_FAILURE() << panel << ": no node has the path " << line.path;
            continue;
        }
        const auto found = nodes.find(line.path);
        // A node that is expected to be hidden and is hidden passes here, and the other fields of
        // its line are not looked at.
        if (found == nodes.end()) {
            if (line.isShown) ADD_FAILURE() << panel << ": " << line.path << " is not on show";
            continue;
        }
        if (!line.isShown) {
            ADD_FAILURE() << panel << ": " << line.path << " is on show";
            continue;
        }
        const ShownNode& shown = found->second;
        const bool inPortuguese = !m_Options.isEnglish;
        // The Portuguese text counts only when the game runs in Portuguese and the line gives one;
        // otherwise `en` serves for both languages. With neither given, the text is not checked.
        // The sprite below follows the same rule.
        const std::optional<std::string>& text = inPortuguese && line.pt ? line.pt : line.en;
        if (text) {
            EXPECT_EQ(shown.text, text) << panel << ": " << line.path;
        }
        const std::optional<std::string>& sprite = inPortuguese && line.spritePt ? line.spritePt : line.sprite;
        // Unlike the colour and the animation, "" is compared as it stands: it asks for a node
        // that has the sprite key but no name in it.
        if (sprite) {
            EXPECT_EQ(shown.sprite, sprite) << panel << ": the sprite of " << line.path;
        }
        // Fill and alpha come to three decimals. A field asked for must be there: its absence is no default.
        const auto expectNear = [&](const std::optional<double>& shownValue, const std::optional<double>& wanted,
                                    std::string_view what) {
            if (!wanted) return;
            if (!shownValue) {
                ADD_FAILURE() << panel << ": " << line.path << " has no " << what;
                return;
            }
            // The tolerance covers the rounding of the answer: a wanted 1/3 matches a shown 0.333,
            // while 0.335 is off by about 0.0017 and fails.
            EXPECT_NEAR(*shownValue, *wanted, 0.0015) << panel << ": the " << what << " of " << line.path;
        };
        expectNear(shown.fill, line.fill, "fill");
        expectNear(shown.alpha, line.alpha, "alpha");
        // "" asks for none.
        const auto orNone = [](const std::string& value) {
            return value.empty() ? std::nullopt : std::optional(value);
        };
        if (line.color) {
            EXPECT_EQ(shown.color, orNone(*line.color)) << panel << ": the colour of " << line.path;
        }
        if (line.animation) {
            EXPECT_EQ(shown.animation, orNone(*line.animation)) << panel << ": the clip of " << line.path;
        }
    }
}

std::set<std::string> PanelLinesTest::AllPaths(std::string_view panel) {
    std::set<std::string> paths;
    const Dorvi::AbstractPanel* open = Playtest::FindPanel(panel);
    // A panel that is not open gives an empty set, not a failure.
    if (!open) return paths;
    // A lambda cannot name itself, so it is passed in as `self`, and the recursion needs the
    // return type written out. Paths start below the panel's own node, whose name is left out.
    const auto walk = [&paths](const auto& self, const Engine::Node& parent, const std::string& prefix) -> void {
        for (const auto& child : parent.children()) {
            paths.insert(prefix + child->name());
            self(self, *child, prefix + child->name() + "/");
        }
    };
    walk(walk, open->node(), "");
    return paths;
}

bool PanelLinesTest::IsTappable(std::string_view panel, std::string_view path) {
    const auto nodes = OnShow(panel);
    const auto found = nodes.find(std::string(path));
    // False also when the node is not on show, so a false answer does not prove that it is there
    // and inert.
    return found != nodes.end() && found->second.isTappable;
}

std::vector<std::string> PanelLinesTest::TextsUnder(std::string_view panel, std::string_view path) {
    std::vector<std::string> texts;
    for (const ShownNode& node : Tree(panel)) {
        // The added slash keeps out siblings whose names merely begin alike: "List/Row" takes in
        // "List/Row/Text" but not "List/Row2". An empty path takes the whole panel.
        const bool isUnder = path.empty() || node.path == path || node.path.starts_with(fmt::format("{}/", path));
        if (isUnder && node.text && !node.text->empty()) texts.push_back(*node.text);
    }
    return texts;
}

int PanelLinesTest::CountShown(std::string_view panel, std::string_view path) {
    // Counts over `Tree` and not `OnShow`, which would fold nodes with the same path into one.
    return static_cast<int>(std::ranges::count(Tree(panel), path, &ShownNode::path));
}

std::string PanelLinesTest::SpriteOf(Dorvi::UIKey panel, std::string_view target) {
    const auto& sprite = Target(panel, target).GetComponent<Engine::Image>()->sprite();
    return sprite ? sprite->name() : "";
}

// Names the runs of a parameterised test, where true stands for English. GoogleTest accepts only
// letters, digits and underscores in such names, and they must differ from each other.
std::string LanguageName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "English" : "Portuguese";
}

}  // namespace Testing
