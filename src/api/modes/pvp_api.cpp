// Arena, king mode, rankings and the event rank rewards: what each reply changes in the caches before the caller
// hears of it.

#include "api/modes/pvp_api.h"

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/formation_records.h"
#include "api/mode_request.h"
#include "api/reward_table.h"
#include "core/util/zev_sort.h"
#include "gamedata/state/arena_caches.h"
#include "gamedata/state/event_caches.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/mail_records.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/arena.h"
#include "protocol/requests/generals_detail.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zev
{
using mode_request::Answer;
using mode_request::PassThrough;
using mode_request::Send;

namespace
{

// The body shared by the ladder and by the arena and king fight records, which differ in the
// request they are sent under.
Ref<ZevPVPLadderReq> CountReq(int32_t count)
{
    auto req = MakeRef<ZevPVPLadderReq>();
    req->count = count;
    return req;
}

// A body of one string. The worship reward puts its `num` there; the cooldown reset has nothing to
// say and takes the default.
Ref<ServerAccept> Accept(const Text& text = Text(""))
{
    auto req = MakeRef<ServerAccept>();
    req->accStr = text;
    return req;
}

// The arena purchase and reset replies: player, then the arena record; the caller hears `success`.
template <class Req, class RespT>
void SendArenaPurchase(ZevHttpWrapper& facade, const RequestDescriptor<Req, RespT>& request, Ref<Req> req,
                       std::function<void(bool)> onFinished, PvpAction onError)
{
    // The caller's callback moves into the fold, because the reply comes after this function has
    // returned. The facade is handed back as `f` and so is not captured.
    std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<RespT>& reply)
    {
        // A null reply counts as a refusal: the caller hears false through `onFinished`, and both
        // caches stay as they were.
        if (!reply)
        {
            Answer(onFinished, false);
            return;
        }
        // Both records are folded before the answer, so a caller that reads the caches in its
        // callback finds the new gold and the new arena counts.
        FoldPlayer(FacadeState(f), reply->playerInfo);
        // `success` is not consulted here. A refused purchase whose record says 4 fights left
        // still sets the cache to 4, and then answers false.
        if (reply->info)
            FacadeState(f).pvpCache->ZevUpdatePvpInfo(reply->info);
        Answer(onFinished, reply->success);
    };
    Send<Req, RespT>(facade, request, std::move(req), std::move(fold), std::move(onError));
}

// The event cache behind a rank reward type: its reward list and its state's rank.
struct EventRewards
{
    // Points at the list inside the player state, so ZevCheckRankReward can read it and also
    // replace it. Null means the type has no cache.
    List<Ref<ZevRewardRecord>>* rewards = nullptr;
    // A copy of the rank at the moment of the lookup; it does not follow later changes.
    int32_t myRank = 0;
};

// Maps a raw reward type to its event cache. Callers must test `rewards` before use, since a type
// outside the three events yields a null pointer and rank 0.
EventRewards EventOf(PlayerState& st, int32_t type)
{
    switch (static_cast<ZevERankRewardType>(type))
    {
    case ZevERankRewardType::Roulette:
        // `resp` is the event's state and may be absent; the rank is then 0 while the reward list
        // is still handed out. The other two events follow the same rule.
        return {&st.rouletteCache->rewards, st.rouletteCache->resp ? st.rouletteCache->resp->myRank : 0};
    case ZevERankRewardType::LimitWuJiang:
        return {&st.limitWuJiangCache->rewards, st.limitWuJiangCache->resp ? st.limitWuJiangCache->resp->myRank : 0};
    case ZevERankRewardType::BigMillionaire:
        return {&st.bigMillionaireCache->rewards,
                st.bigMillionaireCache->resp ? st.bigMillionaireCache->resp->myRank : 0};
    default:
        return {};
    }
}
} // namespace

// Arena.

