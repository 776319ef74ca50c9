#pragma once

#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zev::devserver
{
/// The game-currency stores and purchases on table player_store_buys: "InitStore"
/// (the store of a type with what the player bought of it), "RefreshStore" (the store's goods on sale again
/// for its refresh price in gold), "buyStoreItem" (a good of a stored store for its price in gold, once until
/// the next refresh; status 2 with the store when it is no longer on sale). Every store also puts its
/// goods on sale again by itself at each of `StoreRefreshHours` (UTC) on the request's clock, kept per store on table
/// player_store_refreshes.
void RegisterStoreHandlers(HandlerTable& table);

/// The main data's part: the automatic refresh times of every store type, one a refresh hour, each counted from
/// `now` (ms) to that hour of the day (below zero once passed).
[[nodiscard]] Result<void> AddStoreMainData(Database& database, int64_t accountId, const std::string& zone,
                                            const PlayerState& state, ZevMainPBRespExt& ext, int64_t now);

/// The store types the server sells, the hours of the day (UTC) at which each refreshes, and their words.
inline constexpr const char* StoreTypes[] = {"yuanbao", "jjc", "gcbz", "wz", "zlzy", "zj",    "jf",
                                             "jt",      "jg",  "hb",   "hc", "sjbs", "shenmi"};
inline constexpr int32_t StoreRefreshHours[] = {9, 12, 21};

inline constexpr int32_t StoreRefreshPrice = 20;
} // namespace zev::devserver
