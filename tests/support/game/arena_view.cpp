/*
 * Turns the JSON answer about the arena's nodes into plain records once, in the constructor, and
 * then answers path queries from them. The queries go through the records in order and hand out
 * copies, so a view keeps telling of the moment it was read, even as the game runs on.
 */
#include "support/game/arena_view.h"

#include <algorithm>

namespace Testing {

using Platform::Json;

ArenaView::ArenaView(const Json& tree) {
    for (const Json& node : tree["nodes"].AsArray()) {
        Shown& shown = m_Nodes.emplace_back(Shown{
            .path = node["path"].AsString(),
            .place = {static_cast<float>(node["x"].AsDouble()), static_cast<float>(node["y"].AsDouble())},
        });
        // A node without the key keeps no sprite, while a key whose value is not a string gives
        // "", so the two stay apart.
        if (node.Contains("sprite")) shown.sprite = node["sprite"].isString() ? node["sprite"].AsString() : "";
        if (node.Contains("color")) shown.color = node["color"].AsString();
        if (node.Contains("alpha")) shown.alpha = node["alpha"].AsDouble();
        if (node.Contains("animation")) shown.animation = node["animation"].AsString();
    }
}

std::vector<ArenaView::Shown> ArenaView::All(std::string_view path) const {
    std::vector<Shown> found;
    std::ranges::copy_if(m_Nodes, std::back_inserter(found), [&](const Shown& node) { return node.path == path; });
    return found;
}

std::optional<ArenaView::Shown> ArenaView::Find(std::string_view path) const {
    const auto found = std::ranges::find(m_Nodes, path, &Shown::path);
    return found == m_Nodes.end() ? std::nullopt : std::optional(*found);
}

std::vector<ArenaView::Shown> ArenaView::Under(std::string_view prefix) const {
    std::vector<Shown> found;
    // The prefix is compared as plain text: "Balls/Any" finds "Balls/AnyBallPre" too. End it with
    // a slash to get only what lies below a node.
    std::ranges::copy_if(m_Nodes, std::back_inserter(found),
                         [&](const Shown& node) { return node.path.starts_with(prefix); });
    return found;
}

}  // namespace Testing
