#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace Engine {
class Value;
}

namespace Tallowin::Game {

/// What an order is made out to: a payout service, or a skin bought with diamonds. Panels pass it on by its name,
/// which also ends the names of its sprites.
enum class CashType { Picpay, Paypal, DANA, OXXO, GameSkin };

std::string CashTypeName(CashType type);
/// Reads a panel's argument, which is a `CashType` or the name of one. Anything else is logged and gives the first.
CashType CashTypeFrom(const Value& argument);
/// Each interface language names one payout service.
CashType LanguageCashType();

/// An amount after the language's currency mark and a blank: "R$ 500".
std::string AmountLine(std::string_view amount);
std::string AmountLine(int amount);
/// The balance directly after the mark: "R$12,50".
std::string BalanceLine();
/// What the button of an amount says, by whether the balance covers it.
std::string CashOutButtonText(int amount);

}  // namespace Tallowin::Game
