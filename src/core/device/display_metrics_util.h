#pragma once

#include "platform/device.h"

/// The screen's density and size class. Pixels are the engine's logical ones; a dp is a 160th of an inch.
namespace Dorvi::DisplayMetricsUtil {

inline constexpr float DEFAULT_DPI = Platform::Device::kDefaultDpi;

enum class ResolutionType { ldpi, mdpi, hdpi, xhdpi };
enum class ScreenSize { smartphoneSmall, smartphone, tablet };

float GetDPI();

/// Pixels per dp.
float GetScale();

/// Rounds to the nearest pixel.
int DpToPixel(float dp);

/// One less than the nearest dp: 320 pixels at scale 2 give 159.
int PixelToDp(float px);

ResolutionType GetResolutionType();

/// Worked out once, by the short side.
ScreenSize GetScreenSize();
bool IsScreenSizeSmartphoneSmall();
bool IsScreenSizeSmartphone();
bool IsScreenSizeTablet();

bool isScreenPortrait();
int GetShortSide();
int GetLongSide();
int GetShortSideInDP();
int GetLongSideInDP();

/// Rounded to one decimal.
float GetShortSideInInch();
float GetLongSideInInch();
float GetShortSideInCentimeters();
float GetLongSideInCentimeters();

/// For a debug view, which must not be what fixes the size class: the last is `smartphoneSmall` until then.
float GetDPI_Debug();
float GetScale_DEBUG();
ScreenSize GetScreenSize_DEBUG();

}  // namespace Dorvi::DisplayMetricsUtil
