/*
 * Derives screen measures in pixels, density-independent units, inches and centimetres from the
 * current screen size and DPI. The short and long sides in pixels are the basis for the other
 * lengths. Values are computed anew on each call, except the size class, which is settled once
 * from the short side and then kept.
 */
#include "core/device/display_metrics_util.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/screen.h"

namespace Dorvi::DisplayMetricsUtil {
namespace {

using Engine::Screen;

constexpr int kNarrowestSmartphoneDp = 300;
constexpr int kWidestSmartphoneDp = 500;
constexpr double kCentimetersPerInch = 2.54;

// Empty until `GetScreenSize` first runs. A later change of resolution or DPI does not alter the
// stored class.
std::optional<ScreenSize> screenSize;

ScreenSize Classify(int shortSideDp) {
    // Both limits belong to the smartphone: 300 and 500 are `smartphone`, 299 is `smartphoneSmall`
    // and 501 is `tablet`.
    if (shortSideDp > kWidestSmartphoneDp) return ScreenSize::tablet;
    return shortSideDp >= kNarrowestSmartphoneDp ? ScreenSize::smartphone : ScreenSize::smartphoneSmall;
}

/// To one decimal, a tie going to the even digit.
float Measure(int pixels, double unitsPerInch) {
    // For 1080 pixels at 400 DPI in centimetres, 68.58 tenths round to 69, which gives 6.9.
    return static_cast<float>(std::nearbyint(pixels * unitsPerInch * 10 / GetDPI()) / 10);
}

}  // namespace

float GetDPI() {
    return Platform::Device::dpi();
}

float GetScale() {
    return GetDPI() / DEFAULT_DPI;
}

int DpToPixel(float dp) {
    // A half added and the rest cut toward zero, which is the nearest whole pixel only for a positive length.
    return static_cast<int>(GetScale() * dp + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

int PixelToDp(float px) {
    return static_cast<int>(px / GetScale() - 0.5f);
}

ResolutionType GetResolutionType() {
    const float scale = GetScale();
    // A scale exactly on a limit falls into the lower class: 1.5 is `hdpi`, 1.0 is `mdpi` and 0.75
    // is `ldpi`.
    if (scale > 1.5f) return ResolutionType::xhdpi;
    if (scale > 1.0f) return ResolutionType::hdpi;
    return scale > 0.75f ? ResolutionType::mdpi : ResolutionType::ldpi;
}

ScreenSize GetScreenSize() {
    if (!screenSize) screenSize = Classify(GetShortSideInDP());
    return *screenSize;
}

bool IsScreenSizeSmartphoneSmall() {
    return GetScreenSize() == ScreenSize::smartphoneSmall;
}

bool IsScreenSizeSmartphone() {
    return GetScreenSize() == ScreenSize::smartphone;
}

bool IsScreenSizeTablet() {
    return GetScreenSize() == ScreenSize::tablet;
}

bool isScreenPortrait() {
    // A square screen does not count as portrait.
    return Screen::width() < Screen::height();
}

int GetShortSide() {
    return static_cast<int>(std::min(Screen::width(), Screen::height()));
}

int GetLongSide() {
    return static_cast<int>(std::max(Screen::width(), Screen::height()));
}

int GetShortSideInDP() {
    return PixelToDp(static_cast<float>(GetShortSide()));
}

int GetLongSideInDP() {
    return PixelToDp(static_cast<float>(GetLongSide()));
}

float GetShortSideInInch() {
    return Measure(GetShortSide(), 1);
}

float GetLongSideInInch() {
    return Measure(GetLongSide(), 1);
}

float GetShortSideInCentimeters() {
    return Measure(GetShortSide(), kCentimetersPerInch);
}

float GetLongSideInCentimeters() {
    return Measure(GetLongSide(), kCentimetersPerInch);
}

float GetDPI_Debug() {
    return GetDPI();
}

float GetScale_DEBUG() {
    return GetScale();
}

ScreenSize GetScreenSize_DEBUG() {
    // Reads the stored class without computing it, so the answer is `smartphoneSmall` until
    // `GetScreenSize` has run.
    return screenSize.value_or(ScreenSize::smartphoneSmall);
}

}  // namespace Dorvi::DisplayMetricsUtil
