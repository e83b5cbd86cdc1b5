#pragma once

#include "sdk/local/mediation/house_ad.h"

namespace Sdk {

/// A house ad that takes the whole screen and counts down. For as long as one exists, the game gets neither touches
/// nor the back key, and its sound is down.
class HouseAdScreen final : public HouseAd {
public:
    /// The one that the player sees, or null.
    static HouseAdScreen* top();

    void Present(AdFormat format, const Creative& creative, const Mediation::Translator& translate) override;

    /// Whether the countdown has run out.
    bool isFinished() const { return m_IsFinished; }
    Engine::Node& closeButton() const;

    void Bind(Engine::Fields& fields) override;

    Engine::Event<> onFinish;
    /// The player wants it gone, and its owner destroys it. Fires once, and nothing follows it.
    Engine::Event<> onClose;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void ShowCountdown();
    void Close();

    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Text> m_Status;
    Engine::Ref<Engine::Image> m_Progress;

    float m_Seconds = 0;
    float m_Watched = 0;
    int m_ShownSecondsLeft = -1;
    bool m_IsFinished = false;
    bool m_IsClosing = false;
};

}  // namespace Sdk
