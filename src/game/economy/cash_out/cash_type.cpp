/*
 * Translates cash types to and from their names, and words amounts, the balance and the button
 * label with texts from the language table.
 */
#include "game/economy/cash_out/cash_type.h"

#include "core/base/enum_name.h"
#include "core/base/log.h"
#include "engine/base/value.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_order.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {

std::string CashTypeName(CashType type) {
    return std::string(EnumName(type));
}

CashType CashTypeFrom(const Value& argument) {
    if (argument.Is<CashType>()) return argument.As<CashType>();
    const std::string name = argument.ToString();
    // Relies on the values running from 0 without gaps and on `GameSkin` being last; a type added
    // after it would not be found by name.
    for (int value = 0; value <= static_cast<int>(CashType::GameSkin); ++value) {
        // The match is exact: "Paypal" is found, while "paypal" is logged and gives `Picpay`.
        if (const auto type = static_cast<CashType>(value); EnumName(type) == name) return type;
    }
    Log::e("\"{0}\" is not a payout service", name);
    return CashType::Picpay;
}

CashType LanguageCashType() {
    // The table holds a name, so a wrong entry ends in the same fallback.
    return CashTypeFrom(TDLanguageTable::Get("PaypalPanel_desc01_Type"));
}

std::string AmountLine(std::string_view amount) {
    return TDLanguageTable::Get("CashMark").append(" ").append(amount);
}

std::string AmountLine(int amount) {
    return AmountLine(std::to_string(amount));
}

std::string BalanceLine() {
    return TDLanguageTable::Get("CashMark") + PlayerInfoMgr::GetShowCash();
}

std::string CashOutButtonText(int amount) {
    // Depends on the balance alone, not on whether an order is already running.
    return TDLanguageTable::Get(CashOrder::CanAfford(amount) ? "RealNamePanel_desc02"
                                                             : "DiamondWithdrawPanel_btn_desc01");
}

}  // namespace Tallowin::Game
