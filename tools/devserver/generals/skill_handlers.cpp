/*
 * Answers the requests that grow a single general: awakening, slot activation, skill levels, skill
 * breakthroughs and talent, plus the purchase of fresh skill points. Each handler works inside
 * ActOnGrowth on a Growth, picks a status, changes the values only when no check refuses, saves,
 * and then builds the reply from that same Growth, so the reply shows the state after the change.
 * Where a status queue is passed in, a queued status replaces the checks and nothing is spent. The
 * checks run in a fixed order, and the first that fails decides the status. Awakening and
 * activation depend on each other: a new awakening level empties the slots, and activation has to
 * fill them before the next.
 */
#include "devserver/generals/skill_handlers.h"

#include "devserver/generals/generals_handlers.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/generals_detail.h"

#include <string>

namespace zev::devserver
{
namespace
{
namespace G = GrowthRules;
// The build stops if one of the two star limits is changed without the other.
static_assert(G::AwakeStar == GeneralRules::MaxStar, "the star-up ends where awakening begins");
using Statuses = std::shared_ptr<LevelupStatuses>;

// The statuses of the awakening and activation replies (0 is a success).
constexpr int32_t NotAwakeable = 1; // below the star, or no slot left to activate
constexpr int32_t AwakeAtTop = 2;
constexpr int32_t SlotsFirst = 4; // every slot is activated before the next level
constexpr int32_t PurseShort = 6; // souls or silver
// The skill statuses: 7 is the client's own "at the general's level".
constexpr int32_t SkillBadType = 1;
// Level-up and breakthrough number their statuses separately: 3 asks for a breakthrough in a
// level-up reply, but means the level cap isn't reached yet in a breakthrough reply.
constexpr int32_t SkillNeedsBreakup = 3;
constexpr int32_t SkillNoPoints = 5;
constexpr int32_t SkillSilverShort = 6;
constexpr int32_t SkillAtGeneral = 7;
// The breakthrough statuses start here, though a wrong skill type is answered with SkillBadType
// there too, so 1 covers both a wrong type and too little material.
constexpr int32_t SkillMaterialShort = 1;
constexpr int32_t SkillBreakAtTop = 2;
constexpr int32_t SkillNotAtCap = 3;
constexpr int32_t TalentAtTop = 1;
constexpr int32_t TalentSilverShort = 3;

// Souls are kept as one item per general, keyed by its name: "wj_lvbu" gives "soul_wj_lvbu".
// Awakening spends from this item and the reply reads its count, so both must build the key here.
std::string SoulItem(const Growth& g)
{
    return "soul_" + g.general->name;
}

// Reads the points left from the growth, so it has to be called after a handler's changes or the
// reply would show the old number.
Ref<ZevPlayerInfo> PlayerRecord(const Growth& g)
{
    Ref<ZevPlayerInfo> info = PlayerRecordOf(g.player);
    info->skillNum = g.SkillPointsLeft();
    info->maxSkillNum = G::SkillPoints;
    info->resetSkillNumMoney = G::ResetSkillGold;
    return info;
}

// Shared by awakening and activation, for successes and refusals alike. The soul count is read
// from the item and written over the one in the summary, which is made from the general alone.
Result<ZevWuJiangBreakupResp> AwakeReply(Growth& g, RequestContext& context, int32_t status)
{
    ZevWuJiangBreakupResp reply;
    reply.breakupStatus = status;
    reply.detail = g.Detail();
    reply.wuJiangBase = SummaryOf(*g.general);
    auto souls = g.Item(context, SoulItem(g));
    if (!souls)
        return souls.error();
    reply.wuJiangBase->soulCount = (*souls)->count;
    return reply;
}

// Raises the awakening level by one for souls. Refusals still get a full reply with the general's
// current state.
ReplyOf<ZevWuJiangBreakupResp> Awakeup(ZevWuJiangBreakupReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.name.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevWuJiangBreakupResp>>
                       {
                           Growth* const g = &growth;
                           const int32_t level = static_cast<int32_t>(g->Get("awake.level"));
                           const int32_t active = static_cast<int32_t>(g->Get("awake.active"));
                           auto souls = g->Item(context, SoulItem(*g));
                           if (!souls)
                               return ReplyOf<ZevWuJiangBreakupResp>(ServerFailure(context.name, souls.error()));
                           // The price grows with the level being bought: the first awakening
                           // takes AwakeSouls once, and going from level 2 to 3 takes it three
                           // times.
                           const int32_t need = G::AwakeSouls * (level + 1);
                           // The slot check skips level 0, because slots can't be activated before
                           // the first awakening and demanding them would block it for good. From
                           // level 1 on, unfilled slots are reported before missing souls, even if
                           // both apply.
                           int32_t status = 0;
                           if (const auto queued = TakeQueued(statuses))
                               status = *queued;
                           else if (g->general->star < G::AwakeStar)
                               status = NotAwakeable;
                           else if (level >= G::AwakeMaxLevel)
                               status = AwakeAtTop;
                           else if (level > 0 && active < G::AwakeSlots)
                               status = SlotsFirst;
                           else if ((*souls)->count < need)
                               status = PurseShort;
                           else
                           {
                               (*souls)->count -= need;
                               g->Set("awake.level", level + 1);
                               // The new level starts with empty slots. Keeping the old count
                               // would let the next awakening through at once and make Activate
                               // refuse, since every slot would look filled.
                               g->Set("awake.active", 0);
                               // Souls, level and slots are all changed before this single save,
                               // and a refusal never reaches it.
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevWuJiangBreakupResp>(ServerFailure(context.name, saved.error()));
                           }
                           auto reply = AwakeReply(*g, context, status);
                           return reply ? ReplyOf(*reply) : ServerFailure(context.name, reply.error());
                       });
}

// Fills one slot of the current awakening level for silver.
ReplyOf<ZevWuJiangBreakupResp> Activate(ZevWuJiangBreakupReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.name.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevWuJiangBreakupResp>>
                       {
                           Growth* const g = &growth;
                           const int32_t level = static_cast<int32_t>(g->Get("awake.level"));
                           const int32_t active = static_cast<int32_t>(g->Get("awake.active"));
                           // Each slot costs ActivateSilver times the awakening level, so every
                           // slot at level 3 costs three times one at level 1. The product is made
                           // in 64 bits to match the silver it is compared with.
                           const int64_t cost = int64_t{G::ActivateSilver} * level;
                           // Level 0 must be refused before the silver check: its cost works out
                           // as 0, which any purse could pay.
                           int32_t status = 0;
                           if (const auto queued = TakeQueued(statuses))
                               status = *queued;
                           else if (level == 0 || active >= G::AwakeSlots)
                               status = NotAwakeable;
                           else if (g->player.state.silver < cost)
                               status = PurseShort;
                           else
                           {
                               g->player.state.silver -= cost;
                               g->Set("awake.active", active + 1);
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevWuJiangBreakupResp>(ServerFailure(context.name, saved.error()));
                           }
                           auto reply = AwakeReply(*g, context, status);
                           return reply ? ReplyOf(*reply) : ServerFailure(context.name, reply.error());
                       });
}

