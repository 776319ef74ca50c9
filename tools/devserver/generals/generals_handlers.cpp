/*
 * Answers the requests for a general's detail, his levels and his stars. A handler loads the
 * player, finds the general in his list, changes the record in place, saves, and builds the reply
 * from that same record, so the reply shows the state after the change. Levels are paid for in
 * silver or in potions, and the potions live in a separate stock with its own load and store
 * calls. A queue of prepared statuses, when given, can take the place of a levelling's outcome, in
 * which case nothing is spent.
 */
#include "devserver/generals/generals_handlers.h"

#include "devserver/gamedata/descendant_state.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/gamedata/sworn_state.h"
#include "devserver/generals/growth_store.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/wire.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/equipment.h"
#include "protocol/requests/generals_detail.h"
#include "protocol/requests/horses.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zev::devserver
{
namespace
{

// Levels the general up while silver lasts, at most `levels` times; the status of the whole.
int32_t LevelUp(PlayerScope& player, GeneralRecord& general, int32_t levels)
{
    // Tested ahead of the loop so that a general at the top is told apart from one whose player
    // lacks silver; both would gain nothing.
    if (general.level >= GeneralRules::MaxLevel)
        return GeneralRules::AtTheTop;
    int32_t gained = 0;
    while (gained < levels && general.level < GeneralRules::MaxLevel)
    {
        // The price of a level is LevelSilver times the level the general has now, so going from
        // 10 to 12 costs 10 + 11 = 21 times LevelSilver. The product is taken in 64 bits, like the
        // silver it is compared with.
        const int64_t cost = int64_t{GeneralRules::LevelSilver} * general.level;
        if (player.state.silver < cost)
            break;
        player.state.silver -= cost;
        ++general.level;
        ++gained;
    }
    // One level gained is enough for Done, even when the silver ran out before the number asked
    // for.
    return gained > 0 ? GeneralRules::Done : GeneralRules::NotEnough;
}

using Statuses = std::shared_ptr<LevelupStatuses>;

// The common path of a levelling paid in silver, for reply types that have a status and a wuJiang
// field. fill runs last, after a successful save, and can add what a particular reply needs from
// the player; the early returns skip it.
template <class Reply, class Fill>
ReplyOf<Reply> LevelReply(RequestContext& context, const Statuses& statuses, const Text& name, int32_t levels, Fill fill)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    Reply reply;
    GeneralRecord* general = player->Find(name.str());
    if (!general)
    {
        // An unknown general is answered here by a status in a normal reply, whereas the potion
        // handlers refuse the request with an error.
        reply.status = GeneralRules::NoSuchGeneral;
        return ReplyOf(reply);
    }
    // Taken only once the general is found, so a request with a wrong name does not use up a
    // queued status. A queued status returns the general unchanged.
    if (const std::optional<int32_t> queued = statuses ? statuses->Take() : std::nullopt)
    {
        reply.status = *queued;
        reply.wuJiang = DetailOf(*general);
        return ReplyOf(reply);
    }
    reply.status = LevelUp(*player, *general, levels);
    // Saved whatever the outcome: after a refusal the state is written back as it was loaded.
    if (auto saved = player->Save(context); !saved)
        return ServerFailure(context.name, saved.error());
    reply.wuJiang = DetailOf(*general);
    fill(reply, *player);
    return ReplyOf(reply);
}

// One held potion for one level, up to the player's level. A general the player lacks is refused.
ReplyOf<ZevWuJiangLevelupResp> PotionLevelup(const ZevWuJiangLevelupReq& req, RequestContext& context, const Statuses& statuses)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    GeneralRecord* general = player->Find(req.wuJiangName.str());
    if (!general)
        return HandlerReply::Error(ServerCode::unkownError, "no general " + req.wuJiangName.str());
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return ServerFailure(context.name, stock.error());
    // The stock knows a potion by text, the shared prefix followed by the number from the request.
    // Levelup calls this function only for numbers above 0.
    const Text itemId(GeneralRules::PotionItemPrefix + std::to_string(req.yaoshuiID));
    auto potion = FindStockItem(context.database, *stock, itemId);
    // Two different things can be absent: here the lookup itself failed, while an empty reference
    // inside a good result means the player holds no such potion and is handled below.
    if (!potion)
        return ServerFailure(context.name, potion.error());
    ZevWuJiangLevelupResp reply;
    // The order of the tests decides which reason is given when several apply: a queued status
    // first, then the top level, then the player's level, and the missing potion last. Only the
    // final branch changes anything.
    if (const std::optional<int32_t> queued = statuses ? statuses->Take() : std::nullopt)
        reply.status = *queued;
    else if (general->level >= GeneralRules::MaxLevel)
        reply.status = GeneralRules::PotionAtTheTop;
    else if (general->level >= player->state.level)
        reply.status = GeneralRules::PotionPlayerLevel;
    else if (!*potion || (*potion)->count < 1)
        reply.status = GeneralRules::PotionNotHeld;
    else
    {
        // The count was found to be at least 1 just above, so it cannot fall below 0.
        --(*potion)->count;
        if (auto put = PutStockCount(context.database, *stock, *potion); !put)
            return ServerFailure(context.name, put.error());
        ++general->level;
        if (auto saved = player->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        reply.status = GeneralRules::PotionLevelled;
        // Answers the stack with the count left after this potion, which is 0 when it was the last
        // one.
        reply.yaoshui = *potion;
    }
    reply.wuJiang = DetailOf(*general);
    return ReplyOf(reply);
}

// A potion number above 0 selects the potion path; any other value means one level paid for in
// silver.
ReplyOf<ZevWuJiangLevelupResp> Levelup(ZevWuJiangLevelupReq& req, RequestContext& context, const Statuses& statuses)
{
    if (req.yaoshuiID > 0)
        return PotionLevelup(req, context, statuses);
    return LevelReply<ZevWuJiangLevelupResp>(context, statuses, req.wuJiangName, 1, [](auto&, const PlayerScope&) {});
}

// The potion id of an experience potion's stack, 0 for any other item.
int32_t PotionId(const ZevPackageItemInfo& item)
{
    const std::string_view id = item.itemId.view();
    const std::string_view prefix = GeneralRules::PotionItemPrefix;
    if (!id.starts_with(prefix))
        return 0;
    int32_t value = 0;
    // The number must fill the rest of the id. The prefix followed by 12 gives 12; followed by
    // 12a, by nothing, or by a number too large for 32 bits it gives 0. A minus sign would be
    // read, which is why callers test for a value above 0.
    const auto [end, error] = std::from_chars(id.data() + prefix.size(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

// The request names no potion: held ones are fed, lowest id first, one a level, up to the player's level.
ReplyOf<ZevWuJiangAutoLevelupResp> AutoLevel(ZevWuJiangAutoLevelupReq& req, RequestContext& context, const Statuses& statuses, int32_t levels)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    // The pointer leads into the player's list, so raising the level below changes the very state
    // that is saved later.
    GeneralRecord* general = player->Find(req.name.str());
    if (!general)
        return HandlerReply::Error(ServerCode::unkownError, "no general " + req.name.str());
    ZevWuJiangAutoLevelupResp reply;
    // Handled before the stock is read: a queued status needs no potions and leaves them
    // untouched.
    if (const std::optional<int32_t> queued = statuses ? statuses->Take() : std::nullopt)
    {
        reply.status = *queued;
        reply.wuJiang = DetailOf(*general);
        return ReplyOf(reply);
    }
    auto stock = LoadStockPlayer(context);
    if (!stock)
        return ServerFailure(context.name, stock.error());
    auto items = StockItems(context.database, *stock);
    if (!items)
        return ServerFailure(context.name, items.error());
    std::vector<Ref<ZevPackageItemInfo>> potions;
    // Keeps only potion stacks with something in them; the stock's other items have the id 0 here.
    for (const auto& item : *items)
        if (PotionId(*item) > 0 && item->count > 0)
            potions.push_back(item);
    // Sorted by number and not by text, which would put potion 10 ahead of potion 2.
    std::sort(potions.begin(), potions.end(), [](const auto& a, const auto& b) { return PotionId(*a) < PotionId(*b); });
    std::vector<Ref<ZevPackageItemInfo>> fed;
    int32_t refusal = GeneralRules::PotionNotHeld;
    // One potion and one level a round. Take a general at level 8, a player at level 10, one
    // potion of id 1 and five of id 2: the first round uses up id 1, the second takes one of id 2,
    // and the third stops at the player's level with four left.
    for (int32_t gained = 0; gained < levels; ++gained)
    {
        // Searched anew in each round, so the feeding moves on to the next id once a stack is
        // empty.
        const auto held = std::find_if(potions.begin(), potions.end(), [](const auto& p) { return p->count > 0; });
        if (general->level >= GeneralRules::MaxLevel)
            refusal = GeneralRules::PotionAtTheTop;
        else if (general->level >= player->state.level)
            refusal = GeneralRules::PotionPlayerLevel;
        else if (held == potions.end())
            refusal = GeneralRules::PotionNotHeld;
        else
        {
            // potions and fed hold references to the same stack objects, so a stack already listed
            // in fed shows the later decreases as well.
            --(*held)->count;
            ++general->level;
            // A stack is listed once however many potions it gave, so it is stored once and
            // appears once in the reply.
            if (std::find(fed.begin(), fed.end(), *held) == fed.end())
                fed.push_back(*held);
            continue;
        }
        // Reached only after one of the refusals above, as a fed round goes on with continue.
        break;
    }
    // Written after the loop, when each used stack has its final count; stacks that gave nothing
    // are not written.
    for (const auto& stack : fed)
        if (auto put = PutStockCount(context.database, *stock, stack); !put)
            return ServerFailure(context.name, put.error());
    // With nothing fed the player has not changed, so there is no save and the reply gets no item
    // list.
    if (!fed.empty())
    {
        if (auto saved = player->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
        reply.items = List<Ref<ZevPackageItemInfo>>::New();
        for (const auto& stack : fed)
            reply.items.Add(stack);
    }
    // The reason for stopping is reported only when not a single potion was fed. After at least
    // one level the answer is PotionLevelled, even if a limit ended the loop.
    reply.status = fed.empty() ? refusal : GeneralRules::PotionLevelled;
    reply.wuJiang = DetailOf(*general);
    return ReplyOf(reply);
}

// Buys one star with gold. The reply carries both the detail and the summary of the general, also
// after a refusal for cost or at the top, when they show him unchanged.
ReplyOf<ZevWuJiangBreakupResp> Starup(ZevWuJiangBreakupReq& req, RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    ZevWuJiangBreakupResp reply;
    GeneralRecord* general = player->Find(req.name.str());
    if (!general)
    {
        reply.breakupStatus = GeneralRules::NoSuchGeneral;
        return ReplyOf(reply);
    }
    // The price grows with the stars he already has: a general with 2 stars pays twice StarGold
    // for his third.
    const int32_t cost = GeneralRules::StarGold * general->star;
    if (general->star >= GeneralRules::MaxStar)
        reply.breakupStatus = GeneralRules::AtTheTop;
    else if (player->state.gold < cost)
        reply.breakupStatus = GeneralRules::NotEnough;
    else
    {
        player->state.gold -= cost;
        ++general->star;
        if (auto saved = player->Save(context); !saved)
            return ServerFailure(context.name, saved.error());
    }
    reply.detail = DetailOf(*general);
    reply.wuJiangBase = SummaryOf(*general);
    return ReplyOf(reply);
}

// Puts the detail together from several stores: the general's record, his growth values, the
// mentor data, the oath and a courtship. A failure in one of them refuses the whole request, so
// the client is not given a half-filled detail.
ReplyOf<ZevWuJiang> Detail(ZevWuJiangReq& req, RequestContext& context)
{
    auto player = PlayerScope::Load(context);
    if (!player)
        return ServerFailure(context.name, player.error());
    GeneralRecord* general = player->Find(req.wuJiangName.str());
    if (!general)
        return HandlerReply::Error(ServerCode::unkownError, "no general " + req.wuJiangName.str());
    Ref<ZevWuJiang> detail = DetailOf(*general);
    // The client copies the kill ranks over the general's too: they are the main data's.
    auto growth = Growth::Of(*player, context);
    if (!growth)
        return ServerFailure(context.name, growth.error());
    // The general must be selected before Detail is asked for, because the growth values are read
    // for the selected one.
    if (auto selected = growth->Select(context.database, general->name); !selected)
        return ServerFailure(context.name, selected.error());
    const Ref<ZevWuJiang> grown = growth->Detail();
    // Only the three kill fields are taken over; the rest of the detail stays as built from the
    // record.
    detail->killLevel = grown->killLevel;
    detail->killNum = grown->killNum;
    detail->killDetails = grown->killDetails;
    // The client copies the detail's master record over the general's: it carries the apprentices.
    if (auto filled = FillMentor(context.database, *player, nullptr, detail.get(), context.now); !filled)
        return ServerFailure(context.name, filled.error());
    auto sworn = StoredSworn(context.database, *player, general->name);
    if (!sworn)
        return ServerFailure(context.name, sworn.error());
    // The oath has to be written somewhere even when the record gave no favour information, so an
    // empty one is made first.
    if (!detail->favorInfo)
        detail->favorInfo = MakeRef<ZevFavorInfo>();
    detail->favorInfo->isSworn = *sworn;
    // A courtship under way shows its favour and gifts; without one the favour reads as full, the oath offered.
    auto courtship = StoredCourtship(context.database, *player, general->name, context.now);
    if (!courtship)
        return ServerFailure(context.name, courtship.error());
    // Comes after the oath is set because it replaces the whole favour record, so during a
    // courtship the oath flag is the one SwornDetailOf provides.
    if (*courtship)
        detail->favorInfo = SwornDetailOf(*general, **courtship)->favorInfo;
    return ReplyOf(*detail);
}

// A request answered with an empty reply of its kind.
template <class Request, class Reply> void Fixed(HandlerTable& table, const RequestDescriptor<Request, Reply>& request)
{
    // The reply is made anew for each request, and the request's content is not looked at.
    table.Register(request, [](RequestContext&) { return ReplyOf<Reply>(Reply{}); });
}
} // namespace

// The statuses are shared by the one-level and the automatic requests, so a queued status goes to
// whichever of them comes first.
void RegisterGeneralsHandlers(HandlerTable& table, std::shared_ptr<LevelupStatuses> statuses)
{
    table.RegisterTyped<ZevWuJiangReq>(Requests::WuJiangDetail, &Detail);
    table.RegisterTyped<ZevWuJiangLevelupReq>(Requests::WuJiangLevelup,
                                              [statuses](ZevWuJiangLevelupReq& req, RequestContext& c) -> ReplyOf<ZevWuJiangLevelupResp>
                                              { return Levelup(req, c, statuses); });
    // One potion at most for this request. The next one passes MaxLevel as its bound, more rounds
    // than a general could use, so there the potions or the level limits end the feeding.
    table.RegisterTyped<ZevWuJiangAutoLevelupReq>(Requests::WuJiangAutoLevelOnce,
                                                  [statuses](ZevWuJiangAutoLevelupReq& req, RequestContext& c) -> ReplyOf<ZevWuJiangAutoLevelupResp>
                                                  { return AutoLevel(req, c, statuses, 1); });
    table.RegisterTyped<ZevWuJiangAutoLevelupReq>(Requests::WuJiangAutoLevelup,
                                                  [statuses](ZevWuJiangAutoLevelupReq& req, RequestContext& c) -> ReplyOf<ZevWuJiangAutoLevelupResp>
                                                  { return AutoLevel(req, c, statuses, GeneralRules::MaxLevel); });
    table.RegisterTyped<ZevWuJiangBreakupReq>(Requests::WuJiangBreakup, &Starup);
    // The growth, horse, forge, fight-soul and strategist requests have handlers of their own.
    table.Register(Requests::WuJiangDetailAddAttribute,
                   [](RequestContext&) -> ReplyOf<WuJiangDetailAddAttribute>
                   {
                       // Its five records are required: a role with no such bonus has them at zero.
                       WuJiangDetailAddAttribute reply;
                       reply.zlzyAttribute = MakeRef<ZevZlzyAttribute>();
                       reply.yybgAddAtrributte = MakeRef<YybgAddAtrributte>();
                       reply.prestigeInfo = MakeRef<PrestigeInfo>();
                       reply.wiseSkillPassiveAdd = MakeRef<WiseSkillPassiveAdd>();
                       reply.swornTeamAddValue = MakeRef<SwornTeamAddValue>();
                       return ReplyOf(reply);
                   });
    Fixed(table, Requests::BookTechResearch);
    Fixed(table, Requests::UpdateHorses);
}
} // namespace zev::devserver
