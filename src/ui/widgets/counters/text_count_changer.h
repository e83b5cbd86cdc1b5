#pragma once

#include "core/engine_names.h"
#include "engine/animation/tween.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Dorvi {

/// Shows a count, and pops when one that was above 0 is replaced.
class TextCountChanger : public Component {
public:
    void SetCount(int count, bool anim);
    /// A pop that is running hands over where it stands.
    void PlayPopAnim();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Ref<Text> m_Label;
    int m_Count = -1;
    Tween m_Tweener;
};

}  // namespace Dorvi
