#pragma once

#include <string>
#include <string_view>

namespace Dorvi {

struct TDAdConfig;

/// Reports the impressions of one ad interface. A type of ad without event names stays silent.
class AdEventLogger {
public:
    explicit AdEventLogger(int adType);

    /// Counts the player, once a day, among those who could have seen such an ad.
    void LogIPUInit() const;
    /// One impression, of that unit if one is given.
    void LogIPU(const TDAdConfig* config) const;

    bool isEnable = true;
    std::string adPlacement;
    std::string adTag;
    std::string adInterface;

private:
    bool isLogging() const { return isEnable && !m_IPUEventKey.empty(); }

    std::string_view m_IPUEventKey;
    std::string_view m_ImpressionKey;
};

}  // namespace Dorvi
