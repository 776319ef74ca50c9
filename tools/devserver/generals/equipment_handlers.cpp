/*
 * Raises the level and the break of a general's equipment pieces, for one piece or for all of
 * them. Each request runs inside ActOnGrowth on the Growth of the named general: a queued status
 * answers first and changes nothing, otherwise a refusal check decides and Raise or BreakUp
 * changes the Growth in memory. Save is called once, after the last piece and only if something
 * changed. The reply is filled from the same Growth afterwards, so it shows the new values.
 */
#include "devserver/generals/equipment_handlers.h"

#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/requests/equipment.h"

#include <string>

namespace zev::devserver
{
namespace
{
namespace G = GrowthRules;
using Statuses = std::shared_ptr<LevelupStatuses>;

bool IsPiece(int32_t type)
{
    // The type comes from the request and becomes part of a growth key, so it has to lie in 0 to
    // Pieces - 1 before a single piece is touched.
    return type >= 0 && type < G::Pieces;
}

/// Why the piece cannot gain a level now; EquipLevelled when it can.
int32_t LevelRefusal(const Growth& g, int32_t piece)
{
    // The order of the checks decides the status when several reasons hold: the top, then the
    // general's level, then the silver. A piece may reach the general's level but not pass it.
    const int32_t level = g.PieceLevel(piece);
    if (level >= G::MaxEquipLevel)
        return G::EquipAtTop;
    if (level >= g.general->level)
        return G::EquipAtGeneralLevel;
    // The price grows with the current level, and a purse that holds exactly the price is enough.
    // The factor is widened first so that the product is computed in 64 bits.
    if (g.player.state.silver < int64_t{G::EquipSilver} * level)
        return G::EquipSilverShort;
    return G::EquipLevelled;
}

/// Raises the piece up to `levels` times; the levels gained and the silver spent.
std::pair<int32_t, int64_t> Raise(Growth& g, int32_t piece, int32_t levels)
{
    int32_t gained = 0;
    int64_t spent = 0;
    // The check is repeated for each level, because every step changes both the piece's level and
    // the silver it is judged by. From level 3, two levels cost EquipSilver x 3 and then
    // EquipSilver x 4, seven times EquipSilver in total.
    while (gained < levels && LevelRefusal(g, piece) == G::EquipLevelled)
    {
        // Taken before Set, since PieceLevel gives the new level afterwards and the step would be
        // priced one level too high.
        const int64_t cost = int64_t{G::EquipSilver} * g.PieceLevel(piece);
        g.player.state.silver -= cost;
        spent += cost;
        g.Set(PieceKey(piece, "level"), g.PieceLevel(piece) + 1);
        ++gained;
    }
    return {gained, spent};
}

template <class Reply> void Finish(Reply& reply, const Growth& g)
{
    // Called after the raise, so that the detail and the player record show the new level and the
    // silver that is left.
    reply.wuJiang = g.Detail();
    reply.playerInfo = PlayerRecordOf(g.player);
}

ReplyOf<ZevEquipLevelupResp> LevelupOne(ZevZevEquipLevelupReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.owner.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevEquipLevelupResp>>
                       {
                           Growth* const g = &growth;
                           ZevEquipLevelupResp reply;
                           // A queued status skips the check, the raise and the save, yet Finish
                           // still fills in the unchanged records.
                           if (const auto queued = TakeQueued(statuses))
                               reply.status = *queued;
                           else if (!IsPiece(req.equipType))
                               reply.status = G::EquipAtTop;
                           else if (reply.status = LevelRefusal(*g, req.equipType); reply.status == G::EquipLevelled)
                           {
                               // The check has just passed, so exactly one level is gained here
                               // and there is always something to save.
                               Raise(*g, req.equipType, 1);
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevEquipLevelupResp>(ServerFailure(context.name, saved.error()));
                           }
                           Finish(reply, *g);
                           return ReplyOf(reply);
                       });
}

/// The automatic and all-pieces level-ups: `pieces` raised by up to `levels` each.
ReplyOf<ZevEquipAutoLevelupRespExt> LevelupMany(ZevZevEquipLevelupReq& req, RequestContext& context, const Statuses& statuses, bool allPieces,
                         int32_t levels, bool allStatuses)
{
    return ActOnGrowth(context, req.owner.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevEquipAutoLevelupRespExt>>
                       {
                           Growth* const g = &growth;
                           ZevEquipAutoLevelupRespExt reply;
                           // The status, cost and count live in this nested message, so it must
                           // exist before any branch writes to it.
                           reply.resp = MakeRef<ZevEquipAutoLevelupResp>();
                           ZevEquipAutoLevelupResp& resp = *reply.resp;
                           if (const auto queued = TakeQueued(statuses))
                               resp.status = *queued;
                           else if (!allPieces && !IsPiece(req.equipType))
                               resp.status = allStatuses ? G::AllNothingRaised : G::EquipAtTop;
                           else
                           {
                               int32_t gained = 0;
                               int32_t firstRefusal = 0;
                               // The pieces share one purse and are served in index order. With a
                               // large `levels`, piece 0 climbs until it is refused before piece 1
                               // gets any silver; with `levels` at 1, each piece gets one step at
                               // most.
                               for (int32_t piece = 0; piece < G::Pieces; ++piece)
                               {
                                   if (!allPieces && piece != req.equipType)
                                       continue;
                                   // Read before Raise, so it tells why a piece could not rise at
                                   // all, not what stopped it after some levels. It is answered
                                   // only when nothing was gained.
                                   if (firstRefusal == 0)
                                       firstRefusal = LevelRefusal(*g, piece);
                                   const auto [levelsGained, spent] = Raise(*g, piece, levels);
                                   gained += levelsGained;
                                   resp.costMoney += static_cast<int32_t>(spent);
                               }
                               // The sum of levels over all pieces raised: two levels on one piece
                               // and one on another give 3.
                               resp.leave1Count = gained;
                               // The request that raises all pieces as far as possible has its own
                               // pair of statuses and does not report a reason; the others name
                               // the first refusal.
                               if (allStatuses)
                                   resp.status = gained > 0 ? G::AllLevelled : G::AllNothingRaised;
                               else
                                   resp.status = gained > 0 ? G::EquipLevelled : firstRefusal;
                               if (gained > 0)
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevEquipAutoLevelupRespExt>(ServerFailure(context.name, saved.error()));
                           }
                           reply.wuJiang = g->Detail();
                           reply.playerInfo = PlayerRecordOf(g->player);
                           return ReplyOf(reply);
                       });
}

/// Why the piece cannot break up now; BrokeUp when it can.
Result<int32_t> BreakRefusal(Growth& g, RequestContext& context, int32_t piece)
{
    // The checks run from top to general's level to materials, so the stock is not read for a
    // piece that is refused anyway.
    const int32_t breakLevel = g.PieceBreak(piece);
    if (breakLevel >= G::MaxEquipBreak)
        return G::BreakAtTop;
    // Going from break 2 to 3 needs a general of at least BreakLevelStep x 3.
    if (g.general->level < G::BreakLevelStep * (breakLevel + 1))
        return G::BreakNeedsLevel;
    // The first break takes one BreakMaterial and nothing else; going from break 2 to 3 takes
    // three BreakMaterial and two BreakMaterial2. BreakUp spends by the same table, so the two
    // must change together.
    const std::pair<const char*, int32_t> needs[] = {{G::BreakMaterial, breakLevel + 1},
                                                     {G::BreakMaterial2, breakLevel}};
    for (const auto& [name, count] : needs)
    {
        if (count <= 0)
            continue;
        auto held = g.Item(context, name);
        // A failed read is passed on as an error, distinct from the refusal for too few materials.
        if (!held)
            return held.error();
        if ((*held)->count < count)
            return G::BreakMaterialsShort;
    }
    return G::BrokeUp;
}

Result<void> BreakUp(Growth& g, RequestContext& context, int32_t piece, List<Ref<ZevPackageItemInfo>>& mats)
{
    // Expects that BreakRefusal has just answered BrokeUp for this piece: the counts are reduced
    // below without another check.
    const int32_t breakLevel = g.PieceBreak(piece);
    const std::pair<const char*, int32_t> needs[] = {{G::BreakMaterial, breakLevel + 1},
                                                     {G::BreakMaterial2, breakLevel}};
    for (const auto& [name, count] : needs)
    {
        if (count <= 0)
            continue;
        auto held = g.Item(context, name);
        if (!held)
            return held.error();
        (*held)->count -= count;
        bool listed = false;
        // Several pieces may draw on the same stack in one request. Comparing the refs lists it
        // once, and the listed record shows the count after later pieces have taken theirs too.
        for (const auto& m : mats)
            listed = listed || m == *held;
        if (!listed)
            mats.Add(*held);
    }
    // Set last, from the level read at the start, which also fixed the amounts taken above.
    g.Set(PieceKey(piece, "break"), breakLevel + 1);
    return {};
}

ReplyOf<ZevEquipBreakupResp> Breakup(ZevEquipBreakupReq& req, RequestContext& context, const Statuses& statuses, bool allPieces)
{
    return ActOnGrowth(context, req.owner.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevEquipBreakupResp>>
                       {
                           Growth* const g = &growth;
                           ZevEquipBreakupResp reply;
                           if (const auto queued = TakeQueued(statuses))
                               reply.status = *queued;
                           else if (!allPieces && !IsPiece(req.equipType))
                               reply.status = G::BreakAtTop;
                           else
                           {
                               // Read before any piece changes, to tell afterwards whether the
                               // general's own break rose along with the pieces.
                               const int32_t before = g->GeneralBreak();
                               // Stands for "no piece looked at yet", so the first piece's result
                               // is kept, even if it is BrokeUp. It is answered only when no piece
                               // broke, and then it is a real refusal.
                               int32_t firstRefusal = -1;
                               bool any = false;
                               for (int32_t piece = 0; piece < G::Pieces; ++piece)
                               {
                                   if (!allPieces && piece != req.equipType)
                                       continue;
                                   // Each piece is checked right before its own break, after the
                                   // earlier pieces have taken their materials, and not all of
                                   // them in advance.
                                   auto refusal = BreakRefusal(*g, context, piece);
                                   if (!refusal)
                                       return ReplyOf<ZevEquipBreakupResp>(ServerFailure(context.name, refusal.error()));
                                   if (firstRefusal < 0)
                                       firstRefusal = *refusal;
                                   // A refused piece does not stop the rest, so one request may
                                   // break some pieces and pass over others.
                                   if (*refusal != G::BrokeUp)
                                       continue;
                                   // Leaves before the Save below, so the breaks made so far in
                                   // this request are not written by it.
                                   if (auto broke = BreakUp(*g, context, piece, reply.mats); !broke)
                                       return ReplyOf<ZevEquipBreakupResp>(ServerFailure(context.name, broke.error()));
                                   any = true;
                               }
                               if (any)
                               {
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevEquipBreakupResp>(ServerFailure(context.name, saved.error()));
                                   // The general's rise takes precedence over the plain success,
                                   // also when several pieces broke.
                                   reply.status = g->GeneralBreak() > before ? G::BreakGeneralRose : G::BrokeUp;
                               }
                               else
                                   reply.status = firstRefusal;
                           }
                           reply.wuJiang = g->Detail();
                           return ReplyOf(reply);
                       });
}
} // namespace

void RegisterEquipmentHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses)
{
    // Each handler captures its own share of the same queue, so a queued status goes to whichever
    // of these requests comes first.
    table.RegisterTyped<ZevZevEquipLevelupReq>(Requests::LevelupEquip,
                                               [statuses](ZevZevEquipLevelupReq& req, RequestContext& c) -> ReplyOf<ZevEquipLevelupResp>
                                               { return LevelupOne(req, c, statuses); });
    // MaxEquipLevel serves as a count of levels here, which in effect means as far as the refusals
    // allow.
    table.RegisterTyped<ZevZevEquipLevelupReq>(Requests::AutoLevelupEquip,
                                               [statuses](ZevZevEquipLevelupReq& req, RequestContext& c) -> ReplyOf<ZevEquipAutoLevelupRespExt> {
                                                   return LevelupMany(req, c, statuses, false, G::MaxEquipLevel, false);
                                               });
    // One level for each piece that can take it, answered with the statuses of a single piece.
    table.RegisterTyped<ZevZevEquipLevelupReq>(Requests::LevelUpAllEquip,
                                               [statuses](ZevZevEquipLevelupReq& req, RequestContext& c) -> ReplyOf<ZevEquipAutoLevelupRespExt>
                                               { return LevelupMany(req, c, statuses, true, 1, false); });
    // Each piece as far as it can go, answered with the separate pair of statuses for all pieces.
    table.RegisterTyped<ZevZevEquipLevelupReq>(Requests::AutoLevelupAllEquip,
                                               [statuses](ZevZevEquipLevelupReq& req, RequestContext& c) -> ReplyOf<ZevEquipAutoLevelupRespExt>
                                               { return LevelupMany(req, c, statuses, true, G::MaxEquipLevel, true); });
    table.RegisterTyped<ZevEquipBreakupReq>(Requests::EquipBreakup,
                                            [statuses](ZevEquipBreakupReq& req, RequestContext& c) -> ReplyOf<ZevEquipBreakupResp>
                                            { return Breakup(req, c, statuses, false); });
    table.RegisterTyped<ZevEquipBreakupReq>(Requests::BreakUpAllEquip,
                                            [statuses](ZevEquipBreakupReq& req, RequestContext& c) -> ReplyOf<ZevEquipBreakupResp>
                                            { return Breakup(req, c, statuses, true); });
}
} // namespace zev::devserver
