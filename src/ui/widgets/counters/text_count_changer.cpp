/*
 * Writes a count into a text and, when asked, plays a short swell of the node as the count
 * changes. The tween is kept in `m_Tweener`, so that a new pop can stop the one before it.
 */
#include "ui/widgets/counters/text_count_changer.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"

namespace Dorvi {
namespace {

constexpr float kPopScale = 1.2f;
constexpr float kGrowSeconds = 0.3f, kShrinkSeconds = 0.2f;

}  // namespace

void TextCountChanger::OnCreate() {
    if (!m_Label) m_Label = node().GetComponent<Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
    // Tests the old count, so it must run before the assignment below. The count starts at -1, so
    // the first call never pops.
    if (m_Count > 0 && anim) PlayPopAnim();
    m_Count = count;
    if (m_Label) m_Label->SetText(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
    m_Tweener.Kill();
    m_Tweener = Tweens::NewSequence(node())
                    .Append(Tweens::Scale(node(), kPopScale, kGrowSeconds))
                    .Append(Tweens::Scale(node(), 1.f, kShrinkSeconds));
}

void TextCountChanger::Bind(Fields& fields) {
    fields("m_Label", m_Label);
}

}  // namespace Dorvi
