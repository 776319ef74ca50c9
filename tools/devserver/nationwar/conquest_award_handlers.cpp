/*
 * Settles conquest battles, hands out the rewards for passed cities and states, and ranks the
 * players of a zone. Handlers act on a loaded player whose state is stored after the act, while
 * running battles, passes and claims are database rows. BattleEnd uses up the row of a begun
 * battle and, on a win, writes the pass that ConquestStateFull later shows in its cities and
 * states. AwardsOf joins those passes with the stored claims into a status per reward. ClaimAward
 * goes by that status before it records a claim and grants the reward. Rank only reads.
 */
#include "devserver/nationwar/conquest_award_handlers.h"

#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/nationwar/conquest_map_handlers.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/player_scope.h"
#include "devserver/store/database.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/nation_war_conquest.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/nation_war_conquest.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zev::devserver
{
namespace
{
// Given to a stack created here; a stack already held keeps its own type.
constexpr int32_t MaterialType = 4;
constexpr int32_t StateRewardCity = 0; // the city id a state reward is stored under
constexpr int32_t RankListed = 100;
constexpr std::size_t TopGenerals = 5;
constexpr const char* WinDrop = "item_cailiao_1";

// The numbers go out unchanged in stateAwardCanGet and cityAwardsCanGet. Locked is not written
// into an award record: ClaimAward starts from it and keeps it when no record matches the request.
enum Status : int32_t
{
    Locked = 0,
    NotPassed = 1,
    Claimable = 2,
    Claimed = 3,
};

// An item name starting with "wujiang_" makes Grant add a general and ignore the count; other
// names are stacks that grow by the count.
struct Reward
{
    std::string item;
    int32_t count = 0;
};

// Every state and every city gives the same, so that each claim is easy to check.
const std::vector<Reward> StateRewards = {{"wujiang_machao", 1}, {"item_cailiao_1", 10}};
const std::vector<Reward> CityRewards = {{"item_cailiao_1", 5}, {"item_xiaohao_jingyan_1", 2}};

template <class Req, class Resp> using AwardAct = std::function<Result<ReplyOf<Resp>>(Req&, PlayerScope&, RequestContext&)>;

/// The caller with his stock; what `act` answers is stored with him unless it is an error.
template <class Req, class Resp>
void AddAward(HandlerTable& table, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<AwardAct<Req, Resp>> act)
{
    // The registration names Req and the descriptor yields Resp. type_identity_t keeps `act` out
    // of the deduction, so a lambda or a plain function converts to the std::function.
    RegisterOnPlayer(table, request, PlayerSave::AfterAct, std::move(act), &LoadStockPlayer);
}

// Sums in 64 bits and then clamps, so a full stack stays at the int32 maximum instead of
// overflowing: 2147483640 plus 10 gives 2147483647. A negative `add` counts as zero.
int32_t AddCapped(int32_t have, int64_t add)
{
    const int64_t sum = int64_t{have} + std::max<int64_t>(add, 0);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

// Ids nest by decimal digits: state 1, city 13 and barrier 132 give place 3 and slot 2. State 2
// with city 13 gives place -7 and is refused, so the three ids of a request must belong together.
bool ValidBarrier(int32_t state, int32_t city, int32_t barrier)
{
    const int32_t place = city - state * 10;
    const int32_t slot = barrier - city * 10;
    return state >= 1 && state <= ConquestStates && place >= 1 && place <= ConquestCitiesPerState && slot >= 1 &&
           slot <= ConquestBarriersPerCity;
}

/// Three stars with four or more generals standing, two with two or three, else one.
int32_t StarOf(int32_t alive)
{
    return alive >= 4 ? 3 : alive >= 2 ? 2 : 1;
}

// The city ids already claimed in this state at this difficulty, with StateRewardCity standing for
// the state's own reward. No rows give an empty set, which is not an error.
Result<std::set<int32_t>> Claims(Database& db, const PlayerScope& p, int32_t state, int32_t difficulty)
{
    auto rows = db.Query("SELECT city_sid FROM conquest_award_claims WHERE account_id = ? AND zone = ? AND "
                         "state_sid = ? AND difficulty = ?",
                         {p.accountId, p.zone, int64_t{state}, int64_t{difficulty}});
    if (!rows)
        return rows.error();
    std::set<int32_t> out;
    for (const SqlRow& row : *rows)
        out.insert(static_cast<int32_t>(SqlInt(row[0])));
    return out;
}

// Works for state and city awards alike. Both lists grow together, so num[i] is the count of
// awardId[i].
template <class Award> void Fill(Award& award, const std::vector<Reward>& rewards)
{
    for (const Reward& r : rewards)
    {
        award.awardId.Add(Text(r.item));
        award.num.Add(r.count);
    }
}

/// The state's awards as they stand for the caller; none for a state not open to him.
Result<List<Ref<ZevDifficultyStateAward>>> AwardsOf(Database& db, const PlayerScope& p, int32_t state)
{
    auto list = List<Ref<ZevDifficultyStateAward>>::New();
    auto open = ConquestOpenStates(db, p.accountId, p.zone);
    if (!open)
        return open.error();
    // An unopened or unknown state yields an empty list rather than an error; ClaimAward then
    // finds no record and its status stays Locked.
    if (state < 1 || state > *open)
        return list;
    auto full = ConquestStateFull(db, p.accountId, p.zone, state);
    if (!full)
        return full.error();
    auto claimed = Claims(db, p, state, ConquestAwardDifficulty);
    if (!claimed)
        return claimed.error();
    const ZevStateDso& dso = *(*full)->stateDeo;
    auto entry = MakeRef<ZevDifficultyStateAward>();
    entry->difficulty = ConquestAwardDifficulty;
    entry->stateAward = MakeRef<ZevStateAward>();
    entry->stateAward->id = state;
    entry->stateAward->stateSid = state;
    entry->stateAward->difficlty = ConquestAwardDifficulty;
    // The state may come without its stateUp part; the name is then an empty text.
    entry->stateAward->name = (*full)->stateUp ? (*full)->stateUp->name : Text("");
    Fill(*entry->stateAward, StateRewards);
    // The claim is tested before the pass, because a claimed state is still a passed one and would
    // otherwise show as claimable again.
    entry->stateAwardCanGet = claimed->contains(StateRewardCity) ? Claimed : dso.isPass ? Claimable : NotPassed;
    for (const Ref<ZevCityDso>& city : dso.cityInfos)
    {
        auto award = MakeRef<ZevCityAward>();
        award->id = city->citySid;
        award->citySid = city->citySid;
        award->difficlty = ConquestAwardDifficulty;
        Fill(*award, CityRewards);
        entry->cityAwards.Add(award);
        // Added in the same turn as the award itself, so index i means the same city in both
        // lists; ClaimAward relies on that.
        entry->cityAwardsCanGet.Add(claimed->contains(city->citySid) ? Claimed : city->isPass ? Claimable : NotPassed);
    }
    list.Add(entry);
    return list;
}

/// Adds the rewards to the caller's stock and generals, and to the reply's records.
Result<void> Grant(Database& db, PlayerScope& p, const std::vector<Reward>& rewards, ZevRespGetStatePassAward& reply)
{
    for (const Reward& r : rewards)
    {
        if (r.item.starts_with("wujiang_"))
        {
            if (p.Find(r.item))
                continue; // a general is owned once
            GeneralRecord general;
            general.name = r.item;
            // A general belongs to the player state and is stored with it after the act, whereas
            // item stacks go through PutStockCount below.
            p.state.generals.push_back(general);
            reply.wujiangs.Add(SummaryOf(general));
            continue;
        }
        auto stack = FindStockItem(db, p, Text(r.item));
        if (!stack)
            return stack.error();
        Ref<ZevPackageItemInfo> item = *stack;
        // An empty reference means the player holds no such stack, which is different from the
        // lookup error handled above.
        if (!item)
        {
            item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(r.item);
            item->itemType = MaterialType;
        }
        item->count = AddCapped(item->count, r.count);
        if (auto put = PutStockCount(db, p, item); !put)
            return put.error();
        // The reply carries the new total of the stack, not the gain: 4 held and a reward of 5
        // show as 9.
        reply.itemsInfo.Add(item);
    }
    return {};
}

// The ids, the open state and the begun battle are checked before the first write, so a refused
// end changes nothing. A loss skips the gains but still uses up the battle and answers with the
// state and the player's record.
Result<ReplyOf<ZevRespConquerBattleEnd>> BattleEnd(ZevReqConquerBattleEnd& req, PlayerScope& p, RequestContext& c)
{
    if (!ValidBarrier(req.stateId, req.citySid, req.barrierSid))
        return ReplyOf<ZevRespConquerBattleEnd>(BadRequestReply(c, "no such conquest barrier"));
    auto open = ConquestOpenStates(c.database, p.accountId, p.zone);
    if (!open)
        return open.error();
    if (req.stateId > *open)
        return ReplyOf<ZevRespConquerBattleEnd>(BadRequestReply(c, "the conquest state is not open"));
    // Only a battle begun at the barrier ends there, once.
    auto begun =
        c.database.Query("SELECT 1 FROM conquest_battles WHERE account_id = ? AND zone = ? AND barrier_sid = ?",
                         {p.accountId, p.zone, int64_t{req.barrierSid}});
    if (!begun)
        return begun.error();
    if (begun->empty())
        return ReplyOf<ZevRespConquerBattleEnd>(BadRequestReply(c, "no conquest battle begun at that barrier"));
    // The row goes for a loss as well as a win, and before any gain, so a second report of the
    // same battle finds no row and is refused.
    if (auto ended =
            c.database.Execute("DELETE FROM conquest_battles WHERE account_id = ? AND zone = ? AND barrier_sid = ?",
                               {p.accountId, p.zone, int64_t{req.barrierSid}});
        !ended)
        return ended.error();
    ZevRespConquerBattleEnd reply;
    reply.validation = true;
    reply.powEnough = true;
    reply.battleEndResp = MakeRef<ZevBattleEndRespExt>();
    ZevBattleEndRespExt& end = *reply.battleEndResp;
    end.resp = MakeRef<ZevBattleEndResp>();
    ZevBattleEndResp& resp = *end.resp;
    resp.isWin = req.isWin;
    // Both levels are the same because the experience is only reported in playerExpAdd and not
    // added to the player here.
    resp.playerOldLevel = p.state.level;
    resp.playerNewLevel = p.state.level;
    // The list and its entries may be null, and a name the player does not own is skipped, so the
    // reply has lines for his own generals only.
    if (!req.killWuJiangs.IsNull())
        for (const Ref<KillWuJiangItem>& kill : req.killWuJiangs)
            if (const GeneralRecord* general = kill ? p.Find(kill->wuJiang.str()) : nullptr)
            {
                auto line = MakeRef<ZevBattleEndWuJiang>();
                line->name = kill->wuJiang;
                line->oldLevel = general->level;
                line->newLevel = general->level;
                line->star = general->star;
                line->breakLevel = general->breakLevel;
                line->killNum = std::max(kill->killCount, 0);
                resp.wuJiangs.Add(line);
            }
    if (req.isWin)
    {
        // A barrier can be won again: OR IGNORE lets a pass already stored stand instead of
        // failing, and the gains below are paid once more.
        if (auto put = c.database.Execute("INSERT OR IGNORE INTO conquest_passes VALUES (?, ?, ?)",
                                          {p.accountId, p.zone, int64_t{req.barrierSid}});
            !put)
            return put.error();
        // The star is told in the reply only; the pass row holds just account, zone and barrier.
        resp.star = StarOf(req.actionPlayerCount);
        resp.moneyAdd = ConquestWinSilver;
        resp.playerExpAdd = ConquestWinExp;
        p.state.silver += ConquestWinSilver;
        auto stack = FindStockItem(c.database, p, Text(WinDrop));
        if (!stack)
            return stack.error();
        Ref<ZevPackageItemInfo> item = *stack;
        if (!item)
        {
            item = MakeRef<ZevPackageItemInfo>();
            item->itemId = Text(WinDrop);
            item->itemType = MaterialType;
        }
        item->count = AddCapped(item->count, 1);
        if (auto put = PutStockCount(c.database, p, item); !put)
            return put.error();
        // packageItems shows the whole stack after the drop, while resp.items below shows the
        // single piece dropped.
        end.packageItems.Add(item);
        auto drop = MakeRef<BattleDropItem>();
        drop->name = Text(WinDrop);
        drop->count = 1;
        resp.items.Add(drop);
    }
    // Must be read after the pass is written, or the reply to a win would still show the barrier
    // as not passed.
    auto full = ConquestStateFull(c.database, p.accountId, p.zone, req.stateId);
    if (!full)
        return full.error();
    reply.stateStatus = (*full)->stateDeo;
    // Built after the silver is added, so the record shows the new sum.
    end.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

Result<ReplyOf<ZevRespGetStatePassAward>> ClaimAward(ZevReqGetStatePassAward& req, PlayerScope& p, RequestContext& c)
{
    ZevRespGetStatePassAward reply;
    auto before = AwardsOf(c.database, p, req.stateSid);
    if (!before)
        return before.error();
    int32_t status = Locked;
    for (const Ref<ZevDifficultyStateAward>& entry : *before)
    {
        if (entry->difficulty != req.difficulty)
            continue;
        if (req.citySid == StateRewardCity)
            status = entry->stateAwardCanGet;
        else
            for (std::size_t i = 0; i < entry->cityAwards.Count(); ++i)
                if (entry->cityAwards[i]->citySid == req.citySid)
                    status = entry->cityAwardsCanGet[i];
    }
    // Covers a state not open, an unknown city, another difficulty, a reward not yet passed and
    // one already claimed. The answer is a normal reply with the unchanged awards, not an error.
    if (status != Claimable)
    {
        reply.difficultyStateAwards = *before;
        return ReplyOf(reply);
    }
    // The claim is recorded before anything is given, so a failed insert grants nothing. The
    // reward of state 1 itself is stored with state 1, difficulty 1 and city 0.
    if (auto put = c.database.Execute(
            "INSERT INTO conquest_award_claims VALUES (?, ?, ?, ?, ?)",
            {p.accountId, p.zone, int64_t{req.stateSid}, int64_t{req.difficulty}, int64_t{req.citySid}});
        !put)
        return put.error();
    if (auto granted = Grant(c.database, p, req.citySid == StateRewardCity ? StateRewards : CityRewards, reply);
        !granted)
        return granted.error();
    // Read anew so that the reply shows the reward just taken as Claimed.
    auto after = AwardsOf(c.database, p, req.stateSid);
    if (!after)
        return after.error();
    reply.success = true;
    reply.difficultyStateAwards = *after;
    reply.playerInfo = PlayerRecordOf(p);
    return ReplyOf(reply);
}

// Sums the strongest TopGenerals values after a descending sort. A player with fewer generals gets
// the sum of those he has, and one with none gets 0.
int64_t TopFight(const PlayerState& state)
{
    std::vector<int64_t> fights;
    for (const GeneralRecord& g : state.generals)
        fights.push_back(g.fight);
    std::sort(fights.begin(), fights.end(), std::greater<>());
    int64_t sum = 0;
    for (std::size_t i = 0; i < fights.size() && i < TopGenerals; ++i)
        sum += fights[i];
    return sum;
}

Result<ReplyOf<ZevRespZlzyRankInfo>> Rank(ServerAccept&, PlayerScope& p, RequestContext& c)
{
    auto accounts = c.database.Query("SELECT account_id FROM player_state WHERE zone = ?", {p.zone});
    if (!accounts)
        return accounts.error();
    struct Ranked
    {
        int64_t accountId = 0;
        int64_t capacity = 0;
        PlayerState state;
    };
    std::vector<Ranked> players;
    PlayerStore store(c.database);
    for (const SqlRow& row : *accounts)
    {
        const int64_t id = SqlInt(row[0]);
        // The caller is ranked by the state already loaded for this request instead of a second
        // load.
        if (id == p.accountId)
        {
            players.push_back({id, TopFight(p.state), p.state});
            continue;
        }
        // One player who fails to load fails the whole ranking.
        auto state = store.Load(id, p.zone);
        if (!state)
            return state.error();
        players.push_back({id, TopFight(*state), std::move(*state)});
    }
    // A caller without a stored row in the zone is still ranked, so the reply can tell his place.
    if (std::none_of(players.begin(), players.end(), [&p](const Ranked& r) { return r.accountId == p.accountId; }))
        players.push_back({p.accountId, TopFight(p.state), p.state});
    // Equal strength is ordered by the lower account id, which keeps places stable between
    // requests.
    std::sort(players.begin(), players.end(),
              [](const Ranked& a, const Ranked& b)
              { return a.capacity != b.capacity ? a.capacity > b.capacity : a.accountId < b.accountId; });
    ZevRespZlzyRankInfo reply;
    reply.success = true;
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        const Ranked& r = players[i];
        const int32_t place = static_cast<int32_t>(i + 1);
        if (r.accountId == p.accountId)
        {
            reply.rank = place;
            reply.capacity = r.capacity;
        }
        // Goes on instead of stopping, because the caller may stand beyond the listed places and
        // his rank is set above.
        if (place > RankListed)
            continue;
        // PlayerRecordOf takes a scope, so one is built around a copy of the ranked player's
        // state.
        PlayerScope other{r.accountId, p.zone, r.state};
        const Ref<ZevPlayerInfo> record = PlayerRecordOf(other);
        auto entry = MakeRef<ZevConquerRank>();
        entry->playerId = record->playerId;
        entry->playerName = record->nickName;
        entry->zoneId = Text(p.zone);
        entry->zoneName = Text(p.zone);
        entry->headTexture = record->headTexture.IsNull() ? Text("") : record->headTexture;
        entry->capacity = r.capacity;
        entry->rank = place;
        entry->level = r.state.level;
        // Taken from the first general in the list, who need not be the strongest; 0 without
        // generals.
        entry->breakLevel = r.state.generals.empty() ? 0 : r.state.generals.front().breakLevel;
        reply.playerRankInfos.Add(entry);
    }
    return ReplyOf(reply);
}
} // namespace

void RegisterConquestAwardHandlers(HandlerTable& table)
{
    AddAward<ZevReqConquerBattleEnd>(table, Requests::ReqZlzyBattleEnd, &BattleEnd);
    AddAward<ZevReqStatePassAwardInfo>(
        table, Requests::ReqStatePassAwardInfo,
        [](ZevReqStatePassAwardInfo& req, PlayerScope& p, RequestContext& c) -> Result<ReplyOf<ZevRespStatePassAwardInfo>> {
            // A state not open to the caller answers with an empty list.
            auto awards = AwardsOf(c.database, p, req.stateSid);
            if (!awards)
                return awards.error();
            ZevRespStatePassAwardInfo reply;
            reply.difficultyStateAwards = *awards;
            return ReplyOf(reply);
        });
    AddAward<ZevReqGetStatePassAward>(table, Requests::ReqGetStatePassAward, &ClaimAward);
    AddAward<ServerAccept>(table, Requests::ReqZlzyRank, &Rank);
}
} // namespace zev::devserver
