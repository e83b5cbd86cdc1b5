#include "support/game/panel_lines.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"

namespace Testing {

using Platform::Json;

std::vector<PanelLinesTest::ShownNode> PanelLinesTest::Tree(std::string_view panel) {
    std::vector<ShownNode> nodes;
    const Json tree = Do(fmt::format("tree {}", panel));
    for (const Json& node : tree["nodes"].AsArray()) {
        const Json& text = node["text"];
        nodes.push_back({node["path"].AsString(), text.isString() ? std::optional(text.AsString()) : std::nullopt,
                         node["tappable"].AsBool()});
    }
    return nodes;
}

std::map<std::string, PanelLinesTest::ShownNode> PanelLinesTest::OnShow(std::string_view panel) {
    std::map<std::string, ShownNode> nodes;
    for (ShownNode& node : Tree(panel)) nodes.emplace(node.path, std::move(node));
    return nodes;
}

void PanelLinesTest::ExpectLines(std::string_view panel, const std::vector<Line>& lines, std::source_location where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "the table of lines");
    const auto nodes = OnShow(panel);
    for (const Line& line : lines) {
        const auto found = nodes.find(line.path);
        if (found == nodes.end()) {
            if (line.isShown) ADD_FAILURE() << panel << ": " << line.path << " is not on show";
            continue;
        }
        if (!line.isShown) {
            ADD_FAILURE() << panel << ": " << line.path << " is on show";
            continue;
        }
        const std::optional<std::string>& text = m_Options.isEnglish || !line.pt ? line.en : line.pt;
        if (text) {
            EXPECT_EQ(found->second.text, text) << panel << ": " << line.path;
        }
    }
}

bool PanelLinesTest::IsTappable(std::string_view panel, std::string_view path) {
    const auto nodes = OnShow(panel);
    const auto found = nodes.find(std::string(path));
    return found != nodes.end() && found->second.isTappable;
}

std::vector<std::string> PanelLinesTest::TextsUnder(std::string_view panel, std::string_view path) {
    std::vector<std::string> texts;
    for (const ShownNode& node : Tree(panel)) {
        const bool isUnder = path.empty() || node.path == path || node.path.starts_with(fmt::format("{}/", path));
        if (isUnder && node.text && !node.text->empty()) texts.push_back(*node.text);
    }
    return texts;
}

int PanelLinesTest::CountShown(std::string_view panel, std::string_view path) {
    return static_cast<int>(std::ranges::count(Tree(panel), path, &ShownNode::path));
}

std::string PanelLinesTest::SpriteOf(Dorvi::UIKey panel, std::string_view target) {
    const auto& sprite = Target(panel, target).GetComponent<Engine::Image>()->sprite();
    return sprite ? sprite->name() : "";
}

std::string LanguageName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "English" : "Portuguese";
}

}  // namespace Testing
