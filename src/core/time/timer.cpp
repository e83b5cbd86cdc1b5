/*
 * Keeps posted callbacks in two heaps, one for each clock, ordered by due time. `Post` takes an
 * entry from the pool, gives it an id and inserts it; `OnUpdate` reads both clocks and lets
 * `FireDue` take out what is due. `Cancel` finds an entry through the id map and only clears its
 * callback, so the entry stays in its heap until it reaches the top.
 */
#include "core/time/timer.h"

#include <algorithm>
#include <unordered_map>

#include "core/events/event_system.h"
#include "engine/scene/time.h"
#include "platform/time/clock.h"

namespace Dorvi {
namespace {

constexpr int kHeapSize = 128;
// A new day may be noticed about this long after midnight.
constexpr float kDayCheckSeconds = 60;

/// Every entry that is in a heap or firing, by id.
std::unordered_map<int, Timer::TimeItem*> s_TimeItemMap;

}  // namespace

Timer::TimeItem::~TimeItem() {
    s_TimeItemMap.erase(m_ID);
}

Timer::TimeItem* Timer::TimeItem::GetTimeItemByID(int id) {
    const auto found = s_TimeItemMap.find(id);
    return found != s_TimeItemMap.end() ? found->second : nullptr;
}

// The reset takes a previous id out of the map before the new one goes in.
void Timer::TimeItem::Set(Run<int> callback, float delayTime, int repeatCount) {
    OnCacheReset();
    m_Callback = std::move(callback);
    m_DelayTime = delayTime;
    m_RepeatCount = repeatCount;
    m_ID = ++s_NextID;
    s_TimeItemMap[m_ID] = this;
}

// With a repeat of 2 the first call leaves 1 and the second 0, which ends it. A repeat of -1 is
// not counted down, and 0 still gives one call.
void Timer::TimeItem::OnTimeTick() {
    m_Callback(++m_CallbackTick);
    if (m_RepeatCount > 0) --m_RepeatCount;
}

void Timer::TimeItem::OnCacheReset() {
    // Ids start at 1, so -1 is not in the map, and a late `Cancel` with the old id finds nothing.
    s_TimeItemMap.erase(std::exchange(m_ID, -1));
    m_Callback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
}

Timer::Timer()
    : m_UnScaleTimeHeap(kHeapSize, eBinaryHeapSortMode::kMin), m_ScaleTimeHeap(kHeapSize, eBinaryHeapSortMode::kMin) {}

Timer::~Timer() = default;

void Timer::OnSingletonInit() {
    // Must come before the post below, which counts its delay from the clock value read here.
    StartMgr();
    m_LastDay4Year = Platform::Clock::Now().dayOfYear();
    Post2Really({this, &Timer::CheckDayChange}, kDayCheckSeconds, -1);
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    return Post(m_UnScaleTimeHeap, m_CurrentUnScaleTime, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Run<int> callback, Platform::DateTime toTime) {
    // Cut to whole seconds: 2.9 seconds ahead becomes a delay of 2. A past time becomes 0 and
    // fires in a later frame.
    const std::int64_t seconds = (toTime - Platform::Clock::Now()).ticks() / Platform::kTicksPerSecond;
    if (seconds < 0) Log::w("Timer Set Pass Time...");
    return Post2Really(std::move(callback), std::max(0.f, static_cast<float>(seconds)));
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    return Post(m_ScaleTimeHeap, m_CurrentScaleTime, std::move(callback), delay, repeat);
}

bool Timer::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item) item->Cancel();
    return item != nullptr;
}

void Timer::ResetMgr() {
    m_UnScaleTimeHeap.Clear();
    m_ScaleTimeHeap.Clear();
}

void Timer::StartMgr() {
    m_CurrentUnScaleTime = Time::unscaledTime();
    m_CurrentScaleTime = Time::time();
}

int Timer::Post(Heap& heap, double now, Run<int> callback, float delay, int repeat) {
    const std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S()->Allocate();
    // With a delay below 0 a repeating entry would be due again at once, and the frame would never end.
    item->Set(std::move(callback), std::max(0.f, delay), repeat);
    item->SetSortScore(now + item->DelayTime());
    heap.Insert(item);
    return item->id();
}

void Timer::FireDue(Heap& heap, double now) {
    // Strictly less, so an entry put back with delay 0 is due at `now` itself and waits until the
    // clock has moved.
    while (heap.HasValue() && (!heap.Top()->isEnable() || heap.Top()->sortScore() < now)) {
        // Taken out before its callback runs, because the callback may post into the same heap.
        const std::shared_ptr<TimeItem> item = heap.Pop();
        item->OnTimeTick();
        if (item->isEnable() && item->NeedRepeat()) {
            // Counted from now, not from the missed due time: with a delay of 1, an entry due at
            // 10.0 and fired at 10.3 is next due at 11.3.
            item->SetSortScore(now + item->DelayTime());
            heap.Insert(item);
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::OnUpdate() {
    StartMgr();
    FireDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    FireDue(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::CheckDayChange(int) {
    const int today = Platform::Clock::Now().dayOfYear();
    // The new day is stored in the same step, so each change is sent once. Testing for inequality
    // also catches the step from 365 to 1.
    if (std::exchange(m_LastDay4Year, today) != today) EventSystem::S()->Send(EngineEventID::OnDateUpdate);
}

}  // namespace Dorvi
