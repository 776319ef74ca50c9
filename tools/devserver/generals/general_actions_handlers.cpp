/*
 * Answers the requests that act on one or two of the player's own generals, each from a fresh load
 * of his state and never from something kept between requests. The potion and the oath go through
 * LoadOwnGeneral; the kill rank, the lock and the destiny run as a callback inside ActOnGrowth,
 * which hands them the stored growth values to read, set and save. The inheritance loads the
 * player itself because it needs two generals it can change. A handler that changes something
 * saves before it builds a successful reply, so a failed save is answered as a server failure. The
 * queue of potion statuses is the one piece of state shared across requests.
 */
#include "devserver/generals/general_actions_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/sworn_state.h"
#include "devserver/generals/destinies.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/requests/generals_detail.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace zev::devserver
{
namespace
{
// Puts the name asked for into the error text; the Failure converts to whichever reply type the
// calling handler returns.
Failure NotOwned(const Text& name)
{
    return HandlerReply::Error(ServerCode::unkownError, "the player has no general " + name.str());
}

// Loads the player and his general of that name; the refusal when he has none.
std::optional<Failure> LoadOwnGeneral(RequestContext& context, const Text& name, std::optional<PlayerScope>& player,
                                      const GeneralRecord*& general)
{
    auto loaded = PlayerScope::Load(context);
    if (!loaded)
        return ServerFailure(context.name, loaded.error());
    // The scope is moved to the caller before Find runs, because general points into the player's
    // own list. The caller must therefore keep player alive for as long as it uses general.
    player = std::move(*loaded);
    general = player->Find(name.str());
    if (!general)
        return NotOwned(name);
    return std::nullopt;
}

// Stores nothing: the reply is the general as loaded plus a status. A queued status is taken only
// once the general is known to be the player's, so a refused request leaves the queue as it was.
ReplyOf<ZevUseWuJiangKillItemResp> UseKillItem(ZevUseWuJiangKillItemReq& req, RequestContext& context,
                         const std::shared_ptr<KillItemStatuses>& statuses)
{
    std::optional<PlayerScope> player;
    const GeneralRecord* general = nullptr;
    if (auto refused = LoadOwnGeneral(context, req.wuJiangName, player, general))
        return *refused;
    ZevUseWuJiangKillItemResp reply;
    // Both a missing queue and an empty one give 0. With 4 and 2 queued, three requests answer 4,
    // 2 and 0.
    reply.status = statuses ? statuses->Take().value_or(0) : 0;
    reply.wuJiang = DetailOf(*general);
    return ReplyOf(reply);
}

// A rank rises once its points are reached; the reply's gains are what the new rank adds to the one before.
ReplyOf<ZevUpgradeWuJiangKillResp> UpgradeKill(ZevUpgradeWuJiangKillReq& req, RequestContext& context)
{
    // Raises the rank by one at most per request, and the points stay as they are. With 45 points
    // and steps at 20, 40 and 60, the first two requests reach ranks 1 and 2 and the third leaves
    // the rank at 2 with success unset.
    return ActOnGrowth(context, req.name.str(),
                       [&](Growth& g) -> Result<ReplyOf<ZevUpgradeWuJiangKillResp>>
                       {
                           ZevUpgradeWuJiangKillResp reply;
                           const auto level = static_cast<int32_t>(g.Get(GrowthRules::KillLevelKey));
                           // The rank limit is tested first, so KillStep is not asked for a step
                           // above MaxKillLevel.
                           if (level < GrowthRules::MaxKillLevel &&
                               g.Get(GrowthRules::KillPointsKey) >= KillStep(level + 1)->killNum)
                           {
                               g.Set(GrowthRules::KillLevelKey, level + 1);
                               if (auto saved = g.Save(context); !saved)
                                   return ReplyOf<ZevUpgradeWuJiangKillResp>(ServerFailure(context.name, saved.error()));
                               const Ref<ZevKillDetail> next = KillStep(level + 1);
                               // Rank 0 has no step of its own, so a blank record stands in for it
                               // and the gains of rank 1 are that step's full values.
                               const Ref<ZevKillDetail> before = level > 0 ? KillStep(level) : MakeRef<ZevKillDetail>();
                               reply.success = true;
                               reply.life = next->life - before->life;
                               reply.hurt = next->hurt - before->hurt;
                               reply.normalDefense = next->normalDefense - before->normalDefense;
                               reply.magicDefense = next->magicDefense - before->magicDefense;
                               reply.hitRate = next->hitRate - before->hitRate;
                               reply.dodge = next->dodge - before->dodge;
                               reply.crit = next->crit - before->crit;
                           }
                           // Built after the change, so it shows the new rank on success and the
                           // unchanged one otherwise.
                           reply.wuJiang = g.Detail();
                           return ReplyOf(reply);
                       });
}

// Swears the general and answers his detail with the oath set. Asking again for one already sworn
// succeeds too and keeps the level and experience he has.
ReplyOf<SwornResp> Sworn(ZevWuJiangReq& req, RequestContext& context)
{
    std::optional<PlayerScope> player;
    const GeneralRecord* general = nullptr;
    if (auto refused = LoadOwnGeneral(context, req.wuJiangName, player, general))
        return *refused;
    // Kept, so that the detail, the main data and the sworn screen see him sworn from now on; the favour is spent.
    auto row = LoadSworn(context.database, *player, general->name, context.now);
    if (!row)
        return ServerFailure(context.name, row.error());
    // Only a first oath starts at level 1 with no experience; without this test a repeated request
    // would throw away what the sworn general has gained.
    if (!row->sworn)
    {
        row->sworn = true;
        row->level = 1;
        row->exp = 0;
    }
    if (auto saved = SaveSworn(context.database, *player, *row); !saved)
        return ServerFailure(context.name, saved.error());
    SwornResp reply;
    reply.detail = DetailOf(*general);
    // DetailOf is given the general's record alone, while the oath lives in the row saved above,
    // so the flag is set on the reply by hand.
    reply.detail->favorInfo->isSworn = true;
    reply.swornTeamAddValue = MakeRef<SwornTeamAddValue>();
    return ReplyOf(reply);
}

// Two requests in a row end where they began, so a client that sends the same one twice undoes its
// own lock.
ReplyOf<ZevLockWuJiangResp> Lock(ZevWuJiangReq& req, RequestContext& context)
{
    return ActOnGrowth(context, req.wuJiangName.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevLockWuJiangResp>>
                       {
                           Growth* const g = &growth;
                           // The request names no wanted state: each one turns the stored lock over.
                           const bool locked = g->Get(GrowthRules::LockKey) == 0;
                           // The value is kept as 1 or 0. A general whose lock was never stored
                           // reads as 0, so his first request locks him.
                           g->Set(GrowthRules::LockKey, locked ? 1 : 0);
                           if (auto saved = g->Save(context); !saved)
                               return ReplyOf<ZevLockWuJiangResp>(ServerFailure(context.name, saved.error()));
                           ZevLockWuJiangResp reply;
                           reply.wuJiang = SummaryOf(*g->general);
                           // The summary comes from the general's record and the lock from the
                           // growth values, so the new state is copied over.
                           reply.wuJiang->isLocked = locked;
                           reply.success = true;
                           return ReplyOf(reply);
                       });
}

// Raises the destiny by one level when both bound generals have as many stars as the level aimed
// at. The stars are a condition and are not spent. A refusal at the top or for stars still answers
// the destiny at its present level.
ReplyOf<ZevDestinyUpResp> Destiny(ZevDestinyUpReq& req, RequestContext& context)
{
    namespace D = DestinyRules;
    return ActOnGrowth(context,
                       [&](Growth& growth) -> Result<ReplyOf<ZevDestinyUpResp>>
                       {
                           Growth* const g = &growth;
                           const std::vector<GeneralRecord>& generals = g->player.state.generals;
                           ZevDestinyUpResp reply;
                           // This test must come before generals[0] and generals[1] are read
                           // below: the pair is the first two generals of the stored list, by
                           // position and not by name.
                           if (req.id != D::Id || generals.size() < 2)
                           {
                               reply.status = D::NoSuchDestiny;
                               return ReplyOf(reply);
                           }
                           const std::vector<const GeneralRecord*> bound = {&generals[0], &generals[1]};
                           const std::string key = DestinyLevelKey(req.id);
                           // A destiny that was never raised counts as level 1, so its first rise
                           // asks for 2 stars of each general. With 2 and 5 stars it reaches level
                           // 2, and the next request, which needs 3, falls short.
                           const auto level = static_cast<int32_t>(g->Get(key, 1));
                           const bool starsShort = std::any_of(
                               bound.begin(), bound.end(), [&](const GeneralRecord* b) { return b->star < level + 1; });
                           int32_t reached = level;
                           // The top is tested before the stars, so a destiny at MaxLevel reports
                           // AtTop whatever stars its generals have.
                           if (level >= D::MaxLevel)
                               reply.status = D::AtTop;
                           else if (starsShort)
                               reply.status = D::StarsShort;
                           else
                           {
                               reached = level + 1;
                               g->Set(key, reached);
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevDestinyUpResp>(ServerFailure(context.name, saved.error()));
                               reply.status = D::Raised;
                           }
                           reply.destiny = MakeDestiny({bound[0]->name, bound[1]->name}, reached);
                           return ReplyOf(reply);
                       });
}

// Serves both the preview and the exchange; store decides whether the result is written back. Only
// the levels change sides, so generals of level 10 and 60 become 60 and 10 while their stars and
// other values stay with them.
ReplyOf<WuJiangInheritResp> Inherit(WuJiangInheritReq& req, RequestContext& context, bool store)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    GeneralRecord* left = player->Find(req.leftWuJiangName.str());
    GeneralRecord* right = player->Find(req.rightWuJiangName.str());
    if (!left)
        return NotOwned(req.leftWuJiangName);
    // Two equal names find the same record, and a general cannot trade with himself, so that case
    // is refused like a missing right general.
    if (!right || left == right)
        return NotOwned(req.rightWuJiangName);
    // The trade is made on copies, so a preview leaves the loaded state alone and both kinds of
    // request build their reply from the same two records.
    GeneralRecord leftAfter = *left;
    GeneralRecord rightAfter = *right;
    std::swap(leftAfter.level, rightAfter.level);
    if (store)
    {
        *left = leftAfter;
        *right = rightAfter;
        if (auto saved = player->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    WuJiangInheritResp reply;
    reply.success = true;
    reply.leftWuJiang = DetailOf(leftAfter);
    reply.rightWuJiang = DetailOf(rightAfter);
    return ReplyOf(reply);
}
} // namespace

void RegisterGeneralActionsHandlers(HandlerTable& table, std::shared_ptr<KillItemStatuses> statuses)
{
    // The lambda holds its own shared pointer, so the queue lives as long as the handler, while
    // whoever registered it can go on queueing statuses.
    table.RegisterTyped<ZevUseWuJiangKillItemReq>(Requests::UseWuJiangKillItem,
                                                  [statuses](ZevUseWuJiangKillItemReq& req, RequestContext& c) -> ReplyOf<ZevUseWuJiangKillItemResp>
                                                  { return UseKillItem(req, c, statuses); });
    table.RegisterTyped<ZevUpgradeWuJiangKillReq>(Requests::UpgradeWuJiangKillLevel, &UpgradeKill);
    table.RegisterTyped<ZevWuJiangReq>(Requests::JieYi, &Sworn);
    table.RegisterTyped<ZevWuJiangReq>(Requests::Lockoptimize, &Lock);
    table.RegisterTyped<ZevDestinyUpReq>(Requests::AddwujiangDestiny, &Destiny);
    // The preview and the exchange differ only in the last argument; swapping the two would make a
    // mere look at the window store the trade.
    table.RegisterTyped<WuJiangInheritReq>(Requests::WuJiangInheritInfo, [](WuJiangInheritReq& req, RequestContext& c) -> ReplyOf<WuJiangInheritResp>
                                           { return Inherit(req, c, false); });
    table.RegisterTyped<WuJiangInheritReq>(Requests::WuJiangInherit, [](WuJiangInheritReq& req, RequestContext& c) -> ReplyOf<WuJiangInheritResp>
                                           { return Inherit(req, c, true); });
}
} // namespace zev::devserver
