#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tallowin::Game {

/// One large count, never negative, kept in the preferences as billions, millions, thousands and units.
class MeasureUnitHelper {
public:
    static constexpr std::string_view BILL_COUNT_KEY = "Bill_count_key";
    static constexpr std::string_view MILLL_COUNT_KEY = "mill_count_key";
    static constexpr std::string_view THOUSAND_COUNT_KEY = "thousand_count_key";
    static constexpr std::string_view NORAML_COUNT_KEY = "normal_count_key";

    /// Read and write the four parts.
    static void Init();
    static void Save();

    /// Adds the parts, the units first; any may be negative or above 999. False, with nothing written, when a step
    /// takes the count below zero or the billions no longer fit.
    static bool AddCount(int BCount, int MCount, int KCount, int normal);
    /// Whether the count is at least this amount.
    static bool CompareToTotal(int BCount, int MCount, int KCount, int normal);
    /// In its largest unit: "42", "1.5K", "2.5B".
    static std::string GetTotalCount();

private:
    static constexpr int m_Scale = 1000;
    static constexpr char m_Billion[] = "B", m_Millsion[] = "M", m_Thousand[] = "K";

    static int64_t Units(int64_t billions, int64_t millions, int64_t thousands, int64_t units);
    static int64_t ReadTotal();

    static inline int m_BillCount = 0, m_MillCount = 0, m_KillCount = 0, m_NormalCount = 0;
};

}  // namespace Tallowin::Game
