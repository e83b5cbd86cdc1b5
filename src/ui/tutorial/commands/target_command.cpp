/*
 * Takes the finder from the first parameter; anything else leaves it null.
 */
#include "ui/tutorial/commands/target_command.h"

#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

void TargetCommand::SetParam(const Args& pv) {
    m_Finder = GuideConfigParamProcess::FinderAt(pv, 0);
}

}  // namespace Dorvi
