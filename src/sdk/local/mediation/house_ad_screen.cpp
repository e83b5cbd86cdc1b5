/*
 * Runs a full-screen house ad from its creation to its close. Present sets the length of the
 * countdown, OnUpdate adds up the time watched and raises onFinish when it is reached, and Close
 * raises onClose without destroying the node. Open screens share one stack, and only its last
 * entry reads Escape and counts time. The game's volume from before the first screen is kept
 * beside that stack until the last one goes.
 */
#include "sdk/local/mediation/house_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "platform/text/format.h"
#include "sdk/local/local_services.h"

namespace Sdk {

using namespace Engine;

namespace {

/// Bottom to top.
std::vector<HouseAdScreen*> s_Screens;
float s_GameVolume = 1;

}  // namespace

HouseAdScreen* HouseAdScreen::top() {
    return s_Screens.empty() ? nullptr : s_Screens.back();
}

Node& HouseAdScreen::closeButton() const {
    return m_BtnClose->node();
}

void HouseAdScreen::Present(AdFormat format, const Creative& creative, const Mediation::Translator& translate) {
    HouseAd::Present(format, creative, translate);
    m_Seconds = std::max(LocalServices::S().adSeconds, 0.f);
    ShowCountdown();
}

void HouseAdScreen::OnCreate() {
    HouseAd::OnCreate();
    // A second screen must not save the volume again: it would read the 0 set by the first, and
    // the game would stay silent afterwards.
    if (s_Screens.empty()) {
        s_GameVolume = Audio::masterVolume();
        Audio::SetMasterVolume(0);
        Gestures::SetSuspended(true);
    }
    s_Screens.push_back(this);
    m_BtnClose->onClick.Add(this, &HouseAdScreen::Close);
}

void HouseAdScreen::OnDestroy() {
    std::erase(s_Screens, this);
    if (!s_Screens.empty()) return;
    Audio::SetMasterVolume(s_GameVolume);
    Gestures::SetSuspended(false);
}

void HouseAdScreen::OnUpdate() {
    if (top() != this) return;
    if (Input::ConsumeKeyPress(Key::Escape)) Close();
    if (m_IsFinished || m_IsClosing) return;

    // Time spent paused, or in a stall, is not time spent watching.
    m_Watched += std::min(Time::unscaledDeltaTime(), Time::kMaxDeltaTime);
    m_IsFinished = m_Watched + Time::kTolerance >= m_Seconds;
    ShowCountdown();
    if (!m_IsFinished) return;
    onFinish();
    if (format() == AdFormat::Splash) Close();
}

void HouseAdScreen::ShowCountdown() {
    m_Progress->SetFillAmount(m_IsFinished || m_Seconds <= 0 ? 1 : m_Watched / m_Seconds);
    // Rounded up, so 4.2 seconds left show as 5. A finished countdown is forced to 0, since the
    // tolerance can end it with a sliver of time left.
    const int secondsLeft = m_IsFinished ? 0 : static_cast<int>(std::ceil(m_Seconds - m_Watched));
    // The starting value of -1 matches no count, so the first call writes the text; later ones do
    // so when the whole number changes.
    if (std::exchange(m_ShownSecondsLeft, secondsLeft) == secondsLeft) return;

    const bool rewards = format() == AdFormat::RewardedVideo;
    m_Status->SetText(secondsLeft > 0
                          ? Platform::Format(Translate(rewards ? "HouseAd_RewardIn" : "HouseAd_EndsIn"), secondsLeft)
                          : Translate(rewards ? "HouseAd_Rewarded" : "HouseAd_Ended"));
}

void HouseAdScreen::Close() {
    // The button, Escape and a finished splash all lead here.
    if (std::exchange(m_IsClosing, true)) return;
    onClick.Clear();
    onClose();
}

void HouseAdScreen::Bind(Fields& fields) {
    HouseAd::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_Status", m_Status)("m_Progress", m_Progress);
}

}  // namespace Sdk
