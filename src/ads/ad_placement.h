#pragma once

#include <map>

namespace Dorvi {

struct TDAdPlacement;

/// One row of "ad_placement", and when it last showed an ad. Times are real seconds since the application started.
class AdPlacement {
public:
    explicit AdPlacement(const TDAdPlacement& data) : m_Data(&data) {}

    const TDAdPlacement& data() const { return *m_Data; }

    /// Whether its interval has passed. Before the first show it counts from the start of the application.
    bool IsTimeShowAble() const;
    /// Its own, or that of its group if it has one.
    double lastShowTime() const;
    void RecordShowTime();

    /// Logs an error for each interface that it names and the ad manager lacks.
    void CheckAdInterfaceValid() const;

private:
    static inline std::map<int, double> m_TimeRecordMap;

    const TDAdPlacement* m_Data;
    double m_RecordShowTime = 0;
};

}  // namespace Dorvi
