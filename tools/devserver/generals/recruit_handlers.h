#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
struct ZevLoadTimeResp;
} // namespace zev

namespace zev::devserver
{
/// The recruitment requests. "DoLookFor" acts on the player's stored state: each draw costs gold (silver for a
/// silver draw) and brings the next general of the draw pool the player lacks, or a star for one he has; the
/// gold draws are counted. A gold single is free once a day and a silver single a few times a day, ten minutes
/// apart; the times are kept in the database and the reply carries the countdowns. "SummonWuJiang" turns the
/// stored souls of a general the player lacks into that general. The hunts, the limited general and the tavern
/// answer a fixed empty reply of their kind. The times are the request's clock.
void RegisterRecruitHandlers(HandlerTable& table);

namespace DrawRules
{
constexpr int GoldPerDraw = 100;
constexpr int SilverPerDraw = 1000;
constexpr int DrawFight = 2000; // the base fight of a drawn general
inline constexpr const char* Pool[] = {"wujiang_machao", "wujiang_huangzhong", "wujiang_zhaoyun", "wujiang_guanyu", "wujiang_zhangfei"};
constexpr int Success = 1; // the reply's type
constexpr int NoMoney = 2;
constexpr int64_t GoldFreeEveryMs = 24LL * 3600 * 1000; // the first free gold single comes a day after the first
constexpr int64_t SilverFreeEveryMs = 10LL * 60 * 1000;
constexpr int SilverFreePerDay = 5;
constexpr int SoulsToSummon = 30;
} // namespace DrawRules

/// The player's free-draw countdowns (milliseconds; 0 when the draw is free), made on first sight.
struct DrawClock
{
    int64_t nextFreeTime = 0;
    int64_t nextSilverFreeTime = 0;
    int32_t silverFreeCount = 0; // free silver singles left today
};
[[nodiscard]] Result<DrawClock> StoredDrawClock(Database& db, int64_t accountId, const std::string& zone,
                                                int64_t nowMs);
/// Puts the free-draw countdowns into a "loadTime" reply of the logged-in player.
[[nodiscard]] Result<void> AddDrawTimes(Database& db, int64_t accountId, ZevLoadTimeResp& reply, int64_t nowMs);

/// The main data's recruitment state (prices, free draws, countdowns) at `now` (ms).
[[nodiscard]] Result<void> AddRecruitMainData(Database& db, int64_t accountId, const std::string& zone,
                                              const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);

/// The souls of a general the player holds; added to (or taken from) by count.
[[nodiscard]] Result<int64_t> StoredSouls(Database& db, int64_t accountId, const std::string& zone,
                                          const std::string& general);
[[nodiscard]] Result<void> AddSouls(Database& db, int64_t accountId, const std::string& zone,
                                    const std::string& general, int64_t count);
} // namespace zev::devserver
