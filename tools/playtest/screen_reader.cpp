#include "playtest/screen_reader.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/draw_modifier.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/uiid.h"
#include "playtest/ad_watcher.h"
#include "playtest/arena_driver.h"
#include "resources/audio/audio_mgr.h"
#include "sdk/local/mediation/house_ad_stage.h"
#include "ui/panels/abstract_panel.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_probe.h"

namespace Playtest {
namespace {

using Platform::Json;

template <class Ids>
bool IsIdName(std::string_view name) {
    constexpr int kMostIds = 40;
    for (int i = 0; i < kMostIds; ++i) {
        if (EnumName(static_cast<Ids>(FirstEnumValue(Ids{}) + i)) == name) return true;
    }
    return false;
}

std::string HexColor(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

/// What every draw modifier on the node and above makes of its graphics: a disabled button's tint, a fade.
Color ModifiersTint(const Node& node) {
    DrawState state;
    for (const Node* owner = &node; owner; owner = owner->parent()) {
        for (const auto& component : owner->components()) {
            const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
            if (modifier && component->isActiveAndEnabled()) modifier->Modify(state);
        }
    }
    return state.tint;
}

/// The clip that the node's skeleton or animator plays, if one does. A ball has both: the skeleton turns its body
/// and the animator pops it.
std::optional<std::string> PlayedClip(const Node& node) {
    const ClipPlayer* players[] = {node.GetComponent<Skeleton>(), node.GetComponent<Animator>()};
    for (const ClipPlayer* player : players) {
        if (player && player->isActiveAndEnabled() && player->isPlaying()) return std::string(player->clipName());
    }
    return std::nullopt;
}

void DescribeNode(Node& node, const std::string& path, Json& nodes) {
    const Text* text = node.GetComponent<Text>();
    const Vec2 center = ScreenCenter(node);
    Json described = Json::Object{{"path", path},
                                  {"text", text && text->enabled() ? Json(text->text()) : Json()},
                                  {"tappable", IsTappableControl(node)},
                                  {"x", Rounded(center.x)},
                                  {"y", Rounded(center.y)}};
    const Image* image = node.GetComponent<Image>();
    if (image && image->enabled()) {
        described.Set("sprite", image->shownSprite() ? Json(image->shownSprite()->name()) : Json());
        if (image->isFilled()) described.Set("fill", Rounded(image->fillAmount()));
    }
    const Graphic* graphic = nullptr;
    if (text && text->enabled()) {
        graphic = text;
    } else if (image && image->enabled()) {
        graphic = image;
    }
    if (graphic) {
        // As the screen shows it: the graphic's own colour under the tints above it, with its own opacity in the
        // colour and the fades above it in the alpha. A plain white image is no colour of its own; a text always
        // has one.
        const Color tint = ModifiersTint(node);
        const Color own = graphic->color();
        const Color drawn{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a};
        if (graphic == text || drawn != Color{}) described.Set("color", HexColor(drawn));
        described.Set("alpha", Rounded(graphic->alpha() * tint.a));
    } else if (const auto* sprite = node.GetComponent<SpriteRenderer>(); sprite && sprite->enabled()) {
        // In the world, where nothing fades a subtree: the sprite's own tint is all.
        described.Set("sprite", sprite->sprite() ? Json(sprite->sprite()->name()) : Json());
        if (sprite->color() != Color{}) described.Set("color", HexColor(sprite->color()));
        described.Set("alpha", Rounded(sprite->color().a));
    }
    if (std::optional<std::string> clip = PlayedClip(node)) described.Set("animation", *clip);
    nodes.Add(std::move(described));
}

}  // namespace

void DescribeChildren(const Node& parent, const std::string& prefix, Json& nodes) {
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        DescribeNode(*child, prefix + child->name(), nodes);
        DescribeChildren(*child, prefix + child->name() + "/", nodes);
    }
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

std::vector<AbstractPanel*> OpenPanels() {
    // Asking for the manager would make it, before the game's start-up is ready for that.
    static Ref<UIMgr> s_Manager;
    if (!s_Manager) s_Manager = Scene::FindComponent<UIMgr>();
    if (!s_Manager) return {};
    std::vector<AbstractPanel*> panels = s_Manager->activePanels();
    std::erase_if(panels, [](const AbstractPanel* panel) { return !panel->hasOpen(); });
    return panels;
}

std::string PanelName(const AbstractPanel& panel) {
    const int id = panel.uiID();
    if (id >= FirstEnumValue(SDKUI{})) return KeyText(static_cast<SDKUI>(id));
    return id >= FirstEnumValue(EngineUI{}) ? KeyText(static_cast<EngineUI>(id)) : KeyText(static_cast<UIID>(id));
}

AbstractPanel* FindPanel(std::string_view name) {
    AbstractPanel* highest = nullptr;
    for (AbstractPanel* panel : OpenPanels()) {
        if (PanelName(*panel) == name) highest = panel;
    }
    if (!highest && (name.empty() || !(IsIdName<UIID>(name) || IsIdName<EngineUI>(name) || IsIdName<SDKUI>(name)))) {
        throw std::runtime_error("no panel is named \"" + std::string(name) + '"');
    }
    return highest;
}

bool HasSettled(const AbstractPanel& panel) {
    const auto* animator = panel.node().GetComponent<Animator>();
    return !animator || animator->clipName() != "Open";
}

bool IsTappableControl(Node& node) {
    const auto* control = node.GetComponent<Selectable>();
    if (control ? !control->IsUsable() : !node.GetComponent<ClickHandler>()) return false;
    return !UIProbe::WhyUntappable(node);
}

Json DescribeTree(AbstractPanel& panel) {
    Json nodes = Json::Array{};
    DescribeChildren(panel.node(), "", nodes);
    return Json::Object{{"nodes", std::move(nodes)}};
}

Json DescribeState() {
    Json panels = Json::Array{};
    for (const AbstractPanel* panel : OpenPanels()) panels.Add(PanelName(*panel));
    Json sounds = Json::Array{};
    for (const std::string& name : AudioMgr::PlayingSounds()) sounds.Add(name);
    const GameData* data = PlayerInfoMgr::data();
    Json state = Json::Object{{"time", Rounded(Time::realtimeSinceStartup())},
                              {"panels", std::move(panels)},
                              {"toast", Platform::ToJson(OpenPanels().empty() ? std::nullopt : UIProbe::ToastText())},
                              {"ad", DescribeAd()},
                              {"banner", Sdk::HouseAdStage::isBannerShowing()},
                              {"sounds", std::move(sounds)},
                              {"data", data ? Platform::ToJson(*data) : Json()}};
    DescribeArena(state);
    return state;
}

}  // namespace Playtest
