/*
 * Stores one large count as four parts and does its arithmetic on a single 64-bit total. The
 * static fields are no more than a copy: both ReadTotal and GetTotalCount load the preferences
 * first, so a field changed without Save is lost at the next read.
 */
#include "game/economy/util/measure_unit_helper.h"

#include <utility>

#include "platform/preferences.h"
#include "platform/text/numbers.h"

namespace Tallowin::Game {

namespace Preferences = Platform::Preferences;

void MeasureUnitHelper::Init() {
    m_BillCount = Preferences::GetInt(BILL_COUNT_KEY);
    m_MillCount = Preferences::GetInt(MILLL_COUNT_KEY);
    m_KillCount = Preferences::GetInt(THOUSAND_COUNT_KEY);
    m_NormalCount = Preferences::GetInt(NORAML_COUNT_KEY);
}

void MeasureUnitHelper::Save() {
    Preferences::SetInt(BILL_COUNT_KEY, m_BillCount);
    Preferences::SetInt(MILLL_COUNT_KEY, m_MillCount);
    Preferences::SetInt(THOUSAND_COUNT_KEY, m_KillCount);
    Preferences::SetInt(NORAML_COUNT_KEY, m_NormalCount);
}

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    int64_t total = ReadTotal();
    int64_t unit = 1;
    // The check follows each part, so the order matters: with 500 stored, adding 1 thousand and
    // -600 units fails at the units, though the sum would be 900.
    for (const int count : {normal, KCount, MCount, BCount}) {
        total += count * unit;
        if (total < 0) return false;
        unit *= m_Scale;
    }
    // The billions have no higher part to carry into, so they alone can outgrow an int. Checking
    // before the split leaves the fields and the preferences as they were.
    if (!std::in_range<int>(total / Units(1, 0, 0, 0))) return false;

    // Peels off the lowest part first, and what remains is the billions: 1,234,567 gives 567
    // units, 234 thousands, 1 million and 0 billions.
    for (int* part : {&m_NormalCount, &m_KillCount, &m_MillCount}) {
        *part = static_cast<int>(total % m_Scale);
        total /= m_Scale;
    }
    m_BillCount = static_cast<int>(total);
    Save();
    return true;
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    return Units(BCount, MCount, KCount, normal) <= ReadTotal();
}

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    const auto inUnit = [](int whole, int thousandths, const char* letter) {
        // Just the next lower part makes the fraction, so 1 million, 500 thousands and 20 units
        // becomes 1.5.
        return Platform::FormatNumber(static_cast<float>(whole + thousandths / double{m_Scale})) + letter;
    };
    if (m_BillCount > 0) return inUnit(m_BillCount, m_MillCount, m_Billion);
    if (m_MillCount > 0) return inUnit(m_MillCount, m_KillCount, m_Millsion);
    if (m_KillCount > 0) return inUnit(m_KillCount, m_NormalCount, m_Thousand);
    return std::to_string(m_NormalCount);
}

// The parameters are 64-bit so that int parts are widened before they are multiplied.
int64_t MeasureUnitHelper::Units(int64_t billions, int64_t millions, int64_t thousands, int64_t units) {
    return ((billions * m_Scale + millions) * m_Scale + thousands) * m_Scale + units;
}

int64_t MeasureUnitHelper::ReadTotal() {
    Init();
    return Units(m_BillCount, m_MillCount, m_KillCount, m_NormalCount);
}

}  // namespace Tallowin::Game
