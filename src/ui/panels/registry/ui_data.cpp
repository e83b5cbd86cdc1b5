#include "ui/panels/registry/ui_data.h"

#include "core/files/path_helper.h"
#include "platform/text/format.h"

namespace Dorvi {

UIData::UIData(UIKey uiID, PanelClass panelClass, std::string name, bool singleton, int cacheCount, bool abMode)
    : m_Name(std::move(name)),
      m_UIID(uiID.value),
      m_PanelClassType(panelClass),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    ProcessNameAsABMode();
}

std::string UIData::fullPath() const {
    return m_IsABMode ? m_Name : Platform::Format(prefixPath(), m_Name);
}

std::string UIData::GenerateShortName(std::string_view name) {
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

}  // namespace Dorvi
