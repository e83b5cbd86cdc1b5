#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

/// The numbered cover over one piece of the phone's picture, which goes when the piece has been drawn.
class PhonePiece final : public Component {
public:
    /// Each side of the phone lies under three columns of covers, numbered row by row.
    static constexpr int kPerSide = 18;

    void Init(int index);
    /// Shows the piece as the save record has it, under a burst of stars.
    void ShowDrawn();

    void Bind(Fields& fields) override;

private:
    void Refresh();

    Ref<Image> m_Cover;
    Ref<Text> m_Label;
    Ref<Node> m_Effect;
    int m_Index = 0;
};

}  // namespace Tallowin::Game
