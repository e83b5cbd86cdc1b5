#include "sdk/local/local_services.h"

#include <fmt/core.h>

#include "engine/assets/settings.h"
#include "platform/json_record.h"

namespace Sdk {
namespace {

constexpr std::string_view kName = "LocalServices";
/// Ten minutes: no ad runs longer, and the countdown counts whole seconds in an int.
constexpr float kLongestAd = 600;

void Require(bool holds, std::string_view rule) {
    if (!holds) throw std::runtime_error(fmt::format("{}: {}", kName, rule));
}

LocalServices Load() {
    LocalServices settings;
    if (const auto asset = Engine::Assets::Find(fmt::format("{}{}", Engine::Settings::kFolder, kName))) {
        Platform::JsonFields::Read(kName, Engine::Settings::Read(kName), settings);
    }
    Require(settings.isOrganic() || settings.install == "paid", R"(install must be "paid" or "organic")");
    Require(settings.keyValues.isObject() || settings.keyValues.isNull(), "keyValues must be an object");
    Require(settings.remoteConfig.isObject() || settings.remoteConfig.isNull(), "remoteConfig must be an object");
    return settings;
}

}  // namespace

LocalServices& LocalServices::S() {
    static LocalServices settings = Load();
    return settings;
}

void LocalServices::MapJson(Platform::JsonFields& fields) {
    fields("install", install)("mediaSource", mediaSource)("adFill", adFill)("adSeconds", adSeconds, 0.f, kLongestAd);
    fields("rewardsOnline", rewardsOnline)("keyValues", keyValues)("remoteConfig", remoteConfig);
}

}  // namespace Sdk
