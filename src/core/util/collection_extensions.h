#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/random_helper.h"
#include "platform/text/format.h"

namespace Dorvi::CustomExtensions {

/// Moves every element into a new list in random order, with one draw of `RandomHelper` each.
template <class T>
std::vector<T> GetRandomList(std::vector<T>& inputList) {
    std::vector<T> result;
    while (!inputList.empty()) {
        result.push_back(inputList[RandomHelper::Range(0, static_cast<int>(inputList.size()))]);
        inputList.erase(std::ranges::find(inputList, result.back()));
    }
    return result;
}

/// Shuffles with a generator of its own, seeded from the clock, so `RandomHelper`'s sequence is left alone.
template <class T>
void ShuffleList(std::vector<T>& list) {
    std::ranges::shuffle(list, std::mt19937(static_cast<std::uint32_t>(RandomHelper::SeedFromClock())));
}

/// Throws `std::out_of_range` unless all of the elements exist.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index) {
        throw std::out_of_range(Platform::Format("No {0} elements from {1} among {2}", length, index, data.size()));
    }
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
}

template <class T>
std::string ToStr(const std::vector<T>& list) {
    std::string text = "List ToString:";
    for (const T& element : list) text += Platform::FormatArg(element).ToString();
    return text;
}

/// The value type's default when the key is absent.
template <class Map>
typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? typename Map::mapped_type() : found->second;
}

template <class Map>
typename Map::mapped_type TryGetValue(const Map& dict, const typename Map::key_type& key) {
    return GetValue(dict, key);
}

/// The last key that holds the value, or the key type's default.
template <class Map>
typename Map::key_type GetKey(const Map& dict, const typename Map::mapped_type& value) {
    typename Map::key_type last{};
    for (const auto& [key, held] : dict) {
        if (held == value) last = key;
    }
    return last;
}

/// Stores the value and tells whether it replaced another.
template <class Map>
bool AddAndCover(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
    return !dict.insert_or_assign(key, std::move(value)).second;
}

}  // namespace Dorvi::CustomExtensions
