/*
 * Holds event names as compile-time strings, `inline` so that the source files that include them
 * share one definition of each. The string is the event's identity: changing its spelling or case
 * names a different event, while a constant can be renamed together with its uses.
 */
#pragma once

/// Analytics event names that are reserved for the game. It sends none of them at present.
namespace Tallowin::Game::DefineDot {

inline constexpr char H5_Daily_Money[] = "h5DailyMoney";
inline constexpr char Sister_Withdraw[] = "sisterWithdraw";
inline constexpr char Mission[] = "mission";
inline constexpr char Double_Service_Get[] = "doubleServiceGet";
inline constexpr char Auto_Servie[] = "autoServie";
inline constexpr char ClickMoney[] = "clickmoney";
inline constexpr char Withdarw[] = "withdarw";
inline constexpr char Full_Guest[] = "fullGuest";
inline constexpr char Fly_Git[] = "flyGit";
inline constexpr char Double_Fee[] = "doubleFee";
inline constexpr char Single_Fee[] = "singleFee";
inline constexpr char Spread[] = "spread";
// A C++ identifier cannot start with a digit, so it differs from its string in word order.
inline constexpr char Day_7_Gift[] = "7dayGift";
inline constexpr char Double_Get[] = "doubleGet";
// Identifier and string differ by more than case here; the event's name is the string.
inline constexpr char W_Toow_coin_acquiredl_Used[] = "w_coin_acquired";
inline constexpr char SperGuest_Money[] = "sperGuest_money";
inline constexpr char SperGuest_GameCurrency[] = "sperGuest_gameCurrency";
inline constexpr char SperGuest_Guest[] = "sperGuest_guest";
inline constexpr char SperGuest_Invest[] = "sperGuest_invest";
inline constexpr char GOLD_CLICK[] = "goldfoil_click";
inline constexpr char GOLDFOIL_REWARD[] = "goldfoil_reward";

}  // namespace Tallowin::Game::DefineDot
