/*
 * Builds user paths and turns Graph replies into lists of Person. Each public reader parses the
 * reply and hands its entries to a function for one entry; exceptions from the JSON code are left
 * to the caller.
 */
#include "services/social_network/graph.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/net/http_message.h"
#include "platform/text/strings.h"

namespace Dorvi::Graph {
namespace {

using Platform::Json;

std::string TextOf(const Json& member) {
    return member.isNull() ? std::string() : member.AsString();
}

Json ParseObject(std::string_view reply) {
    return Json::Parse(reply).AsObject();
}

Person ProfileOf(const Json& entry) {
    return {TextOf(entry["id"]), TextOf(entry["first_name"]) + TextOf(entry["last_name"])};
}

Person ScoreOf(const Json& entry) {
    return {TextOf(entry["user"]["id"]), TextOf(entry["user"]["name"]), entry["score"].AsInt()};
}

std::vector<Person> ReadList(const Json& list, Person (*read)(const Json&)) {
    std::vector<Person> people;
    for (const Json& entry : list.AsArray()) {
        // Entries without an id are dropped, since users are filed by id.
        if (Person person = read(entry); !person.id.empty()) people.push_back(std::move(person));
    }
    std::ranges::reverse(people);
    return people;
}

}  // namespace

std::string UserPath(std::string_view userID) {
    // URL escaping leaves dots alone, so they are replaced separately: ".." becomes "/%2E%2E" and
    // can't act as a step up the path.
    return "/" + Platform::ReplaceAll(Platform::EscapeUrl(userID), ".", "%2E");
}

Person ReadProfile(std::string_view reply) {
    return ProfileOf(ParseObject(reply));
}

std::vector<Person> ReadFriends(std::string_view reply) {
    return ReadList(ParseObject(reply)["data"], &ProfileOf);
}

std::optional<std::vector<Person>> ReadScores(std::string_view reply) {
    const Json object = ParseObject(reply);
    // Keeps a reply without a list apart from one whose list is empty.
    if (!object.Contains("data")) return std::nullopt;
    return ReadList(object["data"], &ScoreOf);
}

}  // namespace Dorvi::Graph
