#pragma once

#include <memory>
#include <string_view>

namespace Sdk {
class Ad;
}

/// Splash ads go by the mediation SDK's own configuration, since they may come before the game's has been read.
namespace Dorvi::Splash {

void InitSdk();
/// Null when the configuration has no unit of that name.
std::unique_ptr<Sdk::Ad> Create(std::string_view unitName);
/// In the screen's orientation.
void Show(Sdk::Ad& ad);

}  // namespace Dorvi::Splash
