#pragma once

#include <memory>

#include "core/base/mono_singleton.h"
#include "core/base/run.h"
#include "core/collections/binary_heap.h"
#include "core/pools/object_pool.h"
#include "platform/time/date_time.h"

namespace Dorvi {

/// Runs callbacks later, in real time or in game time, and announces each new day with `OnDateUpdate`.
///
/// Delays are seconds from the timer's last update. A callback fires in the first frame whose clock has passed that
/// moment, and receives the number of the call: 1, 2, 3. `repeat` is how often it is called, and -1 means until it is
/// cancelled or its owner has gone. Ids are positive and never reused. Main thread only.
class Timer final : public TMonoSingleton<Timer> {
public:
    static constexpr TMonoSingletonAttribute kSingleton{"[Tools]/Timer"};

    /// One posted callback.
    class TimeItem final : public Pooled<TimeItem> {
    public:
        ~TimeItem() override;

        /// Null once the entry has left its heap for good.
        static TimeItem* GetTimeItemByID(int id);

        /// Makes the entry active under a new id.
        void Set(Run<int> callback, float delayTime, int repeatCount);
        void Cancel() { m_Callback = nullptr; }
        void OnTimeTick();
        void OnCacheReset() override;

        int id() const { return m_ID; }
        bool isEnable() const { return static_cast<bool>(m_Callback); }
        bool NeedRepeat() const { return m_RepeatCount != 0; }
        float DelayTime() const { return m_DelayTime; }

        /// The due time on the entry's clock.
        double sortScore() const { return m_SortScore; }
        void SetSortScore(double dueTime) { m_SortScore = dueTime; }
        void SetHeapIndex(int index) { m_HeapIndex = index; }
        void RebuildHeap(auto& heap) const { heap.RebuildAtIndex(m_HeapIndex); }

    private:
        static inline int s_NextID = 0;

        int m_ID = -1;
        Run<int> m_Callback;
        int m_CallbackTick = 0;
        float m_DelayTime = 0;
        int m_RepeatCount = 0;
        double m_SortScore = 0;
        int m_HeapIndex = 0;
    };

    Timer();
    ~Timer() override;

    int Post2Really(Run<int> callback, float delay, int repeat = 1);
    /// Fires at a local time, to the whole second.
    int Post2Really(Run<int> callback, Platform::DateTime toTime);
    int Post2Scale(Run<int> callback, float delay, int repeat = 1);

    /// False for an id that names no pending entry.
    static bool Cancel(int id);

    double currentScaleTime() const { return m_CurrentScaleTime; }
    double currentUnScaleTime() const { return m_CurrentUnScaleTime; }

    /// Drops every pending entry, the check for a new day included.
    void ResetMgr();
    /// Reads both clocks.
    void StartMgr();

    void OnSingletonInit() override;

private:
    using Heap = BinaryHeap<std::shared_ptr<TimeItem>>;

    static int Post(Heap& heap, double now, Run<int> callback, float delay, int repeat);
    static void FireDue(Heap& heap, double now);

    void OnUpdate() override;
    void CheckDayChange(int tick);

    Heap m_UnScaleTimeHeap;
    Heap m_ScaleTimeHeap;
    double m_CurrentUnScaleTime = -1;
    double m_CurrentScaleTime = -1;
    int m_LastDay4Year = 0;
};

}  // namespace Dorvi
