#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// The tavern's rules on the development server.
namespace TavernRules
{
constexpr int32_t TalkTotal = 5; // talks a new tavern has
constexpr int32_t DrinkSilver = 5000;
constexpr int32_t DrinkGold = 20;
constexpr int32_t SilverDrinks = 3; // drinks paid in silver before they cost gold
constexpr int32_t FeastGold = 100;
constexpr int32_t BuyGold = 20; // one more talk
constexpr int32_t MaxBuys = 10;
constexpr int32_t Favour = 5;                         // a general visitor's favour per talk
constexpr int32_t TraderPrice = 50;                   // a trader's price, gold or silver by the visitor
constexpr int64_t TraderButtonMs = 2LL * 3600 * 1000; // a feast opens the travelling trader for this long
inline constexpr const char* Visitors[] = {"wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhangfei", "wujiang_machao"};
inline constexpr const char* TraderItem = "gift_wine"; // a gift of the shipped gift table, named and drawn
} // namespace TavernRules

/// The tavern, kept per account and zone: four visitors that alternate between a general (shown with the
/// player's record of him when he has one) and a trader; "initJiuGuanInfo" answers the state,
/// "jiuGuanRefreshEvent" brings new visitors for drinks ("0": silver for the first drinks, then gold) or a feast
/// ("1", gold; it also opens the travelling trader), "jiuGuanTalk" uses a talk on an untalked visitor (a trader
/// takes his price and hands over his item), "jiuGuanTalkVipBuy" buys one more talk for gold. Refusals answer
/// success false and change nothing.
void RegisterTavernHandlers(HandlerTable& table);
} // namespace zev::devserver
