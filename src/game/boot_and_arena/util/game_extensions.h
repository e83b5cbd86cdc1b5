#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "game/prelude.h"

namespace Tallowin::Game::GameExtensions {

/// The banner ad at the bottom of the screen, which popups show while they are open.
void ShowBanner();
void HideBanner();
void PlayInter(const std::string& tag);
/// Whether the placement is due and has an ad loaded.
bool IsMixViewAdReady(const std::string& adPlacement);
/// Whether the stored attribution names a paid install.
bool IsAfNonOrganic();

/// A number as rich text for a label whose sprites are the digits. Anything below zero shows as zero.
std::string GetTmpSprite01Sum(int sum);

/// In degrees, counter-clockwise about `axis`.
float AngleSigned(Vec3 from, Vec3 to, Vec3 axis);
/// The numerator and the denominator, in lowest terms.
std::array<std::string, 2> dicimalToFraction(float x);

}  // namespace Tallowin::Game::GameExtensions