// Builds the growth key of a skill's value: type 2 and "level" give "skill2.level". Readers and
// writers both go through it, so a changed format would no longer find values stored under the old
// one.
std::string SkillKey(int32_t type, const char* what)
{
    return "skill" + std::to_string(type) + "." + what;
}

// Gives the first reason why the skill can't rise by one level now, or 0 if it can. It changes
// nothing, so the level-up loop can ask again before each level.
int32_t SkillRefusal(const Growth& g, int32_t type)
{
    // Skill levels are read with 1 as the second argument here and in the handlers below. The
    // calls have to agree, or the check and the price could work from different levels.
    const int64_t level = g.Get(SkillKey(type, "level"), 1);
    const int64_t breakLevel = g.Get(SkillKey(type, "break"));
    if (level >= g.general->level)
        return SkillAtGeneral;
    // Each breakthrough lifts the cap by one step: without any, levels stop at SkillBreakStep,
    // after one at twice that. The general's own level is checked first and wins when both limits
    // are hit.
    if (level >= G::SkillBreakStep * (breakLevel + 1))
        return SkillNeedsBreakup;
    if (g.SkillPointsLeft() <= 0)
        return SkillNoPoints;
    // The price follows the current level: going from 1 to 2 costs SkillSilver once, from 4 to 5
    // four times.
    if (g.player.state.silver < G::SkillSilver * level)
        return SkillSilverShort;
    return 0;
}

