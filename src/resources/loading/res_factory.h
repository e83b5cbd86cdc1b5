#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/stored_asset_table.h"
#include "resources/loading/res.h"

/// Turns a name into a resource of the right kind. A name in the asset table comes first; any other goes by its
/// prefix: "Resources/", "NetImage:", "NetText:", "HotUpdateRes:", "LocalMusic:" or one registered here.
namespace Dorvi::ResFactory {

using ResCreator = Callback<std::shared_ptr<IRes>(std::string_view name)>;

/// Makes the resources of the names that it recognises.
class IResCreatorWrap {
public:
    virtual ~IResCreatorWrap() = default;

    virtual bool CheckResType(std::string_view name) const = 0;
    virtual std::shared_ptr<IRes> CreateRes(std::string_view name) const = 0;
};

/// Null, with an error logged, when nothing recognises the name.
std::shared_ptr<IRes> Create(std::string_view name);
std::shared_ptr<IRes> Create(std::string_view name, eResType assetType);

/// A later registration is tried before all earlier ones.
void RegisterResCreate(std::string key, ResCreator creator);
void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);

}  // namespace Dorvi::ResFactory
