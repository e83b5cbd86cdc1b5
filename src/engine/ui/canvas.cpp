#include "engine/ui/canvas.h"

#include <ranges>
#include <utility>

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

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return s_Enabled;
}

void Canvas::SetOverrideSorting(bool overrides) {
    if (std::exchange(m_OverrideSorting, overrides) == overrides) return;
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

Canvas* Canvas::outerCanvas() const {
    return node().parent() ? node().parent()->GetComponentInParent<Canvas>() : nullptr;
}

Node* Canvas::TopHit(Vec2 screenPoint, const Camera& camera) {
    RefreshContents();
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
    for (Scope& scope : m_Scopes) {
        scope.state = stateOf(scope.outer);
        scope.modifier->Modify(scope.state);
    }
    for (const auto& [graphic, scope] : m_Drawn) {
        const DrawState& state = stateOf(scope);
        if (state.tint.a <= 0) continue;
        list.SetTransform(state.warp * graphic->node().localToWorld());
        if (state.clip) list.PushClip(*state.clip);
        graphic->Draw(list, state.tint);
        if (state.clip) list.PopClip();
    }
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
    if (m_ReferenceResolution)
        size = size * std::max(m_ReferenceResolution->x / size.x, m_ReferenceResolution->y / size.y);
    node().SetSize(size);
    node().SetLocalScale(Vec3::All(2 * m_Camera->orthographicSize() / size.y));
    node().SetPosition({m_Camera->node().position().xy(), node().position().z});
}

void Canvas::RefreshContents() {
    if (m_ContentsVersion == Scene::structureVersion()) return;
    m_ContentsVersion = Scene::structureVersion();
    m_Scopes.clear();
    m_Drawn.clear();
    m_Touchables.clear();
    if (drawsItself()) Collect(node(), OpenScopesDownTo(node().parent()));
}

int Canvas::OpenScopes(const Node& owner, int outer) {
    for (const auto& component : owner.components()) {
        const auto* modifier = dynamic_cast<const DrawModifier*>(component.get());
        if (!modifier || !component->isActiveAndEnabled()) continue;
        m_Scopes.push_back({modifier, outer, {}});
        outer = static_cast<int>(m_Scopes.size()) - 1;
    }
    return outer;
}

int Canvas::OpenScopesDownTo(const Node* owner) {
    return owner ? OpenScopes(*owner, OpenScopesDownTo(owner->parent())) : kNoScope;
}

void Canvas::Collect(Node& owner, int outer) {
    if (!owner.activeInHierarchy()) return;
    const Canvas* inner = owner.GetComponent<Canvas>();
    if (inner && inner != this && (inner->m_OverrideSorting || !inner->enabled())) return;

    const int scope = OpenScopes(owner, outer);
    for (const auto& component : owner.components()) {
        const auto* area = dynamic_cast<const TouchArea*>(component.get());
        if (!area || !component->isActiveAndEnabled()) continue;
        m_Touchables.push_back({&owner, area});
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) m_Drawn.push_back({graphic, scope});
    }
    for (const auto& child : owner.children()) Collect(*child, scope);
}

}  // namespace Engine
