/*
 * Shows each text on a pooled toast, or stacks it when the last toast is too recent. OnUpdate
 * releases one waiting text at a time and closes the panel once nothing waits and nothing flies.
 * The flight's completion returns the toast to the pool and lowers the count that OnUpdate
 * watches.
 */
#include "ui/panels/built_in/float_message_panel.h"

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "resources/pools/game_object_pool_mgr.h"
#include "ui/tools/ui_strategies.h"

namespace Dorvi {
namespace {

constexpr int kSpareItems = 5;
constexpr float kFadeInSeconds = 0.05f;

}  // namespace

void FloatMessageItem::SetFloatMsg(const FloatMsg& msg) {
    m_Text->SetText(msg.message());
}

void FloatMessageItem::Bind(Fields& fields) {
    fields("m_Text", m_Text);
}

void FloatMessagePanel::PlayFloatMessage(std::string msg) {
    if (!MonoSingleton::isApplicationQuit()) ShowMsg({std::move(msg)}, true);
}

void FloatMessagePanel::ShowMsg(FloatMsg msgVo, bool check) {
    // A text may arrive before OnUIInit has run, so the pool is made on first use.
    InitFloatMessage();
    // With the default gap of 0.1 s, a toast shown at 10.00 makes one at 10.05 wait until an
    // update after 10.10.
    if (check && !CheckIsShowAble()) {
        m_MsgList.push(std::move(msgVo));
        return;
    }
    Node* toast = m_GameObjectPool->Allocate();
    // Without a toast the text is dropped, and the send time stays as it was.
    if (!toast) return;

    toast->SetParent(m_Root);
    toast->SetLocalPosition(m_StartPos);
    // The pool keeps the scale that a toast had in the world.
    toast->SetLocalScale(m_Prefab->localScale());
    toast->SetActive(true);
    const Ref item = toast->GetComponent<FloatMessageItem>();
    item->SetFloatMsg(msgVo);
    Animate(*item);
    m_LastSendTime = Time::realtimeSinceStartup();
}

bool FloatMessagePanel::CheckIsShowAble() const {
    return Time::realtimeSinceStartup() - m_LastSendTime > m_SendOffsetTime;
}

const std::string* FloatMessagePanel::newestMessage() const {
    const std::vector items = m_Root->GetComponentsInChildren<FloatMessageItem>();
    // The pointer leads into the toast's own text, and a recycled toast takes a new one, so read
    // it at once.
    return m_AnimItemCount == 0 || items.empty() ? nullptr : &items.back()->text().text();
}

void FloatMessagePanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_Prefab", m_Prefab)("m_Root", m_Root)("m_StartPos", m_StartPos)("m_EndPos", m_EndPos);
    fields("m_AnimTime", m_AnimTime)("m_SendOffsetTime", m_SendOffsetTime);
}

void FloatMessagePanel::BeforDestroy() {
    if (m_GameObjectPool) m_GameObjectPool->RemoveAllObject(true, false);
    AbstractPanel::BeforDestroy();
}

void FloatMessagePanel::OnPanelOpen(const Args& args) {
    if (!args.empty() && args[0].Is<std::string>()) PlayFloatMessage(args[0].As<std::string>());
}

void FloatMessagePanel::OnUpdate() {
    if (!hasOpen()) return;
    if (m_MsgList.empty()) {
        if (m_AnimItemCount == 0) CloseSelfPanel();
    } else if (CheckIsShowAble()) {
        // The gap was tested just above. A checked call could push onto the stack, and the pop
        // below would then remove the wrong entry.
        ShowMsg(std::move(m_MsgList.top()), false);
        m_MsgList.pop();
    }
}

void FloatMessagePanel::InitFloatMessage() {
    if (m_GameObjectPool) return;
    m_Prefab->SetActive(false);
    // Remembered from the prefab, because each flight leaves its text faded out.
    m_InitColor = Ref(m_Prefab->GetComponentInChildren<Text>())->color();
    m_GameObjectPool =
        GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", m_Prefab, -1, kSpareItems, UIPoolStrategy::S());
}

void FloatMessagePanel::Animate(FloatMessageItem& item) {
    Node& toast = item.node();
    ++m_AnimItemCount;
    item.text().SetColor(m_InitColor);

    const Sequence flight = Tweens::NewSequence(toast);
    // The rise and the fade follow each other, so at the default of 1 s a toast lives for 2 s.
    flight.Append(Tweens::LocalMove(toast, m_EndPos, m_AnimTime).SetEase(Ease::Linear));
    flight.Append(Tweens::Fade(item.text(), 0, m_AnimTime));
    if (Image* background = toast.GetComponentInChildren<Image>()) {
        flight.Join(Tweens::Fade(*background, 0, m_AnimTime));
        // Runs beside the flight, not in it: it brings back the background that an earlier flight
        // of this pooled toast faded to 0.
        Tweens::Fade(*background, 1, kFadeInSeconds);
    }
    flight.OnComplete({this, [this, &toast] {
                           m_GameObjectPool->Recycle(&toast);
                           --m_AnimItemCount;
                       }});
}

}  // namespace Dorvi
