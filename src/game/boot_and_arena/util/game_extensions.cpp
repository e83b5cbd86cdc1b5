/*
 * Gives game code short calls for ads, attribution and number labels, which pass on to `AdsMgr`,
 * `CustomExtensions` and `UtilTools` with the game's own placements filled in. The angle and the
 * fraction are worked out here.
 */
#include "game/boot_and_arena/util/game_extensions.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_calls.h"
#include "ads/ads_mgr.h"
#include "core/device/device_extensions.h"
#include "game/boot_and_arena/util/util_tools.h"
#include "game/define.h"
#include "platform/big_integer.h"
#include "platform/text/numbers.h"

namespace Tallowin::Game::GameExtensions {
namespace {

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void ShowBanner() {
    AdsMgr::S()->ShowBannerAd(Define::AD_PLACEMENT_BANNER, AdSize::Banner, AdPosition::Bottom);
}

void HideBanner() {
    AdsMgr::S()->HideBannerAd(Define::AD_PLACEMENT_BANNER);
}

void PlayInter(const std::string& tag) {
    CustomExtensions::PlayAd(tag, nullptr, kInterInterface, Define::AD_PLACEMENT_INTER);
}

bool IsMixViewAdReady(const std::string& adPlacement) {
    return CustomExtensions::IsMixViewAdReady(adPlacement);
}

bool IsAfNonOrganic() {
    return CustomExtensions::IsAfNonOrganic();
}

std::string GetTmpSprite01Sum(int sum) {
    return UtilTools::GetTmpSprite01Sum(sum);
}

float AngleSigned(Vec3 from, Vec3 to, Vec3 axis) {
    // Both arguments grow alike with the lengths of `from` and `to`, so these need not be unit
    // vectors, but `axis` must be. The signs give the full range of -180 to 180: from x to y about
    // z is 90.
    return std::atan2(Dot(axis, Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

std::array<std::string, 2> dicimalToFraction(float x) {
    // Written out in full, so that a very small or large number has no exponent.
    const std::string text = Platform::FormatNumber(x, "0." + std::string(52, '#'));
    // A whole number is written without a point and needs no reduction.
    const size_t point = text.find('.');
    if (point == std::string::npos) return {text, "1"};

    // Dropping the point gives the numerator, and each decimal adds a zero to the denominator:
    // 0.75 becomes 075 over 100.
    Platform::BigInteger numerator(text.substr(0, point) + text.substr(point + 1));
    Platform::BigInteger denominator("1" + std::string(text.size() - point - 1, '0'));
    // A power of ten has no prime factors but 2 and 5, so trying these two is enough: 75/100 goes
    // to 15/20 and then to 3/4.
    for (const int factor : {2, 5}) {
        while (numerator % factor == 0 && denominator % factor == 0) {
            numerator = numerator / factor;
            denominator = denominator / factor;
        }
    }
    return {numerator.ToString(), denominator.ToString()};
}

}  // namespace Tallowin::Game::GameExtensions
