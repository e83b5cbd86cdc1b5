#pragma once

#include <string>

#include "platform/json.h"

namespace Platform {
class JsonFields;
}

namespace Sdk {

/// The settings asset that steers the local services.
struct LocalServices {
    /// Read on first use. Throws, in words for the user, when a value does not fit. Tests may change it at any time.
    static LocalServices& S();

    /// The text that a server gives for a value of `keyValues` or `remoteConfig`.
    static std::string ServedText(const Platform::Json& value) {
        return value.isString() ? value.AsString() : value.Dump();
    }

    bool isOrganic() const { return install == "organic"; }

    void MapJson(Platform::JsonFields& fields);

    /// How the player came by the game: "paid" or "organic".
    std::string install = "paid";
    /// The network that attribution credits with the install; empty for none.
    std::string mediaSource;
    /// Whether a request for an ad finds one.
    bool adFill = true;
    /// How long a full-screen ad runs.
    float adSeconds = 3;
    bool rewardsOnline = true;
    /// What the embedded key-value server holds: a text is served as it is, any other value as its JSON.
    Platform::Json keyValues;
    /// What the remote-config service holds, in the same form.
    Platform::Json remoteConfig;
};

}  // namespace Sdk
