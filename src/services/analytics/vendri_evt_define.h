#pragma once

#include <map>
#include <string>

namespace Dorvi {

enum class StageUnlockType { Coins, Gem, AD };
/// Sent by number.
enum class CommonResultType { Fail, Success };
/// These two are sent by the names of their members.
enum class GameResultType { uncompleted, fail, success };
enum class PageClickType { to_func, to_page };

/// Counts the player's actions by type, for events that are sent only every so many times.
class VendriEvtDefine {
public:
    static void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
    /// True when the count has reached the interval, and so starts again.
    static bool AddPlayerActionCount(const std::string& type, int count);
    static int GetActionIntervalFromType(const std::string& type);

private:
    /// False comes with an error in the log.
    static bool HasInterval(const std::string& type);

    static inline std::map<std::string, int> m_PlayerActionEvtIntervals;
    static inline std::map<std::string, int> m_PlayerActionCounts;
};

}  // namespace Dorvi
