/*
 * Owns the caches that make up a player's state and fills them from the main data reply.
 * LoadMainData sets the order: ZevClear empties what a reset ends, SwitchPlayer files the
 * surviving records under the leaving player's id and brings back those of the arriving player,
 * and only then are the reply's values laid over them. `playerId` and `hasPlayer` say whose
 * records the caches hold now, while `keptByPlayer` holds those of players who left. The cache
 * objects themselves stay the same throughout; only their contents change.
 */
#include "gamedata/state/player_state.h"

#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/challenge.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/recruit.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"
#include "protocol/messages/tower.h"

namespace zev
{
namespace
{
// A record a cache keeps through its reset leaves with its player; the cached object stays and starts empty.
template <class T> Ref<T> TakeContent(const Ref<T>& cached)
{
    // The content moves into a new record while the cached object stays in place, which also suits
    // the caches' const references. The assignment after it is needed because a move leaves plain
    // numbers behind: without it the next player would start with the old counts.
    Ref<T> out = MakeRef<T>(std::move(*cached));
    *cached = T();
    return out;
}

// Overwrites the whole cached record instead of merging, so it belongs before the reply's values
// are applied. A null `kept` means nothing was stored, and the cached record stays as it is.
template <class T> void RestoreContent(const Ref<T>& cached, Ref<T>& kept)
{
    if (kept)
        *cached = std::move(*kept);
}

template <class T> List<T> TakeContent(List<T>& cached)
{
    // Swapping contents keeps the cached list object, so other holders of it see it emptied. A
    // null list is replaced by an empty one, which lets RestoreContent dereference it later.
    List<T> out = List<T>::New();
    if (!cached.IsNull())
        std::swap(*out, *cached);
    else
        cached = List<T>::New();
    return out;
}

// Needs a `cached` list that is not null; in SwitchPlayer the earlier TakeContent ensures that.
template <class T> void RestoreContent(List<T>& cached, List<T>& kept)
{
    if (!kept.IsNull())
        std::swap(*cached, *kept);
}

// The gift, purchase and card records of the shop and the events.
void LoadGifts(ZevPayCache& pay, const ZevMainPBRespExt& r)
{
    pay.ZevUpdateGifts(r.gifts);
    pay.ZevGetgoodIdMap(r.goodIdMap);
    pay.ZevUpdatePayGiftResp(r.payGiftResp);
    pay.ZevUpdateLookForGiftResp(r.lookForGiftResp);
    pay.ZevUpdateHuntSoulGiftResp(r.huntSoulGiftResp);
    pay.ZevUpdatePayDayGiftResp(r.payDayGiftResp);
    pay.ZevUpdateDailyPayGiftResp(r.dailyPayGiftResp);
    pay.ZevUpdateSpendGoldGiftResp(r.spendGoldGiftResp);
    pay.ZevUpdateOnlineGiftResp(r.onlineGiftResp);
    pay.ZevUpdateBuyPower(r.buyPower);
    pay.ZevUpdateBuySilver(r.buySilver);
    pay.ZevUpdateFirstPayGift(r.firstPayGift);
    pay.ZevUpdateMonthCard(r.monthCard);
    pay.ZevUpdateCallOutGift(r.callOutGiftResp);
    pay.UpdateCreateRoleGift(r.createRoleGiftResp);
    pay.UpdateLifeTimeCard(r.lifeTimeCardResp);
    pay.ZevUpdateVIPGiftResp(r.vipGiftResp);
    pay.ZevUpdateVIPLevelGiftResp(r.vipLevelGiftResp);
    pay.ZevUpdateGrowthFunds(r.growthFundResps);
}

// The reward centre's and the hunts' records, and the payment switches.
void LoadEventGifts(ZevPayCache& pay, const ZevMainPBRespExt& r)
{
    pay.ZevUpdateLevelGiftResp(r.levelGiftResp);
    pay.ZevUpdateLoginGiftResp(r.loginGiftResp);
    pay.ZevUpdateCaiShenResp(r.caiShenResp);
    pay.ZevUpdateFightRewardResp(r.fightRewardResp);
    pay.ZevUpdateDayPayLittleResp(r.dayPayLittleResp);
    pay.ZevUpdateHuntSoulResp(r.huntSoulInitResp);
    pay.ZevUpdateHuntHorseResp(r.huntHorseInitResp);
    pay.ZevUpdateLeiJiLoginGiftResp(r.leiJiLoginGiftResp);
    pay.SetIsOpenPayment(r.isOpenPayment);
    pay.microsoftPayMoneyLimit = r.microsoftPayMoneyLimit;
}

// The challenge and PVP modes' states.
void LoadModes(PlayerState& state, const ZevMainPBRespExt& r)
{
    // The reset has already emptied the chapters and the generals' states, so those two come from
    // this reply alone, while the run's info may still hold kept values.
    state.alwaysAttackCache->ZevUpdateAlwaysAttackInfo(r.alwaysAttackInfo);
    state.alwaysAttackCache->ZevAddDaGuans(r.alwaysAttackDaGuans);
    state.alwaysAttackCache->ZevUpdateAlwaysAttackWuJiangs(r.alwaysAttackWuJiangs);
    state.signCache->ZevUpdateSignInitResp(r.signInitResp);
    state.hengsaoCache->ZevUpdateAll(r.hengSaoInitPb);
    state.qunxiongCache->ZevUpdateAll(r.qunxiong);
    state.moWangCache->ZevUpdateMoWangResp(r.mowang);
    // Replaces the records of the previous reply; it does not add to them.
    state.moWangCache->AddRewardRecords(r.mowangRewards);
    state.xianRenCache->ZevUpdateXianRenResp(r.xianren);
    state.fightSoulCache->ZevUpdateFightSouls(r.fightSouls);
    state.huBaoCache->ZevUpdateInitHuBaoResp(r.initHuBaoResp);
    // The tower's two parts sit inside one record that is opened here, so its absence must be
    // checked first. The other modes hand their references on to the cache.
    if (r.tongTianInitResp)
    {
        state.tongTianCache->ZevUpdateTongTianInfo(r.tongTianInitResp->info);
        // The reset has emptied the floor list, so the floors are taken as they come, and two
        // records of one id would both stay.
        state.tongTianCache->ZevUpdateFloorItems(r.tongTianInitResp->floorItems);
    }
    state.wangZheCache->ZevUpdateInfo(r.wangZheInfo);
    state.exploreCache->ZevUpdateInitExploreResp(r.initExploreResp);
}
} // namespace

// Every cache exists from here on, so the methods below use them without null checks.
PlayerState::PlayerState()
    : pveCache(MakeRef<ZevPVECache>()), conquerCache(MakeRef<ZevConquerCache>()), wuJCache(MakeRef<ZevWuJiangCache>()),
      payCache(MakeRef<ZevPayCache>()), mailCache(MakeRef<ZevMailCache>()), signCache(MakeRef<ZevSignCache>()),
      pvpCache(MakeRef<ZevPVPCache>()), alwaysAttackCache(MakeRef<ZevAlwaysAttackCache>()),
      taskCache(MakeRef<ZevTaskCache>()), hengsaoCache(MakeRef<ZevHengSaoCache>()),
      qunxiongCache(MakeRef<ZevQunXiongCache>()), fightSoulCache(MakeRef<ZevFightSoulCache>()),
      moWangCache(MakeRef<ZevMoWangCache>()), xianRenCache(MakeRef<ZevXianRenCache>()),
      huBaoCache(MakeRef<ZevHuBaoCache>()), tongTianCache(MakeRef<ZevTongTianCache>()),
      wangZheCache(MakeRef<ZevWangZheCache>()), exploreCache(MakeRef<ZevExploreCache>()),
      rouletteCache(MakeRef<ZevRouletteCache>()), limitWuJiangCache(MakeRef<ZevLimitWuJiangCache>()),
      bigMillionaireCache(MakeRef<ZevBigMillionaireCache>()), playerInfo(MakeRef<ZevPlayerInfo>()),
      sysInfo(MakeRef<ZevSysInfo>())
{
}

int32_t PlayerState::CurrentLevelId() const
{
    // Chapters and stages count from 1, with ten ids to a chapter: chapter 1 stage 1 gives 10 + 1
    // - 11 = 0, and chapter 2 stage 3 gives 20 + 3 - 11 = 12. The product is formed in 64 bits
    // because overflow of a signed 32-bit value is undefined.
    const int64_t id = static_cast<int64_t>(pveCache->currentDaGuanIndex) * 10 + pveCache->currentXiaoGuanIndex - 11;
    return static_cast<int32_t>(id); // wraps as the game's 32-bit arithmetic does
}

// Ends the session but not everything the player has: the task, roulette, limited-general, dice,
// explore, wangZhe and conquest caches are left alone, as are `playerInfo`, `sysInfo` and the
// three pass reward ids. SwitchPlayer is what separates such records between players, so a reset
// for the same player keeps them.
void PlayerState::ZevClear()
{
    isInited = false;
    pveCache->ZevClear();
    wuJCache->ZevClear();
    payCache->ZevClear();
    mailCache->Clear();
    signCache->ZevClear();
    pvpCache->Clear();
    alwaysAttackCache->ZevClear();
    fightSoulCache->Zevclear();
    hengsaoCache->ZevClear();
    qunxiongCache->Clear();
    moWangCache->ZevClear();
    xianRenCache->ZevClear();
    huBaoCache->ZevClear();
    tongTianCache->Zevclear();
}

// Expects ZevClear to have run, so that what it takes out is just what outlasts a reset. Taking
// also empties the caches, which is why it happens even when there is no one to file the records
// for.
void PlayerState::SwitchPlayer(const Text& id)
{
    // A reply without the player's id cannot be told from another player's: it starts from nothing kept.
    const bool known = !id.IsNullOrEmpty();
    // The same player loading again keeps everything in place. With A, then a reply without an id,
    // then A again, this does not apply: A's records are filed at the second load and restored at
    // the third.
    if (known && hasPlayer && id == playerId)
        return;
    Kept leaving;
    leaving.wuJiang = wuJCache->TakeKept();
    leaving.pay = payCache->TakeKept();
    // Here the reference itself is exchanged, not the content, so a holder of the old object keeps
    // the leaving player's record.
    leaving.explore = std::exchange(exploreCache->resp, MakeRef<ZevInitExploreResp>());
    leaving.alwaysAttackInfo = TakeContent(alwaysAttackCache->alwaysAttackInfo);
    leaving.moWang = TakeContent(moWangCache->resp);
    leaving.xianRen = TakeContent(xianRenCache->resp);
    leaving.tongTian = TakeContent(tongTianCache->info);
    leaving.pvp = TakeContent(pvpCache->pvpInfo);
    leaving.wangZhe = TakeContent(wangZheCache->wangZheInfo);
    leaving.tasks = TakeContent(taskCache->taskContents);
    leaving.huBao = TakeContent(huBaoCache->resp);
    leaving.roulette = TakeContent(rouletteCache->resp);
    leaving.limitWuJiang = TakeContent(limitWuJiangCache->resp);
    leaving.dice = TakeContent(bigMillionaireCache->resp);
    leaving.rouletteRewards = TakeContent(rouletteCache->rewards);
    leaving.limitWuJiangRewards = TakeContent(limitWuJiangCache->rewards);
    leaving.diceRewards = TakeContent(bigMillionaireCache->rewards);
    // The chapters stay through the reset of one player only.
    TakeContent(hengsaoCache->initPb);
    TakeContent(qunxiongCache->initPb);
    // Zeroed because a reply may bring fewer than three ids, and the missing ones would otherwise
    // keep the leaving player's values.
    leaving.nextPassRewardLevelId = std::exchange(ZevNextPassRewardLevelId, 0);
    leaving.nextHardPassRewardLevelId = std::exchange(ZevNextHardPassRewardLevelId, 0);
    leaving.nextHellPassRewardLevelId = std::exchange(ZevNextHellPassRewardLevelId, 0);
    // Without a known player the records have no owner to return to, and they are dropped with
    // `leaving`.
    if (hasPlayer)
        keptByPlayer[playerId] = std::move(leaving);

    // For an unknown id the iterator is set to the end, so no lookup is made and the caches stay
    // empty. A player seen for the first time ends up the same way.
    if (const auto it = known ? keptByPlayer.find(id) : keptByPlayer.end(); it != keptByPlayer.end())
    {
        // A reference into the map entry, valid until the erase below; the restores move content
        // out of it.
        Kept& back = it->second;
        wuJCache->RestoreKept(std::move(back.wuJiang));
        payCache->RestoreKept(back.pay);
        // An entry without an explore record leaves the new empty one in place, so `resp` does not
        // become null.
        if (back.explore)
            exploreCache->resp = back.explore;
        RestoreContent(alwaysAttackCache->alwaysAttackInfo, back.alwaysAttackInfo);
        RestoreContent(moWangCache->resp, back.moWang);
        RestoreContent(xianRenCache->resp, back.xianRen);
        RestoreContent(tongTianCache->info, back.tongTian);
        RestoreContent(pvpCache->pvpInfo, back.pvp);
        RestoreContent(wangZheCache->wangZheInfo, back.wangZhe);
        RestoreContent(taskCache->taskContents, back.tasks);
        RestoreContent(huBaoCache->resp, back.huBao);
        RestoreContent(rouletteCache->resp, back.roulette);
        RestoreContent(limitWuJiangCache->resp, back.limitWuJiang);
        RestoreContent(bigMillionaireCache->resp, back.dice);
        RestoreContent(rouletteCache->rewards, back.rouletteRewards);
        RestoreContent(limitWuJiangCache->rewards, back.limitWuJiangRewards);
        RestoreContent(bigMillionaireCache->rewards, back.diceRewards);
        ZevNextPassRewardLevelId = back.nextPassRewardLevelId;
        ZevNextHardPassRewardLevelId = back.nextHardPassRewardLevelId;
        ZevNextHellPassRewardLevelId = back.nextHellPassRewardLevelId;
        // The entry has been emptied by the restores. It is written anew when this player leaves.
        keptByPlayer.erase(it);
    }
    playerId = id;
    // After a reply without an id this is false, so the next switch drops what was gathered
    // meanwhile instead of filing it under an empty id.
    hasPlayer = known;
}

// A null reply changes nothing, not even `isInited`. Otherwise each part of the reply is applied
// if present, so a reply without its main part still loads the rest.
void PlayerState::LoadMainData(const Ref<ZevMainPBRespExt>& reply)
{
    if (!reply)
        return;
    const ZevMainPBRespExt& r = *reply;
    const Ref<ZevMainPBResponse>& main = r.resp;
    // Must come before the switch: otherwise records that a reset should end could be filed with
    // the leaving player. Both must come before the updates below, or they would wipe the new
    // values.
    ZevClear();
    // Without a main part or player info the empty id is passed, which SwitchPlayer treats as an
    // unknown player.
    SwitchPlayer(main && main->playerInfo ? main->playerInfo->playerId : Text());

    // Player and generals.
    if (main && main->playerInfo)
        playerInfo->CopyFrom(main->playerInfo);
    ZevWuJiangCache& wuJ = *wuJCache;
    if (main && main->formation)
    {
        wuJ.ZevUpdateFormation(main->formation);
        // Assigned separately, so the boss id is the reply's whatever the formation update takes
        // over.
        wuJ.formation->bossID = main->formation->bossID;
    }
    wuJ.ZevUpdateWuJiangs(r.wuJiangs);
    wuJ.ZevUpdatePackageItems(r.packageItems);
    wuJ.ZevUpdateWuJiangDetails(r.wuJiangDetails);
    wuJ.ZevUpdateLieZhuanItems(r.lieZhuans);
    wuJ.ZevupdateLegionTechInfos(r.legionInfos);

    // Campaign: the chapter index is the reply's list itself.
    ZevPVECache& pve = *pveCache;
    if (!r.pveDaGuanIndex.IsNull())
        pve.daGuans = r.pveDaGuanIndex;
    pve.UpdateDaGuanDetails(r.pveDaGuanDetails);
    pve.UpdatePveChapterRewards(r.pvePassRewardResps);
    // These two feed CurrentLevelId: a reply with 2 and 3 makes it answer 12. They are taken
    // unconditionally, so a reply without them resets both to its defaults.
    pve.currentDaGuanIndex = r.currentDaGuanID;
    pve.currentXiaoGuanIndex = r.currentXiaoGuanID;

    wuJ.ZevUpdateStoreRefreshItems(r.storeRefreshItems);
    wuJ.ZevUpdateYaoShuis(r.yaoShuis);
    wuJ.ZevUpdateWuJiangKillItems(r.wuJiangKillItems);

    ZevPayCache& pay = *payCache;
    LoadGifts(pay, r);
    pvpCache->ZevUpdatePvpInfo(r.pvpInfo);
    pvpCache->ZevAddRewardRecords(r.rewards);

    LoadEventGifts(pay, r);

    // The reset has emptied the box, so the merge leaves the reply's mails only, with repeated
    // ones folded together.
    if (r.mails)
        mailCache->ZevUpdateMails(r.mails->mails);
    // The reply's object itself becomes the cached one, so holders of the old `sysInfo` do not see
    // the new values, unlike with `playerInfo`, which is copied into.
    if (r.sysInfo)
        sysInfo = r.sysInfo;

    LoadModes(*this, r);

    // Only the ids present are taken; the others keep their values.
    const List<int32_t>& next = r.nextPassRewardLevelId;
    // With two ids, say 5 and 8, the first two members become 5 and 8 and the third stays: 0 for a
    // player seen for the first time, otherwise the value kept for this player.
    if (next.Count() > 0)
        ZevNextPassRewardLevelId = next[0];
    if (next.Count() > 1)
        ZevNextHardPassRewardLevelId = next[1];
    if (next.Count() > 2)
        ZevNextHellPassRewardLevelId = next[2];

    // Set last: ZevClear lowered it, so it stays false while the caches are half filled.
    isInited = true;
}
} // namespace zev