void ZevGetPVPInfo(ZevHttpWrapper& facade, PvpAnswer<ZevPVPInfo> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevPVPReq>();
    // Without a player record the request still goes out, with a default-built id.
    req->playerId = FacadeState(facade).playerInfo ? FacadeState(facade).playerInfo->playerId : Text();
    std::function<void(ZevHttpWrapper&, const Ref<ZevPVPInfo>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevPVPInfo>& reply)
    {
        // A null reply leaves the cached record alone, and the caller is still answered with it
        // below.
        if (reply)
            FacadeState(f).pvpCache->ZevUpdatePvpInfo(reply);
        // The caller gets the cached record and not the reply. Whoever keeps it sees later
        // updates: a record answered with rank 40 reads 38 after the next reply.
        Answer(onFinished, FacadeState(f).pvpCache->pvpInfo);
    };
    Send<ZevPVPReq, ZevPVPInfo>(facade, Requests::GetPVPInfo, std::move(req), std::move(fold), std::move(onError));
}

void ZevInitPVPLadder(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPLadderResp> onFinished, PvpAction onError)
{
    PassThrough(facade, Requests::InitPVPLadder, CountReq(count), std::move(onFinished), std::move(onError));
}

void ZevInitPVPFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                           PvpAction onError)
{
    PassThrough(facade, Requests::InitPVPFightRecord, CountReq(count), std::move(onFinished), std::move(onError));
}

void ZevInitCrossPVPFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                                PvpAction onError)
{
    (void)count; // the cross-server record takes no count: the request goes out empty
    PassThrough(facade, Requests::InitCrossPVPFightRecord, MakeRef<ZevPVPLadderReq>(), std::move(onFinished),
                std::move(onError));
}

void ZevInitWangZheFightRecord(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPFightRecordResp> onFinished,
                               PvpAction onError)
{
    PassThrough(facade, Requests::InitWangZheFightRecord, CountReq(count), std::move(onFinished), std::move(onError));
}

void ZevgetWorshipReward(ZevHttpWrapper& facade, const Text& num, PvpAnswer<ZevWorshipResp> onFinished,
                         PvpAction onError)
{
    // The player is folded first, so the callback already sees the reward in the cache. A null
    // reply folds nothing and is passed on as null.
    std::function<void(ZevHttpWrapper&, const Ref<ZevWorshipResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevWorshipResp>& reply)
    {
        if (reply)
            FoldPlayer(FacadeState(f), reply->playerInfo);
        Answer(onFinished, reply);
    };
    Send<ServerAccept, ZevWorshipResp>(facade, Requests::GetWorshipReward, Accept(num), std::move(fold),
                                       std::move(onError));
}

