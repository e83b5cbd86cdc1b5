#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// A wheel of six segments under a fixed pointer. It only shows a result: its owner picks the segment and pays for it.
class PrizeWheel final : public Component {
public:
    static constexpr int kSegments = 6;

    /// An index as likely as its weight. At least one weight must be positive.
    static int PickByWeight(std::span<const int> weights);
    /// The segment under the pointer when the disc stands at this angle.
    static int SegmentAt(float degrees);
    int pointedSegment() const;

    /// Turns twice round and stops with the pointer on the segment. `onShown` runs after a short celebration.
    void SpinTo(int segment, Action onShown);
    /// Turns once a second until the next spin.
    void SpinForever();
    /// Shows the ring of this segment alone.
    void Select(int segment);

    void Bind(Fields& fields) override;

private:
    void FollowPointer();
    void Celebrate(const Action& onShown);

    Ref<Node> m_Disc;
    Ref<Node> m_Pointer;
    Ref<Node> m_Effect;
    /// Each segment's selection ring.
    std::vector<Ref<Node>> m_PrizeItem;
    int m_Selected = -1;
};

}  // namespace Tallowin::Game
