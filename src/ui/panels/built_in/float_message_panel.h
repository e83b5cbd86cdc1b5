#pragma once

#include <memory>
#include <stack>
#include <string>

#include "engine/base/math.h"
#include "resources/pools/game_object_pool.h"
#include "ui/panels/abstract_panel.h"
#include "ui/panels/ui_root.h"

namespace Engine {
class Text;
}

namespace Dorvi {

struct FloatMsg {
    std::string m_Message;

    const std::string& message() const { return m_Message; }
};

/// One toast: a text on a background.
class FloatMessageItem final : public Component {
public:
    Text& text() const { return *m_Text; }
    void SetFloatMsg(const FloatMsg& msg);

    void Bind(Fields& fields) override;

private:
    Ref<Text> m_Text;
};

/// Plays toasts above all other panels, and closes itself when the last has faded. Toasts that come too quickly wait,
/// and the newest of them goes first.
class FloatMessagePanel final : public AbstractPanel {
public:
    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    void PlayFloatMessage(std::string msg);
    void ShowMsg(std::string msg) { PlayFloatMessage(std::move(msg)); }
    /// With `check`, the toast waits if the last one was only just shown.
    void ShowMsg(FloatMsg msgVo, bool check);
    bool CheckIsShowAble() const;

    /// The text of the latest toast that is still on the screen; null when there is none.
    const std::string* newestMessage() const;

    void Bind(Fields& fields) override;

protected:
    void BeforDestroy() override;
    void OnUIInit() override { InitFloatMessage(); }
    /// A text as the first argument is shown.
    void OnPanelOpen(const Args& args) override;

private:
    void OnUpdate() override;
    void InitFloatMessage();
    void Animate(FloatMessageItem& item);

    Ref<Node> m_Prefab;
    Ref<Node> m_Root;
    Vec3 m_StartPos;
    Vec3 m_EndPos;
    /// Seconds of the rise, and again of the fade.
    float m_AnimTime = 1;
    /// The least real time between two toasts.
    float m_SendOffsetTime = 0.1f;

    std::stack<FloatMsg> m_MsgList;
    std::unique_ptr<GameObjectPool> m_GameObjectPool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    Color m_InitColor;
};

}  // namespace Dorvi
