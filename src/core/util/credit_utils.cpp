#include "core/util/credit_utils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/preferences.h"

namespace Dorvi {

namespace CreditUtils {

std::string GetOriginMissionId(std::string_view id) {
    const size_t underscore = id.find('_');
    const bool isStaged = id.find("stage") != id.npos && underscore != id.npos;
    return std::string(isStaged ? id.substr(underscore + 1) : id);
}

void ClearUserInfo() {
    Platform::Preferences::DeleteAll();
    const bool isSaved = Platform::Preferences::Save();

    // Without a closing slash, a link of this name is removed and not followed out of the data folder.
    std::error_code failure;
    std::filesystem::remove_all(Platform::DataFolder::path() / "cache", failure);
    if (failure) Log::e("The save files could not be deleted: {0}", failure.message());

    std::fflush(nullptr);
    std::_Exit(isSaved && !failure ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace CreditUtils

}  // namespace Dorvi
