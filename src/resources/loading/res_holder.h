#pragma once

#include <string_view>

#include "core/base/singleton.h"
#include "resources/loading/res_loader.h"

namespace Dorvi {

/// Holds resources for the rest of the run.
class ResHolder final : public TSingleton<ResHolder> {
public:
    ResLoader& loader() const { return *m_Loader; }

    /// Only queues it: whoever adds also runs the loader.
    void AddRes(std::string_view name) { m_Loader->Add2Load(name); }

private:
    Ref<ResLoader> m_Loader = ResLoader::Allocate("ResHolder");
};

}  // namespace Dorvi
