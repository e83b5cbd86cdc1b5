/*
 * Sets sorting orders and depth from positions, parents or canvases. `PosRendererSorter` and
 * `AdjustAxis` follow a node's height as it moves, the first at intervals and the second on each
 * update. `SpriteText` copies an order once. The two observers work out theirs again whenever
 * `OnSortingOrderUpdate` is called, always from the canvas's current order, so repeated calls do
 * not add up.
 */
#include "game/boot_and_arena/visuals/draw_order.h"

#include "core/scene/transform_extensions.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace Tallowin::Game {
namespace {

constexpr float kOrdersPerUnit = 10;

}  // namespace

void PosRendererSorter::Bind(Fields& fields) {
    fields("m_SortOrderBase", m_SortOrderBase)("m_OffsetY", m_OffsetY);
    fields("m_RunOnce", m_RunOnce)("m_DeltaCheckTime", m_DeltaCheckTime);
}

void PosRendererSorter::OnCreate() {
    m_Renders = node().GetComponent<Renderer>();
}

void PosRendererSorter::OnLateUpdate() {
    m_Timer -= Time::deltaTime();
    // The timer starts at 0, so the first frame that takes any time sorts at once, without waiting
    // for the interval.
    if (m_Timer < 0 && m_Renders) {
        // Height counts against the order, ten for each unit: with the base of 5000 and no offset,
        // y = 2 gives 4980 and y = 1 gives 4990, which is drawn over it. The cast drops the
        // fraction.
        const float order = static_cast<float>(m_SortOrderBase) - kOrdersPerUnit * node().position().y + m_OffsetY;
        m_Renders->SetSortingOrder(static_cast<int>(order));
        m_Timer = m_DeltaCheckTime;
    }
    // This removes only the component, and the renderer keeps the order that it was given.
    if (m_RunOnce) Destroy();
}

void AdjustAxis::Bind(Fields& fields) {
    fields("m_TransRefer", m_TransRefer);
}

void AdjustAxis::OnUpdate() {
    CustomExtensions::SetZ(node(), (m_TransRefer ? *m_TransRefer : node()).position().y);
}

void SpriteText::OnStart() {
    auto* own = node().GetComponent<Renderer>();
    const auto* parents = node().parent() ? node().parent()->GetComponent<Renderer>() : nullptr;
    if (own && parents) own->SetSortingOrder(parents->sortingOrder());
}

void UISortingOrderObserver::OnSortingOrderUpdate() {
    if (!m_ObserverCanvas) return;
    const int order = m_ObserverCanvas->sortingOrder() + m_OrderCustomOffset;
    if (m_CustomRenderer) m_CustomRenderer->SetSortingOrder(order);
    if (m_TargetCustomCanvas) m_TargetCustomCanvas->SetSortingOrder(order);
}

void UISortingOrderObserver::Bind(Fields& fields) {
    // The base class has fields of its own to bind, so an override has to call it as well.
    SortingOrderObserver::Bind(fields);
    fields("m_ObserverCanvas", m_ObserverCanvas)("m_OrderCustomOffset", m_OrderCustomOffset);
    fields("m_CustomRenderer", m_CustomRenderer)("m_TargetCustomCanvas", m_TargetCustomCanvas);
}

void EffectSortingOrderObserver::OnSortingOrderUpdate() {
    if (!m_TargetCanvas || !m_Effect || m_Effect->childCount() == 0) return;
    for (auto* system : m_Effect->GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetSortingOrder(m_TargetCanvas->sortingOrder() + m_OrderOffset);
    }
}

void EffectSortingOrderObserver::Bind(Fields& fields) {
    SortingOrderObserver::Bind(fields);
    fields("m_Effect", m_Effect);
}

}  // namespace Tallowin::Game
