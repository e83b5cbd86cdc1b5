/*
 * Fills one history row from the order's time alone. The status is worked out when `Show` runs,
 * and the row does not update itself afterwards.
 */
#include "game/economy/wallet/task_draw_order_row.h"

#include "engine/scene/fields.h"
#include "engine/ui/graphics/text.h"
#include "platform/time/clock.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr int kMinutesInProgress = 30;

}  // namespace

void TaskDrawOrderRow::Show(Platform::DateTime orderTime) {
    // An order of 14:00 is waiting at 14:29 and done from 14:30 on.
    const bool isDone = Platform::Clock::Now() >= orderTime.AddMinutes(kMinutesInProgress);
    m_DateTex->SetText(orderTime.ToString("yyyy.M.d"));
    m_StatusTex->SetText(TDLanguageTable::Get(isDone ? "Wallet_OrderDone" : "Wallet_OrderWaiting"));
    m_DoneObj->SetActive(isDone);
    m_WaitingObj->SetActive(!isDone);
}

void TaskDrawOrderRow::Bind(Fields& fields) {
    fields("m_DateTex", m_DateTex)("m_StatusTex", m_StatusTex)("m_DoneObj", m_DoneObj)("m_WaitingObj", m_WaitingObj);
}

}  // namespace Tallowin::Game