// Buys one skill level, or as many as possible when islevelAll is set. The type is checked before
// it becomes part of a key, so only skills 1 to 3 are read or written.
ReplyOf<ZevSkillLevelupResp> SkillLevelup(ZevSkillLevelupReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.owner.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevSkillLevelupResp>>
                       {
                           Growth* const g = &growth;
                           ZevSkillLevelupResp reply;
                           if (const auto queued = TakeQueued(statuses))
                               reply.status = *queued;
                           else if (req.type < 1 || req.type > 3)
                               reply.status = SkillBadType;
                           else
                           {
                               int32_t gained = 0;
                               // Without islevelAll the loop ends after the first level. With it,
                               // the refusal is worked out again each round from the reduced
                               // silver and points. For example, level 3 with three points, enough
                               // silver and no cap in the way rises to 6 and costs 3 + 4 + 5 = 12
                               // times SkillSilver; then the points are gone and the loop ends.
                               for (int32_t refusal = SkillRefusal(*g, req.type);
                                    refusal == 0 && (gained == 0 || req.islevelAll);
                                    refusal = SkillRefusal(*g, req.type))
                               {
                                   const int64_t level = g->Get(SkillKey(req.type, "level"), 1);
                                   // Paid with the level read before the rise, the same one the
                                   // refusal check used, so silver can't drop below zero here.
                                   g->player.state.silver -= G::SkillSilver * level;
                                   g->Set("player.skillPoints", g->SkillPointsLeft() - 1);
                                   g->Set(SkillKey(req.type, "level"), level + 1);
                                   ++gained;
                               }
                               // Once a level is gained the reply is a success, and the reason
                               // that ended the loop isn't reported. If none was gained, nothing
                               // has changed since the loop's check, so asking again gives the
                               // same refusal.
                               reply.status = gained > 0 ? 0 : SkillRefusal(*g, req.type);
                               // All the levels of one request are stored by one save, and none is
                               // made when nothing was gained.
                               if (gained > 0)
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevSkillLevelupResp>(ServerFailure(context.name, saved.error()));
                           }
                           reply.wuJiang = g->Detail();
                           reply.playerInfo = PlayerRecord(*g);
                           return ReplyOf(reply);
                       });
}

// Raises a skill's level cap by using up that skill's own material.
ReplyOf<ZevSkillBreakupResp> SkillBreakup(ZevSkillBreakupReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.owner.str(),
                       [&](Growth& growth) -> Result<ReplyOf<ZevSkillBreakupResp>>
                       {
                           Growth* const g = &growth;
                           ZevSkillBreakupResp reply;
                           if (const auto queued = TakeQueued(statuses))
                               reply.status = *queued;
                           else if (req.type < 1 || req.type > 3)
                               reply.status = SkillBadType;
                           else
                           {
                               const int64_t level = g->Get(SkillKey(req.type, "level"), 1);
                               // A breakthrough opens at exactly the level where SkillRefusal
                               // starts to ask for one, so both must use the same formula. It
                               // takes one material more than the breakthroughs already made: one
                               // for the first, two for the second.
                               const int64_t breakLevel = g->Get(SkillKey(req.type, "break"));
                               auto mat = g->Item(context, "skill_mat_" + std::to_string(req.type));
                               if (!mat)
                                   return ReplyOf<ZevSkillBreakupResp>(ServerFailure(context.name, mat.error()));
                               // The material is set before the checks below, so their refusals
                               // carry it too. A queued status or a wrong type is answered without
                               // it.
                               reply.mat = *mat;
                               if (breakLevel >= G::SkillMaxBreak)
                                   reply.status = SkillBreakAtTop;
                               else if (level < G::SkillBreakStep * (breakLevel + 1))
                                   reply.status = SkillNotAtCap;
                               else if ((*mat)->count < breakLevel + 1)
                                   reply.status = SkillMaterialShort;
                               else
                               {
                                   (*mat)->count -= static_cast<int32_t>(breakLevel + 1);
                                   g->Set(SkillKey(req.type, "break"), breakLevel + 1);
                                   if (auto saved = g->Save(context); !saved)
                                       return ReplyOf<ZevSkillBreakupResp>(ServerFailure(context.name, saved.error()));
                               }
                           }
                           reply.wuJiang = g->Detail();
                           return ReplyOf(reply);
                       });
}

