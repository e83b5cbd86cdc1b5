/*
 * Turns a name into a resource object by asking recognisers in turn. The asset table is asked
 * first and, if it knows the name, its stored type decides the kind; otherwise the creator list is
 * searched from its end. That list is built by the first call that needs it, together with the
 * cache limits of the pools, and registration appends to it.
 */
#include "resources/loading/res_factory.h"

#include <ranges>
#include <vector>

#include "core/base/log.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/bundles/asset_res.h"
#include "resources/bundles/internal_res.h"
#include "resources/downloads/hot_update_res.h"
#include "resources/downloads/memory_download_res.h"

namespace Dorvi::ResFactory {
namespace {

/// Recognises names by their prefix.
class ResCreatorWrap final : public IResCreatorWrap {
public:
    ResCreatorWrap(std::string key, ResCreator creator) : m_Key(std::move(key)), m_Creator(std::move(creator)) {}

    bool CheckResType(std::string_view name) const override { return name.starts_with(m_Key); }
    // The creator gets the whole name, prefix included.
    std::shared_ptr<IRes> CreateRes(std::string_view name) const override { return m_Creator(name); }

private:
    std::string m_Key;
    ResCreator m_Creator;
};

/// Recognises the names of the asset table.
class AssetResCreatorWrap final : public IResCreatorWrap {
public:
    bool CheckResType(std::string_view name) const override { return AssetDataTable::S()->GetAssetData(name); }

    // Expects a name that `CheckResType` has accepted, since the table entry is read straight
    // away. A type outside the range from `kAssetBundle` to `kABScene` gives null, with no error
    // logged here.
    std::shared_ptr<IRes> CreateRes(std::string_view name) const override {
        const eResType type = AssetDataTable::S()->GetAssetData(name)->assetType;
        return type >= eResType::kAssetBundle && type <= eResType::kABScene ? Create(name, type) : nullptr;
    }
};

const AssetResCreatorWrap s_AssetResCreatorWrap;

using CreatorList = std::vector<std::unique_ptr<IResCreatorWrap>>;

template <class... Kinds>
void AddPrefixes(CreatorList& list) {
    (list.push_back(std::make_unique<ResCreatorWrap>(std::string(Kinds::PREFIX_KEY), &Kinds::Allocate)), ...);
}

CreatorList& Creators() {
    // `Create` by name fetches this list before it allocates, so the limits are in place by then.
    // `Create` with a type doesn't touch the list.
    static CreatorList s_CreatorList = [] {
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S()->SetMaxCacheCount(20);
        ObjectPool<AssetRes>::S()->SetMaxCacheCount(40);
        ObjectPool<InternalRes>::S()->SetMaxCacheCount(40);
        ObjectPool<NetImageRes>::S()->SetMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S()->SetMaxCacheCount(5);

        CreatorList list;
        AddPrefixes<InternalRes, NetImageRes, NetTextRes, HotUpdateRes, LocalAudioRes>(list);
        return list;
    }();
    return s_CreatorList;
}

}  // namespace

std::shared_ptr<IRes> Create(std::string_view name) {
    const CreatorList& creators = Creators();
    // A name in the table never reaches the prefixes, even when its type gives null.
    if (s_AssetResCreatorWrap.CheckResType(name)) return s_AssetResCreatorWrap.CreateRes(name);
    // From the end, so a key "Net" registered later takes "NetImage:a" before the built-in
    // "NetImage:" does.
    for (const auto& creator : creators | std::views::reverse) {
        if (creator->CheckResType(name)) return creator->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

std::shared_ptr<IRes> Create(std::string_view name, eResType assetType) {
    switch (assetType) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        case eResType::kInternal: return InternalRes::Allocate(name);
        case eResType::kNetImageRes: return NetImageRes::Allocate(name);
        case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
    }
    // A value without a case above leaves the switch and ends here.
    Log::e("Invalid assetType :{0}", static_cast<int>(assetType));
    return nullptr;
}

void RegisterResCreate(std::string key, ResCreator creator) {
    // Every name starts with an empty key, so such a creator would take all the names that the
    // table lacks.
    if (!creator || key.empty()) return Log::e("Register InValid Creator.");
    RegisterResCreateWarp(std::make_unique<ResCreatorWrap>(std::move(key), std::move(creator)));
}

void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
    if (!wrap) return Log::e("Register InValid Wrap.");
    // `Creators` builds the list if need be, so even a registration before the first `Create`
    // comes after the built-in kinds and is tried before them.
    Creators().push_back(std::move(wrap));
}

}  // namespace Dorvi::ResFactory
