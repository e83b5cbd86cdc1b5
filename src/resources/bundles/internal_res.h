#pragma once

#include "engine/assets/asset_name.h"
#include "resources/bundles/base_res.h"

namespace Dorvi {

/// One of the built-in resources, which lie in the package outside any bundle.
class InternalRes final : public PackedRes<InternalRes> {
public:
    static constexpr std::string_view PREFIX_KEY = kBuiltInPrefix;

    static std::shared_ptr<InternalRes> Allocate(std::string_view name) { return AllocateAs<InternalRes>(name); }
    /// The path below the folder of built-in resources.
    static std::string_view Name2Path(std::string_view name);

private:
    std::shared_ptr<Asset> Read() override;
};

}  // namespace Dorvi
