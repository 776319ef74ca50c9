/*
 * Lists a player's horses with his pieces, and trades a gift box for a horse. Both handlers load
 * the player's stock first and turn a failed database step into a server failure. The trade runs
 * in order: check the box, store its lowered count, add the horse, store the talents under the new
 * horse's id, and only then fill the reply.
 */
#include "devserver/generals/horse_gift_handlers.h"

#include "devserver/gamedata/inventory_stock.h"
#include "devserver/generals/horse_stable.h"
#include "devserver/server/handler_table.h"
#include "devserver/store/database.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"

namespace zev::devserver
{
namespace
{
// Horses and pieces are both read before the reply is built, so a failed second read sends no
// partial list.
ReplyOf<ZevCheckHorseResp> CheckHorse(ServerAccept&, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    auto horses = StockHorses(context.database, *player);
    if (!horses)
        return ServerFailure(context.name, horses.error());
    auto souls = StockHorseSouls(context.database, *player);
    if (!souls)
        return ServerFailure(context.name, souls.error());
    ZevCheckHorseResp reply;
    for (auto& horse : *horses)
        reply.horses.Add(std::move(horse));
    for (auto& soul : *souls)
        reply.horseSouls.Add(std::move(soul));
    return ReplyOf(reply);
}

ReplyOf<ZevHorseTalentCustomGetResp> SureGiftHorse(ZevHorseTalentCustomGetReq& req, RequestContext& context)
{
    auto player = LoadStockPlayer(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    Database& db = context.database;
    auto found = FindStockItem(db, *player, req.horseCustomBoxId);
    if (!found)
        return ServerFailure(context.name, found.error());
    ZevHorseTalentCustomGetResp reply;
    const Ref<ZevPackageItemInfo> box = *found;
    // The null test must come first, since the count is read through box. The prefix keeps other
    // held items from being spent as horse boxes. Refusals return before any write.
    if (!box || box->count < 1 || !req.horseCustomBoxId.view().starts_with(TalentBoxPrefix))
        return ReplyOf(reply); // success false: no box, no horse
    box->count -= 1;
    if (auto done = PutStockCount(db, *player, box); !done)
        return ServerFailure(context.name, done.error());
    auto horse = AddStockHorse(db, *player, Text(TalentHorse), TalentHorseStar);
    if (!horse)
        return ServerFailure(context.name, horse.error());
    // The horse keeps the talents the box showed when it was used.
    stable::Horse kept;
    // Only the id and the talents are set, and the id is known only once AddStockHorse has
    // returned.
    kept.id = (*horse)->horseId;
    kept.talents = stable::CustomBoxTalents();
    if (auto done = stable::PutTalents(db, kept); !done)
        return ServerFailure(context.name, done.error());
    reply.success = true;
    reply.horse = stable::CustomBoxHorse();
    reply.horseBase = *horse;
    reply.packageItems = List<Ref<ZevPackageItemInfo>>::New();
    // Carries the count after spending, so the last box is sent with 0.
    reply.packageItems.Add(box);
    reply.playerInfo = PlayerRecordOf(*player);
    return ReplyOf(reply);
}
} // namespace

void RegisterHorseGiftHandlers(HandlerTable& table)
{
    table.RegisterTyped<ServerAccept>(Requests::CheckHorse, &CheckHorse);
    table.RegisterTyped<ZevHorseTalentCustomGetReq>(Requests::SureGiftHorse, &SureGiftHorse);
}
} // namespace zev::devserver
