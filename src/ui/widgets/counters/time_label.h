#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/run.h"
#include "core/engine_names.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Dorvi {

/// A clock that counts down or up by one each second of game time, even while its node is switched off.
class TimeLabel final : public Component {
public:
    enum class TimeMode { Normal, CoundDown };
    using TimeFormater = Callback<std::string(int64_t seconds)>;

    Text* textLabel() const { return m_TimeLabel; }
    /// Shows 0 in place of a negative time.
    bool zeroPretect() const { return m_ZeroPretect; }
    void SetZeroPretect(bool protect) { m_ZeroPretect = protect; }
    TimeMode timeMode() const { return m_TimeMode; }
    void SetTimeMode(TimeMode mode) { m_TimeMode = mode; }
    bool isRunning() const { return m_IsRunning; }
    void SetIsRunning(bool running) { m_IsRunning = running; }

    int time() const { return m_Time; }
    /// Ticks at once, so a countdown from 10 first shows 9. A time other than the present one arms `OnTimeReach`.
    void SetTime(int time);
    /// One tick.
    void ShowTime();

    void Bind(Fields& fields) override;

    /// Once for each arming, when the time goes below 0.
    Run<> OnTimeReach;
    /// Without one, the two largest units are shown.
    TimeFormater CustomFormater;

protected:
    void OnCreate() override;

private:
    Ref<Text> m_TimeLabel;
    bool m_ZeroPretect = false;
    TimeMode m_TimeMode = TimeMode::CoundDown;
    int m_Time = -1;
    bool m_HasTimeReach = true;
    bool m_IsRunning = true;
};

constexpr std::array<std::string_view, 2> EnumNames(TimeLabel::TimeMode) {
    return {"Normal", "CoundDown"};
}

}  // namespace Dorvi
