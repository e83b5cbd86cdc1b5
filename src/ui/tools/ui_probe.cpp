/*
 * Finds nodes in a panel and judges whether a touch would reach them. A target is tried as a bound
 * field first and as a path second, so a field wins when both would match.
 */
#include "ui/tools/ui_probe.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_space.h"
#include "platform/text/strings.h"
#include "ui/panels/built_in/float_message_panel.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_tools.h"

namespace Dorvi::UIProbe {
namespace {

Node* FindByField(AbstractPanel& panel, std::string_view target) {
    // "m_CardItemList.0.m_Btn" gives three steps: the first is looked up on the panel, and each
    // later one inside the field found before it.
    const std::vector<std::string> steps = Platform::Split(target, '.');
    Field field = Fields::Of(panel).Find(steps.front());
    for (size_t i = 1; i < steps.size(); ++i) field = field.Member(steps[i]);
    return field.node();
}

Node* FindByPath(Node& root, std::string_view path) {
    Node* best = nullptr;
    root.ForEachNode([&](Node& start) {
        Node* match = start.Find(path);
        // The first match is kept, and gives way only while it is hidden and a later one is shown.
        if (match && (!best || (!UITools::IsShown(best) && UITools::IsShown(match)))) best = match;
    });
    return best;
}

}  // namespace

Node* FindTarget(AbstractPanel& panel, std::string_view target) {
    Node* bound = FindByField(panel, target);
    return bound ? bound : FindByPath(panel.node(), target);
}

std::optional<std::string> WhyUntappable(const Node& node) {
    // The checks run from the broadest to the narrowest, and the first that fails gives the
    // reason.
    if (!UITools::IsShown(&node)) return "it is hidden";
    const Vec2 point = ScreenCenter(node);
    if (!Screen::rect().Contains(point)) return "it is off the screen";
    Node* hit = PointerRouter::TopHit(point);
    if (!hit) return "it takes no touches";

    // A touch on a label reaches the button that it is written on.
    const Node* clicked = PointerRouter::ClickTarget(*hit);
    if (hit->IsUnder(node) || (clicked && node.IsUnder(*clicked))) return std::nullopt;
    return "it is covered by " + hit->path();
}

std::optional<std::string> ToastText() {
    const auto* panel = UIMgr::S()->FindPanel<FloatMessagePanel>(EngineUI::FloatMessagePanel);
    // Without an open toast panel, or without a message on it, the result is empty.
    const std::string* text = panel ? panel->newestMessage() : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace Dorvi::UIProbe
