#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "devserver/server/devserver_fwd.h"
#include "devserver/server/player_scope.h"
#include "engine/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
struct ZevHorseBase;
struct ZevHorseSoul;
struct ZevPackageItemInfo;
struct ZevPlayerInfo;
} // namespace zev

namespace zev::devserver
{
struct HandlerReply;
struct NewRoleStart;
struct RequestContext;

/// The gift box that hands out a custom-talent horse, and that horse.
inline constexpr std::string_view TalentBoxPrefix = "box_horse_talent";
inline constexpr const char* TalentBoxId = "box_horse_talent_1";
inline constexpr const char* TalentHorse = "horse_chitu";
inline constexpr int32_t TalentHorseStar = 5;

/// The session's player; his stock (stacks, horses and horse pieces, shared by the inventory and horse
/// handlers) gets the starting stock on the first read.
[[nodiscard]] Result<PlayerScope> LoadStockPlayer(RequestContext& context);
/// The stack, or null when the player holds none.
[[nodiscard]] Result<Ref<ZevPackageItemInfo>> FindStockItem(Database& db, const PlayerScope& p, const Text& itemId);
/// The stack, or a new empty one of the item (not yet written) when the player holds none.
[[nodiscard]] Result<Ref<ZevPackageItemInfo>> StockItemOrEmpty(Database& db, const PlayerScope& p, const Text& itemId);
/// Writes the stack's count; a count of 0 or less removes it.
[[nodiscard]] Result<void> PutStockCount(Database& db, const PlayerScope& p, const Ref<ZevPackageItemInfo>& item);
[[nodiscard]] Result<std::vector<Ref<ZevPackageItemInfo>>> StockItems(Database& db, const PlayerScope& p);
/// The horses by id, oldest first.
[[nodiscard]] Result<std::vector<Ref<ZevHorseBase>>> StockHorses(Database& db, const PlayerScope& p);
[[nodiscard]] Result<std::vector<Ref<ZevHorseSoul>>> StockHorseSouls(Database& db, const PlayerScope& p);
/// Stores a new plain horse (level 1, no experience) and answers it with its id.
[[nodiscard]] Result<Ref<ZevHorseBase>> AddStockHorse(Database& db, const PlayerScope& p, const Text& horseName,
                                                      int32_t star);

/// Adds what a new role's purse holds beyond gold and silver to the session player's stock (seeded first): its
/// stacks onto his own, its horses as new plain horses.
[[nodiscard]] Result<void> AddNewRoleStock(RequestContext& context, const NewRoleStart& start);

/// Puts the player's stacks into a main data reply, after the sample's, so the client's inventory cache
/// starts from the stock the inventory requests work on.
[[nodiscard]] Result<void> AddStockMainData(RequestContext& context, ZevMainPBRespExt& ext);
} // namespace zev::devserver
