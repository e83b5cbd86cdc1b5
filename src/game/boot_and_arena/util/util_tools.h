#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/log.h"
#include "core/util/random_helper.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "game/prelude.h"

namespace Engine {
class Node;
class Skeleton;
}  // namespace Engine

namespace Tallowin::Game::UtilTools {

/// `callback` runs at the end of every pass.
void PlaySpineAnim(Skeleton& skeleton, std::string_view name, bool loop, Action callback = nullptr);
void SetObjActive(Node& obj, bool active);
/// What stands lower is drawn later.
int GetSortingOrder(float y);

/// `count` different values from `min` to `max` - 1. Throws `std::invalid_argument` when there are not so many.
std::vector<int> GetRandomArray(int count, int min, int max);

/// `sum` entries in the order they were drawn. Nothing, with an error logged, when there are not so many.
template <class T>
std::optional<std::vector<T>> GetRandomArray(std::vector<T> list, int sum) {
    if (std::ssize(list) < sum) {
        Log::e("tempLst.Count = {0}  sum = {1}", list.size(), sum);
        return std::nullopt;
    }
    std::vector<T> picks;
    while (std::ssize(picks) < sum) {
        const auto pick = list.begin() + RandomHelper::Range(0, static_cast<int>(list.size()));
        picks.push_back(std::move(*pick));
        list.erase(pick);
    }
    return picks;
}

template <class T>
std::vector<T> GetDisturbArray(const std::vector<T>& list) {
    return *GetRandomArray(list, static_cast<int>(list.size()));
}

std::vector<std::string> GetArrStringSplit(std::string_view text);
/// Such as "March 1th": the ending is always "th".
std::string GetYesterdayMonthStrDay();

/// Rich text for a label whose sprites are the ten digits and then the separator.
std::string GetTmpSprite01Sum(int sum);
std::string GetTmpSprite01Sum(std::string_view text);
/// The same for an amount, with the yuan sign as one more sprite. Throws `std::invalid_argument` for anything else.
std::string GetTmpSpriteSister(std::string_view text);

/// Bobs up and down for ever.
void PlayMoveAnim(Node& obj);
/// Swells, runs `callback`, and breathes for ever.
void PlayeBreathAnim(Node& obj, float duration, Action callback = nullptr);
void HideBreathAnim(Node& obj, Action callback = nullptr);

/// The parameters of an analytics event. Throws `std::invalid_argument` for a second value.
std::map<std::string, std::string> EventDic(const std::string& key, std::span<const std::string> values);
Vec3 GetBezierPoint(float t, Vec3 start, Vec3 control, Vec3 end);

}  // namespace Tallowin::Game::UtilTools
