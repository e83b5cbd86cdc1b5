/*
 * Brings the two ways of loading together in `FinishLoad`: `LoadSync` runs it at once, while
 * `LoadAsync` queues the resource and `StartIEnumeratorTask` runs it a frame later.
 */
#include "resources/bundles/base_res.h"

#include "core/base/e_runner.h"

namespace Dorvi {

bool BaseRes::LoadSync() {
    if (isReady()) return false;
    SetResState(eResState::kLoading);
    return FinishLoad();
}

void BaseRes::LoadAsync() {
    if (CheckLoadAble()) PostToQueue();
}

Routine BaseRes::StartIEnumeratorTask() {
    co_await NextFrame();
    if (resState() == eResState::kLoading && !FailIfUnwanted()) FinishLoad();
}

bool BaseRes::FinishLoad() {
    // Dependencies are held just around `Read` and let go whether or not it gives an asset.
    HoldDependRes();
    m_Asset = Read();
    UnHoldDependRes();
    if (!m_Asset) {
        OnResLoadFaild();
        return false;
    }
    SetResState(eResState::kReady);
    return true;
}

std::shared_ptr<Asset> BaseRes::TryRead(const Callback<std::shared_ptr<Asset>()>& read) {
    std::shared_ptr<Asset> asset;
    ERunner::Run([&] { asset = read(); });
    return asset;
}

}  // namespace Dorvi
