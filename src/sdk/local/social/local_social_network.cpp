#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/render/atlas/bitmap.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "sdk/social/social_network.h"

namespace Sdk {
namespace {

using Platform::Json;

constexpr std::string_view kName = "facebook";
constexpr int kDefaultPictureSide = 100;
constexpr int kMaxPictureSide = 512;

struct Person {
    std::string id;
    std::string firstName;
    std::string lastName;
    Engine::Pixel colour;
    std::optional<int> score;
};

/// A white head and shoulders on the person's colour.
std::string PictureOf(const Person& person, int width, int height) {
    Engine::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double across = (x + 0.5) / width - 0.5;
            const double down = (y + 0.5) / height;
            const double inside =
                std::max(0.19 - std::hypot(across, down - 0.38), 0.38 - std::hypot(across, down - 1.02));
            const double cover = std::clamp(inside * width + 0.5, 0.0, 1.0);
            const auto lit = [cover](uint8_t value) { return static_cast<uint8_t>(std::lerp(value, 255.0, cover)); };
            picture.Set(x, y, {lit(person.colour.r), lit(person.colour.g), lit(person.colour.b), 255});
        }
    }
    return picture.EncodePng();
}

/// The whole number that follows `marker` in the query, kept from 1 to `most`.
int NumberAfter(std::string_view query, std::string_view marker, int fallback, int most) {
    const size_t at = query.find(marker);
    if (at == std::string_view::npos) return fallback;
    query.remove_prefix(at + marker.size());
    return std::clamp(Platform::ParseInt(query.substr(0, query.find_first_of("&)"))).value_or(fallback), 1, most);
}

/// A network of the player and a few made-up friends. Every login succeeds, and nothing outlasts the run.
class LocalSocialNetwork final : public SocialNetwork {
public:
    bool isInitialized() const override { return m_IsInitialized; }
    void Init(Action onEnd) override {
        Answers::Post({this, [this, onEnd] {
                           m_IsInitialized = true;
                           onEnd();
                       }});
    }
    void ActivateApp() override { Journal::Record(kName, "activate_app"); }
    void LogAppEvent(std::string_view name, float valueToSum, Fields params) override {
        params.emplace_back("_valueToSum", valueToSum);
        Journal::Record(kName, name, std::move(params));
    }

    const AccessToken* accessToken() const override { return m_Token ? &*m_Token : nullptr; }
    void LogIn(Access access, std::vector<std::string> permissions, Listener listener) override {
        Platform::Json::Array asked(permissions.begin(), permissions.end());
        Journal::Record(
            kName, "login",
            {{"access", access == Access::Publish ? "publish" : "read"}, {"permissions", std::move(asked)}});
        Reply(listener, [this, permissions] {
            if (!m_Token) m_Token = AccessToken{player().id};
            m_Token->permissions.insert(m_Token->permissions.end(), permissions.begin(), permissions.end());
            return Result();
        });
    }
    void LogOut() override { m_Token.reset(); }

    // The fields that a query asks for are answered in full, so the journal keeps the whole query.
    void GraphGet(std::string path, Listener listener) override {
        Journal::Record(kName, "graph_get", {{"path", path}});
        Reply(listener, [this, path] { return m_Token ? Get(path) : Result{"Not logged in"}; });
    }
    void GraphPost(std::string path, Fields form, Listener listener) override {
        Journal::Record(kName, "graph_post", {{"path", path}, {"form", form}});
        Reply(listener, [this, path, form] { return m_Token ? Post(path, form) : Result{"Not logged in"}; });
    }

    void ShowDialog(Dialog dialog, Fields fields, Listener listener) override {
        constexpr std::string_view kDialogNames[] = {"share_link", "feed_share", "app_request"};
        Journal::Record(kName, kDialogNames[static_cast<int>(dialog)], std::move(fields));
        Reply(listener, [] { return Result(); });
    }

private:
    void Reply(const Listener& listener, const Callback<Result()>& work) {
        Answers::Post({this, [listener, work] { listener(work()); }});
    }

    Person& player() { return m_People.front(); }

    Result Get(const std::string& path) {
        const std::vector<std::string> parts = Platform::Split(path.substr(0, path.find('?')), '/');
        if (parts.size() < 2 || parts.size() > 3) return {"Unknown path"};
        const std::string edge = parts.size() == 3 ? parts[2] : "";
        if (parts[1] == "app" && edge == "scores") return Scores(m_People, NumberAfter(path, "limit(", 100, 100));

        const auto person = std::ranges::find(m_People, parts[1] == "me" ? player().id : parts[1], &Person::id);
        if (person == m_People.end()) return {"Unknown user"};
        if (edge.empty()) return {.body = Profile(*person).Dump()};
        if (edge == "scores") return Scores({*person}, 1);
        if (edge == "friends") return Friends(*person);
        if (edge != "picture") return {"Unknown path"};
        return {.body = PictureOf(*person, NumberAfter(path, "width=", kDefaultPictureSide, kMaxPictureSide),
                                  NumberAfter(path, "height=", kDefaultPictureSide, kMaxPictureSide))};
    }

    Result Post(std::string_view path, const Json& form) {
        const std::optional<int> score =
            form["score"].isString() ? Platform::ParseInt(form["score"].AsString()) : std::nullopt;
        if (path != "/me/scores" || !score) return {"Unknown request"};
        player().score = score;
        return {.body = R"({"success": true})"};
    }

    static Json Profile(const Person& person) {
        return Json::Object{{"id", person.id}, {"first_name", person.firstName}, {"last_name", person.lastName}};
    }

    Result Friends(const Person& of) const {
        Json::Array friends;
        for (const Person& person : m_People) {
            if (&person != &of) friends.push_back(Profile(person));
        }
        return Listed(std::move(friends));
    }

    static Result Scores(std::vector<Person> people, size_t limit) {
        std::ranges::stable_sort(people, std::greater(), &Person::score);
        Json::Array entries;
        for (const Person& person : people) {
            if (!person.score || entries.size() == limit) break;
            const Json::Object user{{"id", person.id},
                                    {"name", fmt::format("{} {}", person.firstName, person.lastName)}};
            entries.emplace_back(Json::Object{{"score", *person.score}, {"user", user}});
        }
        return Listed(std::move(entries));
    }

    static Result Listed(Json::Array items) { return {.body = Json(Json::Object{{"data", std::move(items)}}).Dump()}; }

    bool m_IsInitialized = false;
    std::optional<AccessToken> m_Token;
    /// The player comes first.
    std::vector<Person> m_People = {
        {"1000", "Alex", "Silva", {74, 144, 226}, 0},     {"1001", "Ann", "Lee", {233, 90, 130}, 4820},
        {"1002", "Bruno", "Costa", {60, 180, 120}, 7350}, {"1003", "Carla", "Souza", {245, 160, 50}, 2210},
        {"1004", "Davi", "Rocha", {150, 100, 220}, 960},  {"1005", "Elisa", "Prado", {50, 180, 200}, std::nullopt},
    };
};

}  // namespace

std::unique_ptr<SocialNetwork> SocialNetwork::MakeDefault() {
    return std::make_unique<LocalSocialNetwork>();
}

}  // namespace Sdk
