/*
 * Watches memory use against two limits and supplies lines of figures to the debug overlay. Each
 * call of `MonitorMemorySize` measures afresh and writes a console error when a limit is newly
 * passed; the flags kept between calls stop it from repeating. `OnSingletonInit` hands `lines` to
 * the overlay, and `Bind` exposes the limits and the display switch as fields.
 */
#include "resources/debug/memory_mgr.h"

#include "core/base/log.h"
#include "core/debug/debug_overlay.h"
#include "engine/scene/fields.h"
#include "platform/console.h"
#include "platform/diagnostics.h"
#include "resources/bundles/asset_bundle_res.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"

namespace Dorvi {
namespace {

constexpr float kWarningShare = 0.7f;
constexpr float kBytesPerMegabyte = 1 << 20;

/// Updates the two flags of one alarm; true when it is to be written now.
bool HasNewlyPassed(float megabytes, float limit, bool& isNear, bool& isOver) {
    isNear = megabytes > kWarningShare * limit;
    // `exchange` stores the new state and yields the last, so only the step over the limit counts.
    // With a limit of 200, readings of 210, 220, 190 and 205 report at 210 and 205; 190 rearms the
    // alarm and still sets `isNear`, being above 140.
    const bool wasOver = std::exchange(isOver, megabytes > limit);
    return isOver && !wasOver;
}

}  // namespace

void MemoryMgr::Init() {
    Log::i("InitMrmoryMgr");
}

float MemoryMgr::ByteToM(std::int64_t byteCount) {
    return static_cast<float>(byteCount) / kBytesPerMegabyte;
}

void MemoryMgr::MonitorMemorySize() {
    const Platform::MemoryUsage usage = Platform::MeasureMemory();
    if (HasNewlyPassed(ByteToM(usage.reserved), m_MaxMemoryUse, s_isFreeMemory, s_isFreeMemory2)) {
        Platform::Console::Error(fmt::format("总内存超标告警 ！当前总内存使用量： {0}M", ByteToM(usage.allocated)));
    }
    if (HasNewlyPassed(ByteToM(usage.heapUsed), m_MaxHeapMemoryUse, s_isFreeHeapMemory, s_isFreeHeapMemory2)) {
        Platform::Console::Error(fmt::format("堆内存超标告警 ！当前堆内存使用量： {0}M", ByteToM(usage.heapUsed)));
    }
}

std::vector<std::string> MemoryMgr::lines() const {
    // Ahead of the measuring, so a hidden display costs none.
    if (!m_DisplayOnGUI) return {};
    const Platform::MemoryUsage usage = Platform::MeasureMemory();
    // May be null, in which case the count of resources is shown as 0.
    const ResMgr* resources = ResMgr::S();
    return {fmt::format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(usage.reserved), ByteToM(usage.allocated)),
            fmt::format("Heap：{0}M, HeadUsed:{1}M", ByteToM(usage.heapSize), ByteToM(usage.heapUsed)),
            fmt::format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(),
                        resources ? resources->totalResCount() : 0, AssetBundleRes::activeCount())};
}

void MemoryMgr::Bind(Fields& fields) {
    fields("m_MaxMemoryUse", m_MaxMemoryUse)("m_MaxHeapMemoryUse", m_MaxHeapMemoryUse)("m_DisplayOnGUI",
                                                                                       m_DisplayOnGUI);
}

void MemoryMgr::OnSingletonInit() {
    // Made now, because drawing must not add to the scene.
    ResMgr::S();
    DebugOverlay::Create(node(), DebugOverlay::Corner::BottomLeft, {this, &MemoryMgr::lines});
}

}  // namespace Dorvi
