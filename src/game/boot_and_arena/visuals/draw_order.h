#pragma once

#include "game/prelude.h"
#include "ui/panels/parts/sorting_order_observer.h"

// Components that work out what is drawn over what.
namespace Tallowin::Game {

/// Draws its node's renderer over those that stand higher in the world.
class PosRendererSorter final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;

    int m_SortOrderBase = 5000;
    /// Added to the sorting order.
    float m_OffsetY = 0;
    bool m_RunOnce = false;
    /// Seconds between two looks.
    float m_DeltaCheckTime = 0.1f;
    Ref<Renderer> m_Renders;
    float m_Timer = 0;
};

/// Keeps its node's depth equal to the height of a reference node, by default its own.
class AdjustAxis final : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { OnUpdate(); }

private:
    void OnUpdate() override;

    Ref<Node> m_TransRefer;
};

/// Gives its node's renderer the sorting order of the parent's, once.
class SpriteText final : public Component {
protected:
    void OnStart() override;
};

/// Keeps a renderer, a canvas or both at a fixed distance from a canvas of their panel.
class UISortingOrderObserver final : public SortingOrderObserver {
public:
    void OnSortingOrderUpdate() override;
    void Bind(Fields& fields) override;

private:
    Ref<Canvas> m_ObserverCanvas;
    int m_OrderCustomOffset = 0;
    Ref<Renderer> m_CustomRenderer;
    Ref<Canvas> m_TargetCustomCanvas;
};

/// Does the same for all the particle systems of an effect.
class EffectSortingOrderObserver final : public SortingOrderObserver {
public:
    void OnSortingOrderUpdate() override;
    void Bind(Fields& fields) override;

private:
    Ref<Node> m_Effect;
};

}  // namespace Tallowin::Game
