#pragma once

#include <string_view>

// The vocabulary of the ad system. An ad unit is one row of "ad_config". An ad interface is a named slot that groups
// units. A placement is the name that the game uses: it points at up to two interfaces and carries the display rules.
namespace Dorvi {

/// The kinds of ad, as the tables number them.
namespace AdType {

inline constexpr int Banner = 0;
inline constexpr int Interstitial = 1;
inline constexpr int RewardedVideo = 2;
inline constexpr int NativeAD = 3;
inline constexpr int SplashAD = 4;
inline constexpr int AppWall = 5;
inline constexpr int MixView = 7;
inline constexpr int MixFullScreen = 8;

}  // namespace AdType

enum class AdState { NONE, Loading, Loaded, Showing, Failed };

enum class AdPosition {
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
    CustomDefine = 100,  ///< At the interface's custom grid point.
};

/// In dp, from the top left corner of the screen.
struct AdGridPoint {
    int x = 0;
    int y = 0;
};

/// A banner's size in dp.
class AdSize {
public:
    static const AdSize Banner, MediumRectangle, IABBanner, Leaderboard, WideSkyscraper, SmartBanner;

    constexpr AdSize(int width, int height) : m_Width(width), m_Height(height) {}

    constexpr int width() const { return m_Width; }
    constexpr int height() const { return m_Height; }

private:
    int m_Width;
    int m_Height;
};

inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::IABBanner{468, 60};
inline constexpr AdSize AdSize::Leaderboard{728, 90};
inline constexpr AdSize AdSize::WideSkyscraper{120, 600};
inline constexpr AdSize AdSize::SmartBanner{-1, -2};

/// The mediation SDK's built-in native layouts, for the column `LayoutName` of "ad_native_view".
namespace AdMixViewStyle {

inline constexpr std::string_view Small = "small";
inline constexpr std::string_view Medium = "medium";
inline constexpr std::string_view Large1 = "large1";
inline constexpr std::string_view Large2 = "large2";
inline constexpr std::string_view Large3 = "large3";
inline constexpr std::string_view Large4 = "large4";
inline constexpr std::string_view Custom = "custom";

}  // namespace AdMixViewStyle

/// The platform name of the mediation SDK, in "ad_config" and among the adapters.
inline constexpr std::string_view kMediationPlatform = "zasdk";

}  // namespace Dorvi
