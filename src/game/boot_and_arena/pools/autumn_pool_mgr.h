#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/base/mono_singleton.h"
#include "game/prelude.h"

namespace Dorvi {
class ResLoader;
struct Prefab;
}  // namespace Dorvi

namespace Tallowin::Game {

class MyPool;

/// The pools that balls come from. A pool, its template and its copies all bear one name, by which a copy finds its
/// way back.
class AutumnPoolMgr final : public TMonoSingleton<AutumnPoolMgr> {
public:
    static constexpr std::string_view kBallPool = "BallPre";
    static constexpr std::string_view kAnyBallPool = "AnyBallPre";
    static constexpr std::string_view kSuckBallPool = "SuckBallPre";

    void Init();

    /// From the template of that name.
    void CreatePool(std::string_view name, int preload, int capacity);
    /// From a node, which is copied as it is now.
    void CreatePool(const Node& original, int preload, int capacity);

    /// A copy without a parent. Null when the pool is exhausted, and also, with an error logged, when there is none.
    Node* Allocate(std::string_view name);
    void Recycle(Node& obj, float delay = 0);

private:
    bool IsNameFree(std::string_view name) const;
    void AddPool(std::string_view name, Prefab prefab, int preload, int capacity);
    MyPool* FindPool(std::string_view name) const;

    std::map<std::string, Ref<MyPool>, std::less<>> DicPool;
    Ref<ResLoader> m_Loader;
};

}  // namespace Tallowin::Game
