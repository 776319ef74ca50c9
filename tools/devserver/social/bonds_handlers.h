#pragma once

#include <cstdint>

namespace zev::devserver
{
class HandlerTable;

/// The sworn screens of an owned general, its relation kept on table player_sworn and the player's gifts and
/// prestige on player_bonds ("enterHongYanJieYi", "initPackageInfo", "useJieYiGift", "jieYiTalk",
/// "jieYiDrinkOrSleep" (brings the player's first descendant once), "SureWeiWang", "biographyRewards"; the
/// landed "jieYi" stays) and the descendants' requests (RegisterDescendantHandlers, growing in `growMs`).
/// With `sleepGivesBirth` (a test switch) every sleep with a wife brings a descendant.
/// The bonds' options: every sleep with a wife brings a descendant (a test switch; otherwise only the player's
/// first one comes), and how long a named newborn takes to grow up, in milliseconds.
struct BondsOptions
{
    bool sleepGivesBirth = false;
    int64_t descendantGrowMs = 10 * 60 * 1000;
};

void RegisterBondsHandlers(HandlerTable& table, bool sleepGivesBirth = false, int64_t growMs = 10 * 60 * 1000);
} // namespace zev::devserver
