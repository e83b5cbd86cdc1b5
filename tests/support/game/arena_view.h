#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "platform/json.h"

namespace Engine {

/// For the messages of failed checks.
inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace Engine

namespace Testing {

/// What the arena shows at one moment, read as `tree arena` tells it: every node on show, where it stands on the
/// screen and how it is drawn.
class ArenaView {
public:
    /// A node on show. `sprite` is none where it has no sprite, `animation` empty where nothing plays.
    struct Shown {
        std::string path;
        std::optional<std::string> sprite;
        std::string color = "#ffffffff";
        double alpha = 1;
        std::string animation;
        /// The centre on the screen, in logical pixels from the bottom left.
        Engine::Vec2 place;
    };

    explicit ArenaView(const Platform::Json& tree);

    /// Every node on show at that path, in the order of the tree. Balls share their paths.
    std::vector<Shown> All(std::string_view path) const;
    /// The first node on show at that path, or none.
    std::optional<Shown> Find(std::string_view path) const;
    bool Has(std::string_view path) const { return Find(path).has_value(); }
    int Count(std::string_view path) const { return static_cast<int>(All(path).size()); }

    /// The numbered balls as their bodies show them.
    std::vector<Shown> balls() const { return All(kBall); }
    /// The nodes on show at paths that start with `prefix`.
    std::vector<Shown> Under(std::string_view prefix) const;

    static constexpr std::string_view kBall = "Balls/BallPre/Pop/Body";
    static constexpr std::string_view kMagnet = "Balls/SuckBallPre";
    static constexpr std::string_view kUniversal = "Balls/AnyBallPre";
    /// Where the effects that stand on their own are.
    static constexpr std::string_view kEffects = "Singleton of EffectControl/";

private:
    std::vector<Shown> m_Nodes;
};

}  // namespace Testing
