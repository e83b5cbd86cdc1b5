/*
 * Collects helpers for random picks, sprite text, tweens and analytics parameters. They keep no
 * state between calls. The sprite helpers build on one another: `GetTmpSpriteSister` checks an
 * amount and hands its digits and points to the text form of `GetTmpSprite01Sum`. `HideBreathAnim`
 * ends the endless tween that `PlayeBreathAnim` leaves running.
 */
#include "game/boot_and_arena/util/util_tools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/math/bezier_utils.h"
#include "engine/animation/tweens.h"
#include "engine/scene/node.h"
#include "game/boot_and_arena/visuals/spine_extensions.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace Tallowin::Game::UtilTools {
namespace {

constexpr std::string_view kYuan = "元";
constexpr float kBreathIn = 1.1f;
constexpr float kBreathOut = 0.95f;

}  // namespace

void PlaySpineAnim(Skeleton& skeleton, std::string_view name, bool loop, Action callback) {
    SpineExtensions::PlayAnim(skeleton, name, loop, std::move(callback));
}

void SetObjActive(Node& obj, bool active) {
    obj.SetActive(active);
}

int GetSortingOrder(float y) {
    // The sign flips so that lower things get higher orders: a height of 1.5 gives -1500 and 1
    // gives -1000. Heights that round to the same thousandth share an order.
    return -static_cast<int>(std::lrint(y * 1000));
}

std::vector<int> GetRandomArray(int count, int min, int max) {
    // Without this check the loop below would never end, as it waits for values that do not exist.
    // The subtraction is done in 64 bits because `max` - `min` can exceed an int.
    if (count < 0 || count > int64_t{max} - min) {
        throw std::invalid_argument(fmt::format("There are no {} different values from {} to {}", count, min, max));
    }
    std::vector<int> values;
    while (std::ssize(values) < count) {
        const int value = RandomHelper::Range(min, max);
        // A value drawn before is dropped and drawn again, so the draws pile up as `count` nears
        // the size of the range.
        if (std::ranges::find(values, value) == values.end()) values.push_back(value);
    }
    return values;
}

std::vector<std::string> GetArrStringSplit(std::string_view text) {
    return Platform::Split(text, '|');
}

std::string GetYesterdayMonthStrDay() {
    return Platform::Clock::Now().AddDays(-1).ToString("MMMM d") + "th";
}

std::string GetTmpSprite01Sum(int sum) {
    return GetTmpSprite01Sum(std::to_string(std::max(sum, 0)));
}

std::string GetTmpSprite01Sum(std::string_view text) {
    std::string sprites;
    // The point and the colon share sprite 10, and any other character goes into the tag as it is:
    // "1.5" becomes sprites 1, 10 and 5.
    for (const char c : text) sprites += c == '.' || c == ':' ? "<sprite=10>" : fmt::format("<sprite={}>", c);
    return sprites;
}

std::string GetTmpSpriteSister(std::string_view text) {
    std::string sprites;
    for (std::string_view rest = text; !rest.empty();) {
        const bool isYuan = rest.starts_with(kYuan);
        if (!isYuan && rest.find_first_of("0123456789.") != 0) {
            throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
        }
        sprites += isYuan ? "<sprite=11>" : GetTmpSprite01Sum(rest.substr(0, 1));
        // The yuan sign takes several bytes, which must go together, or the next pass would start
        // in the middle of it.
        rest.remove_prefix(isYuan ? kYuan.size() : 1);
    }
    return sprites;
}

void PlayMoveAnim(Node& obj) {
    Tweens::LocalMoveY(obj, obj.localPosition().y + 2, 0.6f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void PlayeBreathAnim(Node& obj, float duration, Action callback) {
    // An earlier breath never ends by itself and would go on changing the scale along with the new
    // tween.
    Tweens::Kill(obj);
    Tweens::Scale(obj, kBreathIn, duration).OnComplete([&obj, duration, callback] {
        // From 1.1 the scale swings to 0.95 and back, each way in half of `duration`.
        Tweens::Scale(obj, kBreathOut, duration / 2).SetLoops(Tween::kForever, LoopType::Yoyo);
        callback();
    });
}

void HideBreathAnim(Node& obj, Action callback) {
    Tweens::Kill(obj);
    Tweens::Scale(obj, 0.0f, 0.3f).OnComplete(std::move(callback));
}

std::map<std::string, std::string> EventDic(const std::string& key, std::span<const std::string> values) {
    if (values.size() > 1) throw std::invalid_argument(fmt::format("The key \"{}\" takes one value", key));
    if (values.empty()) return {};
    return {{key, values.front()}};
}

Vec3 GetBezierPoint(float t, Vec3 start, Vec3 control, Vec3 end) {
    return BezierUtils::Calculate2OrderPoint(t, start, control, end);
}

}  // namespace Tallowin::Game::UtilTools
