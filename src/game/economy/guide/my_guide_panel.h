#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

class CircleShaderControl;

/// One step of a guide: a dark screen with a hole over one button, a hand and a speech bubble. Its arguments are
/// [step, button or null, panel name, node path].
///
/// It never traps the player. While something else covers the button the guide hides and lets touches through, and a
/// step whose button is missing or hidden is skipped.
class MyGuidePanel final : public AbstractPanel {
public:
    /// Null when the panel is not open or has no such node. An empty path is the panel itself.
    static Node* FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath);

    void Bind(Fields& fields) override;

protected:
    void OnPanelOpen(const Args& args) override;
    void OnClose() override { ReleaseTarget(); }

private:
    void OnLateUpdate() override;

    void ReadArguments(const Args& args);
    void StartGuideStep();
    void TakeTarget(Button& button);
    void FindTarget();
    void ReleaseTarget();
    bool IsTargetInReach() const;
    void PointAtTarget();
    void OnGuideBtnClick();
    void OnFinish();

    /// All that is seen, and that catches touches.
    Ref<Node> m_View;
    Ref<Node> m_BgObj;
    Ref<CircleShaderControl> m_Control;
    Ref<Node> m_GuideHand;
    Ref<Node> m_TalkObj;
    Ref<Node> m_TalkTra;
    Ref<Node> m_TalkTail;
    Ref<Text> m_TxtContent;

    int m_CurStepId = 0;
    Ref<Button> m_GuideBtn;
    std::string m_TargetPanel;
    std::string m_TargetUINodePath;
    /// In real time: when the step stops waiting for its button. Nothing between steps.
    std::optional<double> m_PatienceEnd;
};

}  // namespace Tallowin::Game