// Refills the skill points for gold. It needs no general's name and takes no queued status.
ReplyOf<ZevResetSkillNumResp> ResetSkillNum(RequestContext& context)
{
    return ActOnGrowth(context,
                       [&](Growth& growth) -> Result<ReplyOf<ZevResetSkillNumResp>>
                       {
                           Growth* const g = &growth;
                           ZevResetSkillNumResp reply;
                           // With all points still there the request is refused, so gold isn't
                           // spent for nothing.
                           if (g->SkillPointsLeft() < G::SkillPoints && g->player.state.gold >= G::ResetSkillGold)
                           {
                               g->player.state.gold -= G::ResetSkillGold;
                               // Sets the points to the full number instead of adding to what is
                               // left: a player with two points ends with SkillPoints, not two
                               // more.
                               g->Set("player.skillPoints", G::SkillPoints);
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<ZevResetSkillNumResp>(ServerFailure(context.name, saved.error()));
                               // Set only once the save has worked; a refusal sends the reply
                               // without it but still with the player's record.
                               reply.success = true;
                           }
                           reply.playerInfo = PlayerRecord(*g);
                           return ReplyOf(reply);
                       });
}

// Raises a general's talent by one level for silver.
ReplyOf<WuJiangTalentLevelUpResp> TalentLevelup(WuJiangTalentLevelUpReq& req, RequestContext& context, const Statuses& statuses)
{
    return ActOnGrowth(context, req.wuJiangName.str(),
                       [&](Growth& growth) -> Result<ReplyOf<WuJiangTalentLevelUpResp>>
                       {
                           Growth* const g = &growth;
                           WuJiangTalentLevelUpResp reply;
                           const int64_t level = g->Get("talent.level");
                           // The cost follows the level being bought: TalentSilver once for the
                           // first, three times for going from 2 to 3.
                           const int64_t cost = G::TalentSilver * (level + 1);
                           if (const auto queued = TakeQueued(statuses))
                               reply.status = *queued;
                           else if (level >= G::TalentMaxLevel)
                               reply.status = TalentAtTop;
                           else if (g->player.state.silver < cost)
                               reply.status = TalentSilverShort;
                           else
                           {
                               g->player.state.silver -= cost;
                               g->Set("talent.level", level + 1);
                               if (auto saved = g->Save(context); !saved)
                                   return ReplyOf<WuJiangTalentLevelUpResp>(ServerFailure(context.name, saved.error()));
                           }
                           reply.playerInfo = PlayerRecord(*g);
                           // The reply holds a list of generals, so the one that was changed is
                           // sent as its single entry.
                           reply.wuJiangDetails = List<Ref<ZevWuJiang>>::New();
                           reply.wuJiangDetails.Add(g->Detail());
                           return ReplyOf(reply);
                       });
}
} // namespace

// Each lambda keeps its own shared pointer to the statuses, so the queue lives as long as the
// handlers in the table. They all draw on the same queue, so a queued status isn't tied to one
// kind of request.
void RegisterSkillHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses)
{
    table.RegisterTyped<ZevWuJiangBreakupReq>(Requests::WuJiangAwakeup,
                                              [statuses](ZevWuJiangBreakupReq& req, RequestContext& c) -> ReplyOf<ZevWuJiangBreakupResp>
                                              { return Awakeup(req, c, statuses); });
    table.RegisterTyped<ZevWuJiangBreakupReq>(Requests::WuJiangActive,
                                              [statuses](ZevWuJiangBreakupReq& req, RequestContext& c) -> ReplyOf<ZevWuJiangBreakupResp>
                                              { return Activate(req, c, statuses); });
    table.RegisterTyped<ZevSkillLevelupReq>(Requests::SkillLevelup,
                                            [statuses](ZevSkillLevelupReq& req, RequestContext& c) -> ReplyOf<ZevSkillLevelupResp>
                                            { return SkillLevelup(req, c, statuses); });
    table.RegisterTyped<ZevSkillBreakupReq>(Requests::SkillBreakup,
                                            [statuses](ZevSkillBreakupReq& req, RequestContext& c) -> ReplyOf<ZevSkillBreakupResp>
                                            { return SkillBreakup(req, c, statuses); });
    // This request has no body to parse and needs no queue, so the plain function is registered
    // directly.
    table.Register(Requests::ResetSkillNum, &ResetSkillNum);
    table.RegisterTyped<WuJiangTalentLevelUpReq>(Requests::LevelUpFactionSkill,
                                                 [statuses](WuJiangTalentLevelUpReq& req, RequestContext& c) -> ReplyOf<WuJiangTalentLevelUpResp>
                                                 { return TalentLevelup(req, c, statuses); });
}
} // namespace zev::devserver
