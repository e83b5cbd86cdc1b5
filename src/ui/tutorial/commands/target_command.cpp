#include "ui/tutorial/commands/target_command.h"

#include "core/base/defines.h"
#include "engine/scene/node.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

void TargetCommand::SetParam(const Args& pv) {
    m_Finder = GuideConfigParamProcess::FinderAt(pv, 0);
}

bool IsGuideTargetShown(const Node* target) {
    return target && target->activeInHierarchy() && target->layer() != LayerDefine::LAYER_HIDE_UI;
}

}  // namespace Dorvi
