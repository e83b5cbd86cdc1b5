#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The paths and replies of the social network's graph. The readers throw `Platform::JsonError` for a reply of
/// another shape.
namespace Dorvi::Graph {

/// "/ID", spelt so that no id can mean another path.
std::string UserPath(std::string_view userID);

struct Person {
    std::string id;
    std::string name;
    int score = 0;
};

/// The name is the first and the last name, run together.
Person ReadProfile(std::string_view reply);
/// Both lists come last entry first, and without those that have no id.
std::vector<Person> ReadFriends(std::string_view reply);
/// Nothing for a reply without a list.
std::optional<std::vector<Person>> ReadScores(std::string_view reply);

}  // namespace Dorvi::Graph