void ZevCheckOpponent(ZevHttpWrapper& facade, int32_t count, PvpAnswer<ZevPVPOppResp> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevPVPOppReq>();
    req->count = count;
    PassThrough(facade, Requests::CheckOpponent, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevBuyPvpCount(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevBuyPvpCountReq>();
    // The function takes no amount, so `val` is 0 in every request sent from here.
    req->val = 0;
    SendArenaPurchase(facade, Requests::BuyPvpCount, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevPVPResetCD(ZevHttpWrapper& facade, std::function<void(bool)> onFinished, PvpAction onError)
{
    SendArenaPurchase(facade, Requests::PVPResetCD, Accept(), std::move(onFinished), std::move(onError));
}

// Reports a finished arena fight and spreads the reply over the player, arena and mail caches
// before the caller hears it. The parts of the reply are independent: one that is missing leaves
// its own cache as it was and does not stop the others.
void ZevPVPBattleEnd(ZevHttpWrapper& facade, const Text& oppId, const Text& oppName, bool isWin,
                     Ref<ZevHurtRecord> hurtRecord, PvpAnswer<ZevPVPBattleEndResp> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevPVPBattleEndReq>();
    req->opponentId = oppId;
    req->opponentName = oppName;
    req->isWin = isWin;
    // Without a hurt record the request keeps the value it was built with.
    if (hurtRecord)
        req->hurtRecord = std::move(hurtRecord);
    std::function<void(ZevHttpWrapper&, const Ref<ZevPVPBattleEndResp>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevPVPBattleEndResp>& reply)
    {
        // A null reply skips all the folds and the marking below, so the main data is not taken
        // for current on the strength of an empty answer.
        if (reply)
        {
            PlayerState& st = FacadeState(f);
            if (reply->battleEnd)
                FoldPlayer(st, reply->battleEnd->playerInfo);
            if (reply->pvpInfo)
                st.pvpCache->ZevUpdatePvpInfo(reply->pvpInfo);
            if (reply->rankMail)
                st.mailCache->ZevUpdateMail(reply->rankMail);
            // Comes after the folds: once the main data is marked current, the next main load
            // answers from these caches, so they must already hold the reply.
            FoldMainCurrent(st);
        }
        Answer(onFinished, reply);
    };
    Send<ZevPVPBattleEndReq, ZevPVPBattleEndResp>(facade, Requests::PVPBattleEnd, std::move(req), std::move(fold),
                                                  std::move(onError));
}

void ZevPVPChangeFormation(ZevHttpWrapper& facade, const List<Text>& wuJiangs, const List<Text>& wiseSkillIds,
                           PvpAction onFinished, PvpAction onError)
{
    // A null list is not copied over: the request then keeps the list it was built with. An empty
    // list that is not null is sent as given.
    auto req = MakeRef<ZevChangeFormationReq>();
    if (!wuJiangs.IsNull())
        req->wuJiangs = wuJiangs;
    if (!wiseSkillIds.IsNull())
        req->wiseSkillIds = wiseSkillIds;
    // The boss is not the caller's to choose here. It is read from the main formation at the time
    // of the call, or default-built when there is none.
    const auto& main = FacadeState(facade).wuJCache->formation;
    req->bossID = main ? main->bossID : Text();
    std::function<void(ZevHttpWrapper&, const Ref<ZevFormation>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper& f, const Ref<ZevFormation>& reply)
    {
        // The callback takes no arguments, so the cache has to be updated before it runs; the
        // caller then reads the result through PVPBattleFormation. A null reply still calls it,
        // with the old formation in place.
        if (reply)
            FacadeState(f).pvpCache->ZevUpdateFormation(reply);
        Answer(onFinished);
    };
    Send<ZevChangeFormationReq, ZevFormation>(facade, Requests::PVPChangeFormation, std::move(req), std::move(fold),
                                              std::move(onError));
}

Ref<ZevFormation> PVPBattleFormation(const ZevHttpWrapper& facade)
{
    // Hands out the cached formation itself, so changes made through it reach the cache. `pvpInfo`
    // is dereferenced and has to exist.
    return FacadeState(facade).pvpCache->pvpInfo->formation;
}

Ref<ZevCheckRewardResp> ZevGetPVPReward(const ZevHttpWrapper& facade)
{
    // Asks nothing of the server: the table is built from the reward list and the rank as cached
    // now, so it is as fresh as the last arena reply.
    const ZevPVPCache& arena = *FacadeState(facade).pvpCache;
    return RewardTable(arena.rewards, arena.pvpInfo->rank);
}

// Rankings.

void ZevLoadLadder(ZevHttpWrapper& facade, int32_t type, int32_t count, PvpAnswer<ZevRankResp> onFinished,
                   PvpAction onError)
{
    auto req = MakeRef<ZevRankReq>();
    req->rankType = type;
    req->count = count;
    PassThrough(facade, Requests::LoadLadder, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevRankPlayerDetail(ZevHttpWrapper& facade, int32_t rankType, const Text& playerId,
                         PvpAnswer<ZevRankPlayerDetailResp> onFinished, PvpAction onError)
{
    auto req = MakeRef<ZevRankPlayerDetailReq>();
    req->rankType = rankType;
    req->playerId = playerId;
    PassThrough(facade, Requests::RankPlayerDetail, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevWangZheRankPlayerDetail(ZevHttpWrapper& facade, const Text& playerId,
                                PvpAnswer<ZevWangZheRankPlayerInfo> onFinished, PvpAction onError)
{
    // Uses the same body type as ZevRankPlayerDetail but leaves `rankType` at its default, since
    // the request itself names the ranking.
    auto req = MakeRef<ZevRankPlayerDetailReq>();
    req->playerId = playerId;
    PassThrough(facade, Requests::WangZheRankPlayerDetail, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevReqRank(ZevHttpWrapper& facade, const Text& url, int32_t count, PvpAnswer<ZevSingleRankResp> onFinished,
                PvpAction onError)
{
    auto req = MakeRef<ZevSingleRankReq>();
    req->count = count;
    // The scripts name the ranking at run time: only a request of the protocol goes out.
    const RequestInfo* request = FindRequest(url.str());
    // An unknown name sends nothing. The error callback, when there is one, runs before this
    // function returns, so callers must be ready for it inside the call.
    if (!request)
    {
        LogError("ZevReqRank: \"" + url.str() + "\" is no request of the protocol");
        if (onError)
            onError();
        return;
    }
    // The request was found by name at run time, so its own flags are passed along explicitly. The
    // reply is read as ZevSingleRankResp whichever request was named.
    PassThrough(facade, *request, std::move(req), std::move(onFinished), std::move(onError), request->flags);
}

void ZevCheckRankReward(ZevHttpWrapper& facade, int32_t rankRewardType, PvpAnswer<ZevCheckRewardResp> onFinished)
{
    const EventRewards cached = EventOf(FacadeState(facade), rankRewardType);
    // An empty list counts as not cached. If the server answers with no records, that list is
    // stored, but the next call asks again; after a reply with one record the next call is
    // answered here.
    if (cached.rewards && !cached.rewards->IsNull() && cached.rewards->Count() > 0)
    {
        auto table = MakeRef<ZevCheckRewardResp>();
        table->records = *cached.rewards; // the cached list itself
        // The rank was read from the event state just above, so a list cached earlier is still
        // shown with today's rank.
        table->myRank = cached.myRank;
        Answer(onFinished, table);
        return;
    }
    auto req = MakeRef<ZevCheckRewardReq>();
    req->rewardType = rankRewardType;
    // Captures the type and not the pointer found above: the lookup is done again when the reply
    // arrives, which gives the rank as it stands then.
    std::function<void(ZevHttpWrapper&, const Ref<ZevCheckRewardResp>&)> fold =
        [onFinished = std::move(onFinished), rankRewardType](ZevHttpWrapper& f, const Ref<ZevCheckRewardResp>& reply)
    {
        const EventRewards event = EventOf(FacadeState(f), rankRewardType);
        // A type without an event cache skips this block, so its reply keeps its own rank and
        // nothing is stored.
        if (reply && event.rewards)
        {
            *event.rewards = reply->records; // taken over
            // Must come before the answer. With a cached rank of 11, a reply that says 999 reaches
            // the caller as 11, the same rank a cached answer would show.
            reply->myRank = event.myRank;
        }
        Answer(onFinished, reply);
    };
    // The roulette's and the limited general's rank rewards are claimed without the replay.
    const bool retry = rankRewardType != static_cast<int32_t>(ZevERankRewardType::Roulette) &&
                       rankRewardType != static_cast<int32_t>(ZevERankRewardType::LimitWuJiang);
    // Only `retry` depends on the type; it stays true for the dice event and for types without a
    // cache. The null is the error callback this function does not offer.
    mode_request::SendWithFlags(facade, Requests::CheckRankReward, RequestFlags{.retry = retry}, std::move(req),
                                std::move(fold), nullptr);
}

// Melee.

void ZevMeleePVPFormation(ZevHttpWrapper& facade, const List<Ref<ZevWuJiang>>& wuJs, const Ref<ZevFormation>& formation,
                          const std::function<bool(const Ref<WuJiangBase>&)>& isLimit,
                          PvpAnswer<FormationResp<ZevMeleePVPWuJiangEx>> onFinished, PvpAction onError)
{
    (void)onError; // built locally
    // Builds the list in three passes: copy each owned general and overlay its melee values, work
    // out the fights, then sort. Nothing is sent, and the cached generals are not written to.
    auto resp = MakeRef<FormationResp<ZevMeleePVPWuJiangEx>>();
    const auto owned =
        FacadeState(facade).wuJCache->ZevFindWuJiangs([](const Ref<WuJiangBase>& w) { return w->isWuJiang; });
    for (const auto& cached : owned)
    {
        // A copy, because the melee fight and rates are written over it below and must not leak
        // into the player's own generals.
        auto copy = MakeRef<WuJiangBase>();
        copy->CopyFrom(cached);
        // The two rates are assigned apart from CopyFrom. They stand unless a melee general of the
        // same name replaces them.
        copy->FactionSkillFightRate = cached->FactionSkillFightRate;
        copy->countryFightRate = cached->countryFightRate;
        if (!wuJs.IsNull())
        {
            // Matched by name, skipping null entries; when a name occurs twice the first one
            // counts.
            const auto found = std::find_if(wuJs->begin(), wuJs->end(),
                                            [&](const Ref<ZevWuJiang>& w) { return w && w->name == cached->name; });
            if (found != wuJs->end())
            {
                const ZevWuJiang& melee = **found;
                // A melee general without detail keeps the cached fight. The rates behave
                // differently: a missing faction skill sets its rate to 0, and the country rate is
                // always taken over.
                if (melee.detail)
                    copy->fight = melee.detail->fight;
                copy->FactionSkillFightRate = melee.factionSkill && melee.factionSkill->factionSkillTotalAdd
                                                  ? melee.factionSkill->factionSkillTotalAdd->fightRate
                                                  : 0.0F;
                copy->countryFightRate = melee.countryFightRate;
            }
        }
        auto entry = MakeRef<ZevMeleePVPWuJiangEx>();
        entry->wuJiang = copy;
        // Judged after the overlay, so the test sees the melee fight and rates. With no test
        // given, nobody is restricted.
        entry->isLimit = isLimit && isLimit(copy);
        resp->wuJiangs.Add(entry);
    }
    // Names are copied as they are, empty ones included, so the positions of the formation are
    // kept: "machao" followed by an empty name gives two entries.
    if (formation && !formation->wuJiangs.IsNull())
        for (const Text& name : formation->wuJiangs)
            resp->formationWuJiangs.Add(name);

    // Each fight is worked out once, before sorting, so the comparisons look up fixed numbers. The
    // keys are the entries' addresses; sorting moves the references, not the entries, so they stay
    // valid.
    std::map<const ZevMeleePVPWuJiangEx*, int32_t> fights;
    for (const auto& entry : resp->wuJiangs)
        fights[entry.get()] = entry->wuJiang->Fight(facade.WuJiangSource());
    // The first rule puts unrestricted generals ahead (0 - 1 gives -1), and the second orders by
    // falling fight within each group. An unrestricted general of 700 therefore stands before a
    // restricted one of 900.
    const auto order = ZevSort<Ref<ZevMeleePVPWuJiangEx>>::By(
        [](const Ref<ZevMeleePVPWuJiangEx>& a, const Ref<ZevMeleePVPWuJiangEx>& b)
        { return static_cast<int>(a->isLimit) - static_cast<int>(b->isLimit); },
        [&fights](const Ref<ZevMeleePVPWuJiangEx>& a, const Ref<ZevMeleePVPWuJiangEx>& b)
        {
            const int32_t x = fights.at(a.get());
            const int32_t y = fights.at(b.get());
            // Compared instead of subtracted, so large values cannot overflow. Equal fights stay
            // tied under these two rules, and std::sort does not keep the input order of ties.
            return x > y ? -1 : (x < y ? 1 : 0);
        });
    std::sort(resp->wuJiangs->begin(), resp->wuJiangs->end(), order);
    // Runs inside the call, so the caller's callback has finished by the time this function
    // returns.
    Answer(onFinished, resp);
}
} // namespace zev
