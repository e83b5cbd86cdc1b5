/*
 * Draws a canvas and finds what a touch hits, both from flat lists gathered from the tree.
 * `RefreshContents` rebuilds the lists when the scene's structure version has moved on: `Collect`
 * walks the nodes in drawing order and opens a scope for each active draw modifier. `Draw` then
 * works out each scope's state from the one around it and draws the graphics, while for hidden
 * ones it may prepare what they are about to need. `TopHit` walks the same order backwards.
 */
#include "engine/ui/canvas.h"

#include <array>
#include <ranges>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {
namespace {

std::vector<Canvas*> s_Enabled;
/// How far ahead the first pose that is made ready lies: the next frame.
constexpr float kAheadSeconds = 1.f / 60;

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return s_Enabled;
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(m_OverrideSorting, overrides) == overrides) return;
    // The switch moves contents between this canvas and the outer ones without touching the
    // structure version, so their lists are dropped by hand.
    for (Canvas* canvas = this; canvas; canvas = canvas->outerCanvas()) canvas->m_ContentsVersion.reset();
}

Camera* Canvas::camera() const {
    if (m_Camera) return m_Camera;
    const Canvas* outer = outerCanvas();
    return outer ? outer->camera() : nullptr;
}

void Canvas::SetCamera(Camera* camera) {
    m_Camera = camera;
    FitToCamera();
}

Canvas& Canvas::rootCanvas() {
    Canvas* outer = outerCanvas();
    return outer ? outer->rootCanvas() : *this;
}

// Starts at the parent, so that a canvas does not find itself.
Canvas* Canvas::outerCanvas() const {
    return node().parent() ? node().parent()->GetComponentInParent<Canvas>() : nullptr;
}

Node* Canvas::TopHit(Vec2 screenPoint, const Camera& camera) {
    RefreshContents();
    // What is drawn last lies on top. An area without an enabled raycaster on or above its node is
    // passed over, and the search goes on beneath it.
    for (const auto& [touched, area] : std::views::reverse(m_Touchables)) {
        if (!GraphicRaycaster::Hits(*touched, *area, screenPoint, camera)) continue;
        const auto* raycaster = touched->GetComponentInParent<GraphicRaycaster>();
        if (raycaster && raycaster->enabled()) return touched;
    }
    return nullptr;
}

void Canvas::Draw(DrawList& list) {
    RefreshContents();
    const DrawState plain;
    const auto stateOf = [&](int scope) -> const DrawState& {
        return scope == kNoScope ? plain : m_Scopes[scope].state;
    };
    // A scope is stored after the one around it, so the outer state is ready when the inner one
    // copies it.
    for (Scope& scope : m_Scopes) {
        const DrawState& outer = stateOf(scope.outer);
        scope.state = outer;
        scope.modifier->Modify(scope.state);
        // A scope inside one that is coming comes with it, as it will look then.
        scope.coming.clear();
        if (scope.outer != kNoScope) {
            for (const DrawState& outerComing : m_Scopes[scope.outer].coming) {
                DrawState coming = outerComing;
                scope.modifier->Modify(coming);
                if (coming.tint.a > 0) scope.coming.push_back(coming);
            }
        }
        // Asked only of the modifier that does the hiding: with an outer scope already invisible,
        // this one has nothing to show by itself.
        if (scope.state.tint.a <= 0 && outer.tint.a > 0) scope.modifier->Coming(outer, scope.coming);
    }
    for (int scope = 0; scope < static_cast<int>(m_Scopes.size()); ++scope) {
        const int outer = m_Scopes[scope].outer;
        if (m_Scopes[scope].state.tint.a <= 0 && stateOf(outer).tint.a > 0) DrawClipAhead(list, scope);
    }
    for (const auto& [graphic, scope] : m_Drawn) {
        const DrawState& state = stateOf(scope);
        if (state.tint.a <= 0) {
            if (scope != kNoScope && !m_Scopes[scope].coming.empty()) DrawAhead(list, *graphic, m_Scopes[scope].coming);
            continue;
        }
        list.SetTransform(state.warp * graphic->node().localToWorld());
        if (state.clip) list.PushClip(*state.clip);
        graphic->Draw(list, state.tint);
        if (state.clip) list.PopClip();
    }
}

void Canvas::DrawAhead(DrawList& list, Graphic& graphic, const std::vector<DrawState>& states) {
    list.BeginAhead();
    for (const DrawState& state : states) {
        list.SetTransform(state.warp * graphic.node().localToWorld());
        if (state.clip) list.PushClip(*state.clip);
        graphic.Draw(list, state.tint);
        if (state.clip) list.PopClip();
    }
    list.EndAhead();
}

