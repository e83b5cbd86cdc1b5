#pragma once

#include <map>
#include <string>
#include <string_view>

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
    static void SetPlayerActionInterval(std::string_view type, int interval, bool cleanCount);
    /// True when the count has reached the interval, and so starts again.
    static bool AddPlayerActionCount(std::string_view type, int count);
    static int GetActionIntervalFromType(std::string_view type);

private:
    struct Counter {
        int interval = 0;
        int count = 0;
    };

    /// Null, with an error in the log, for a type without an interval.
    static Counter* Find(std::string_view type);

    static std::map<std::string, Counter, std::less<>> s_PlayerActions;
};

}  // namespace Dorvi
