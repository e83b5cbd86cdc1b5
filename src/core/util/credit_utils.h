#pragma once

#include <string>
#include <string_view>

namespace Dorvi {

/// Mission ids with and without a stage, and the reset of an account.
namespace CreditUtils {

/// Missions are the same at every stage.
inline std::string GetStagedMissionId(std::string_view id) {
    return std::string(id);
}

inline int GetStagedRewardAmount(int amount) {
    return amount;
}

/// "stage2_share" gives "share".
std::string GetOriginMissionId(std::string_view id);

/// Wipes the preferences and the save files, and ends the process before anything can write them again. Its exit code
/// says whether all of that worked.
[[noreturn]] void ClearUserInfo();

}  // namespace CreditUtils

}  // namespace Dorvi
