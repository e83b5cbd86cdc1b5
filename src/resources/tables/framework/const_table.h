#pragma once

#include <string>

#include "resources/tables/table.h"

namespace Dorvi {

/// One constant of the application.
struct TDConst {
    int id = 0;
    std::string key;
    std::string value;
    int IntVal = 0;
    float FloatVal = 0;

    const std::string& StringVal() const { return value; }

    void Reset();

    static constexpr TableTraits kTable{"const"};
    static constexpr Column<TDConst> kColumns[] = {
        {"Id", &TDConst::id},
        {"Key", &TDConst::key},
        {"Value", &TDConst::value},
    };
};

/// The constants, looked up by the members of an enumeration whose names are the rows' keys.
class TDConstTable : public Table<TDConst, &TDConst::key> {
public:
    /// Pairs the members of `E` with the rows loaded now. Until then every query gives its default.
    template <class E>
    static void InitArrays() {
        m_DataArray.clear();
        for (int index = 0; index < kMostConstants; ++index) {
            const std::string_view name = EnumName<kMostConstants>(static_cast<E>(index));
            if (name.empty()) continue;
            m_DataArray.resize(index);
            m_DataArray.push_back(Find(name));
        }
    }

    /// Null for a member without a row, and with an error in the log for an index outside the enumeration.
    static const TDConst* GetData(int index);

    static int QueryInt(IntKey auto type, int defaultValue = 0) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->IntVal : defaultValue;
    }

    static float QueryFloat(IntKey auto type, float defaultValue = 0) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->FloatVal : defaultValue;
    }

    static std::string QueryString(IntKey auto type, std::string_view defaultValue = {}) {
        const TDConst* row = GetData(static_cast<int>(type));
        return row ? row->value : std::string(defaultValue);
    }

private:
    static constexpr int kMostConstants = 256;

    static inline RowList m_DataArray;
};

}  // namespace Dorvi
