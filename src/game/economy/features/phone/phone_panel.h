#pragma once

#include <vector>

#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class PhonePiece;

/// The phone puzzle: each gain uncovers one piece of the picture, the first few free and the rest for a rewarded ad.
class PhonePanel final : public AbstractPanel {
public:
    /// How much of the picture is uncovered, on a bar and its label.
    static void ShowProgress(Image& bar, Text& label);

    void Bind(Fields& fields) override;

private:
    void OnUIInit() override;
    void OnOpen() override;

    void CreatePieces();
    void OnClickGain();
    void OnAdWatched(bool isClicked);
    void DrawPiece();
    void UpdateAdTip();
    void OnClickRedeem();
    void OnClickClose();

    Ref<Button> m_BtnClose, m_GainBtn, m_RedeemBtn;
    Ref<Node> m_TransBack, m_TransFront, m_PieceTemplate, m_AdTip;
    Ref<Image> m_ProgressImg;
    Ref<Text> m_ProgressTex;
    std::vector<Ref<PhonePiece>> m_PhoneList;
};

}  // namespace Tallowin::Game