void Canvas::DrawClipAhead(DrawList& list, int scope) {
    auto* player = m_Scopes[scope].owner->GetComponent<ClipPlayer>();
    if (!player || !player->isPlaying()) return;
    // Scaled text is drawn at the next power of two of its size, and a picture at the level of its size, so the first
    // frame after this one, a few poses on the way and the end cover what the clip shows, such as a popup's spring.
    const float length = player->clipLength();
    // A clip of 0.5 s has its first look at share 1/30. One without length goes straight to its
    // end, which also avoids dividing by zero.
    const std::array<float, 5> shares{length > 0 ? kAheadSeconds / length : 1, 0.35f, 0.55f, 0.75f, 1};
    // The state around the scope, since the scope's own is invisible at this moment.
    const DrawState& outer = m_Scopes[scope].outer == kNoScope ? DrawState{} : m_Scopes[m_Scopes[scope].outer].state;
    player->LookAhead(shares, [&] {
        list.BeginAhead();
        for (const auto& [graphic, inner] : m_Drawn) {
            if (!ShowsWith(inner, scope)) continue;
            list.SetTransform(outer.warp * graphic->node().localToWorld());
            graphic->Draw(list, outer.tint);
        }
        list.EndAhead();
    });
}

// Climbs from the graphic's scope towards `outer`, trying each modifier in between on a plain
// state. The modifier of `outer` itself is not tried, as it is the one known to hide.
bool Canvas::ShowsWith(int scope, int outer) const {
    for (; scope != kNoScope; scope = m_Scopes[scope].outer) {
        if (scope == outer) return true;
        DrawState alone;
        m_Scopes[scope].modifier->Modify(alone);
        if (alone.tint.a <= 0) return false;
    }
    return false;
}

void Canvas::Bind(Fields& fields) {
    Renderer::Bind(fields);
    fields("camera", m_Camera)("overrideSorting", m_OverrideSorting);
}

void Canvas::OnEnable() {
    s_Enabled.push_back(this);
    Screen::onResized().Add(this, &Canvas::FitToCamera);
    FitToCamera();
}

void Canvas::OnDisable() {
    std::erase(s_Enabled, this);
    Screen::onResized().Remove(this, &Canvas::FitToCamera);
}

void Canvas::SetReferenceResolution(Vec2 size) {
    m_ReferenceResolution = size;
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (!m_Camera) return;
    Vec2 size = m_Camera->pixelSize();
    // The larger ratio wins, so that both sides fit. A reference of 800 by 600 on 1000 by 500
    // pixels gives ratios 0.8 and 1.2, hence a canvas of 1200 by 600.
    if (m_ReferenceResolution)
        size = size * std::max(m_ReferenceResolution->x / size.x, m_ReferenceResolution->y / size.y);
    node().SetSize(size);
    // The view is twice `orthographicSize` high, so at size 5 a canvas 600 units high gets scale
    // 1/60.
    node().SetLocalScale(Vec3::All(2 * m_Camera->orthographicSize() / size.y));
    node().SetPosition({m_Camera->node().position().xy(), node().position().z});
}

void Canvas::RefreshContents() {
    if (m_ContentsVersion == Scene::structureVersion()) return;
    m_ContentsVersion = Scene::structureVersion();
    m_Scopes.clear();
    m_Drawn.clear();
    m_Touchables.clear();
    // A canvas that is part of an outer one keeps empty lists. One that overrides sorting still
    // obeys the modifiers above it, so their scopes are opened first.
    if (drawsItself()) Collect(node(), OpenScopesDownTo(node().parent()));
}

// Several modifiers on one node nest in component order. The innermost scope is returned, or
// `outer` when the node has none.
int Canvas::OpenScopes(const Node& owner, int outer) {
    for (const auto& component : owner.components()) {
        const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
        if (!modifier || !component->isActiveAndEnabled()) continue;
        m_Scopes.push_back({modifier, &owner, outer, {}, {}});
        outer = static_cast<int>(m_Scopes.size()) - 1;
    }
    return outer;
}

// Recurses to the root before opening anything, which puts outer scopes ahead of inner ones as
// `Draw` needs.
int Canvas::OpenScopesDownTo(const Node* owner) {
    return owner ? OpenScopes(*owner, OpenScopesDownTo(owner->parent())) : kNoScope;
}

void Canvas::Collect(Node& owner, int outer) {
    if (!owner.activeInHierarchy()) return;
    const Canvas* inner = owner.GetComponent<Canvas>();
    // An inner canvas that overrides sorting draws its part itself, and a disabled one hides
    // everything under it.
    if (inner && inner != this && (inner->m_OverrideSorting || !inner->enabled())) return;

    const int scope = OpenScopes(owner, outer);
    for (const auto& component : owner.components()) {
        const auto* area = dynamic_cast<const TouchArea*>(component.get());
        if (!area || !component->isActiveAndEnabled()) continue;
        m_Touchables.push_back({&owner, area});
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) m_Drawn.push_back({graphic, scope});
    }
    // Children follow their parent's own graphics, and so cover them.
    for (const auto& child : owner.children()) Collect(*child, scope);
}

}  // namespace Engine
