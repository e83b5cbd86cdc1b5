#include "game/economy/guide/my_guide_panel.h"

#include <algorithm>

#include "core/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_space.h"
#include "game/economy/guide/circle_shader_control.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "resources/language/language_table.h"
#include "ui/tools/ui_finder.h"

namespace Tallowin::Game {
namespace {

/// How long a step holds the screen for a panel that is still loading, or for a popup that is still closing.
constexpr double kPatienceSeconds = 0.3;
/// How far the hand reaches from the point that it taps: down, and to the right.
constexpr float kHandLength = 150;
constexpr float kHandReach = 80;
constexpr float kScreenMargin = 24;
/// Keeps the bubble's tail off its round corners.
constexpr float kTailMargin = 64;

Vec2 BubbleNudge(int step) {
    if (step == GuideStep::kLeaveShop) return {100, 0};
    if (step == GuideStep::kGiftBox) return {-100, 250};
    return {};
}

std::string BubbleKey(int step) {
    const bool isWithdrawGuide = step == GuideStep::kCash || step == GuideStep::kWithdraw;
    return isWithdrawGuide ? "Guide_Withdraw" : "Guide_" + std::to_string(step);
}

/// The nearest centre at which something of that size is well inside `area`.
Vec2 KeepInside(Vec2 center, Vec2 size, const Rect& area) {
    const Vec2 inset = size / 2 + Vec2{kScreenMargin, kScreenMargin};
    const Vec2 least = area.min() + inset;
    const Vec2 most = area.max() - inset;
    return {std::max(least.x, std::min(center.x, most.x)), std::max(least.y, std::min(center.y, most.y))};
}

}  // namespace

Node* MyGuidePanel::FindTransformInPanel(std::string_view targetPanelName, std::string_view targetUINodePath) {
    return UIFinder::FindInPanel(targetPanelName, targetUINodePath);
}

void MyGuidePanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_View", m_View)("m_BgObj", m_BgObj)("m_Control", m_Control)("m_GuideHand", m_GuideHand);
    fields("m_TalkObj", m_TalkObj)("m_TalkTra", m_TalkTra)("m_TalkTail", m_TalkTail)("m_TxtContent", m_TxtContent);
}

void MyGuidePanel::OnPanelOpen(const Args& args) {
    AbstractPanel::OnPanelOpen(args);
    if (args.empty()) return;
    ReleaseTarget();
    ReadArguments(args);
    // The wallet bar's hint is a bare hand, so it does not hold up the game either.
    m_BgObj->SetActive(m_CurStepId != GuideStep::kWalletBar);
    m_TalkObj->SetActive(m_CurStepId != GuideStep::kWalletBar);
    StartGuideStep();
    Log::i("Guide step {0}", m_CurStepId);
}

void MyGuidePanel::ReadArguments(const Args& args) {
    if (args[0].Is<int>()) {
        m_CurStepId = args[0].As<int>();
    } else {
        Log::e("\"{0}\" is not a guide step", args[0].ToString());
    }
    m_GuideBtn = args.size() > 1 && args[1].Is<Button*>() ? args[1].As<Button*>() : nullptr;
    m_TargetPanel = args.size() > 2 ? args[2].ToString() : "";
    m_TargetUINodePath = args.size() > 3 ? args[3].ToString() : "";
}

void MyGuidePanel::StartGuideStep() {
    m_PatienceEnd = Time::unscaledTime() + kPatienceSeconds;
    if (m_GuideBtn) return TakeTarget(*m_GuideBtn);
    FindTarget();
}

void MyGuidePanel::FindTarget() {
    Node* target = FindTransformInPanel(m_TargetPanel, m_TargetUINodePath);
    if (!target) return;
    target->SetActive(true);
    Button* button = target->GetComponent<Button>();
    TakeTarget(button ? *button : target->AddComponent<Button>());
}

void MyGuidePanel::TakeTarget(Button& button) {
    m_GuideBtn = &button;
    // Behind the button's own listeners, so that its action comes first.
    button.onClick.Add(this, &MyGuidePanel::OnGuideBtnClick);
    if (m_TalkObj->activeSelf()) m_TxtContent->SetText(TDLanguageTable::Get(BubbleKey(m_CurStepId)));
}

void MyGuidePanel::ReleaseTarget() {
    m_PatienceEnd.reset();
    if (!m_GuideBtn) return;
    m_GuideBtn->onClick.Remove(this, &MyGuidePanel::OnGuideBtnClick);
    // These two buttons exist for the guide alone, and lie over the shop's real ones.
    if (m_CurStepId == GuideStep::kGames || m_CurStepId == GuideStep::kSkins) m_GuideBtn->node().SetActive(false);
    m_GuideBtn = nullptr;
}

void MyGuidePanel::OnLateUpdate() {
    if (!m_PatienceEnd) return;
    if (!m_GuideBtn) FindTarget();
    const bool isPatient = Time::unscaledTime() < *m_PatienceEnd;
    if (m_GuideBtn && m_GuideBtn->isActiveAndEnabled()) {
        PointAtTarget();
        m_View->SetActive(isPatient || IsTargetInReach());
    } else if (!isPatient) {
        Log::e("引导按钮为空{0}", m_CurStepId);
        OnGuideBtnClick();
    }
}

bool MyGuidePanel::IsTargetInReach() const {
    const Node& target = m_GuideBtn->node();
    const Node* hit = PointerRouter::TopHit(ScreenCenter(target));
    return hit && hit->IsUnder(target) && m_GuideBtn->IsUsable();
}

void MyGuidePanel::PointAtTarget() {
    m_Control->InitWithRectMask(m_GuideBtn->node());
    const Rect hole = m_Control->targetRect();
    const Rect screen = m_View->rect();
    const Vec2 target = hole.center();

    // Turned over to point from above, or from the left, where the screen's edge would cut it off.
    const bool hasRoomBelow = target.y - kHandLength > screen.y;
    const bool hasRoomRight = target.x + kHandReach < screen.max().x;
    m_GuideHand->SetAnchoredPosition(target);
    m_GuideHand->SetLocalScale({hasRoomRight ? 1.f : -1.f, hasRoomBelow ? 1.f : -1.f, 1});

    // The bubble hangs under the hand, and goes over the hole when the screen's edge would push it into it.
    const Vec2 size = m_TalkTra->size();
    const float distance = std::max(hole.height / 2 + 2 * kScreenMargin, kHandLength + kScreenMargin) + size.y / 2;
    Vec2 center = KeepInside(target - Vec2{0, distance}, size, screen) + BubbleNudge(m_CurStepId);
    if (std::abs(center.y - target.y) < distance - kScreenMargin) center.y = target.y + distance;
    center = KeepInside(center, size, screen);
    m_TalkTra->SetAnchoredPosition(center);

    const float tailReach = size.x / 2 - kTailMargin;
    const bool isBelow = center.y < target.y;
    const float tailX = std::clamp(target.x - center.x, -tailReach, tailReach);
    m_TalkTail->SetAnchoredPosition({tailX, m_TalkTail->anchoredPosition().y});
    m_TalkTail->SetLocalScale({1, isBelow ? -1.f : 1.f, 1});
}

void MyGuidePanel::OnGuideBtnClick() {
    ReleaseTarget();
    OnFinish();
}

void MyGuidePanel::OnFinish() {
    if (m_CurStepId == GuideStep::kWalletBar || m_CurStepId == GuideStep::kWalletPage) return CloseSelfPanel();
    MyGuideMgr::S()->NextStep();
}

}  // namespace Tallowin::Game
