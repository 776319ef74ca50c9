#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "devserver/player_store.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct ZevHorseBase;
struct ZevHorseSoul;
struct ZevMainPBRespExt;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
} // namespace zev

namespace zev::devserver
{
class Database;
struct HandlerReply;
struct RequestContext;

/// The player's stock beside his state (stacks, horses and horse pieces per account and zone), shared by the
/// inventory and horse handlers. A player the stock has not seen yet gets the starting stock on first read.
struct StockPlayer
{
    int64_t accountId = 0;
    std::string zone;
    PlayerState state;
};

/// The gift box that hands out a custom-talent horse, and that horse.
inline constexpr std::string_view TalentBoxPrefix = "box_horse_talent";
inline constexpr const char* TalentBoxId = "box_horse_talent_1";
inline constexpr const char* TalentHorse = "horse_chitu";
inline constexpr int32_t TalentHorseStar = 5;

/// The session's player with his stock, seeded when new.
[[nodiscard]] Result<StockPlayer> LoadStockPlayer(RequestContext& context);
/// Logs the failure and answers the client's generic server error.
[[nodiscard]] HandlerReply StockFailure(std::string_view name, const Error& error);
[[nodiscard]] Ref<ZevPlayerInfo> StockPlayerRecord(const StockPlayer& player);
/// The stack, or null when the player holds none.
[[nodiscard]] Result<Ref<ZevPackageItemInfo>> FindStockItem(Database& db, const StockPlayer& p, const Text& itemId);
/// Writes the stack's count; a count of 0 or less removes it.
[[nodiscard]] Result<void> PutStockCount(Database& db, const StockPlayer& p, const Ref<ZevPackageItemInfo>& item);
[[nodiscard]] Result<std::vector<Ref<ZevPackageItemInfo>>> StockItems(Database& db, const StockPlayer& p);
/// The horses by id, oldest first.
[[nodiscard]] Result<std::vector<Ref<ZevHorseBase>>> StockHorses(Database& db, const StockPlayer& p);
[[nodiscard]] Result<std::vector<Ref<ZevHorseSoul>>> StockHorseSouls(Database& db, const StockPlayer& p);
/// Stores a new plain horse (level 1, no experience) and answers it with its id.
[[nodiscard]] Result<Ref<ZevHorseBase>> AddStockHorse(Database& db, const StockPlayer& p, const Text& horseName,
                                                      int32_t star);

/// Puts the player's stacks into a main data reply, after the sample's, so the client's inventory cache
/// starts from the stock the inventory requests work on.
[[nodiscard]] Result<void> AddStockMainData(RequestContext& context, ZevMainPBRespExt& ext);
} // namespace zev::devserver
