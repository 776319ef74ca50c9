/*
 * Fills a main data reply with small fixed records, one area of the game after another, and
 * supplies a three-general starting team. The generals must be in the reply before
 * AddMainDataSample runs, because their details, and the destiny that binds the first two, are
 * derived from the entries found there. The rest is constant data that depends on neither the
 * player nor the clock. Many records are appended to lists in the reply, so a second run on the
 * same reply would add them again.
 */
#include "devserver/city/main_data_sample.h"

#include "devserver/generals/destinies.h"
#include "devserver/generals/generals_handlers.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/main_data.h"
#include "protocol/messages/sys_info.h"

#include <utility>

namespace zev::devserver
{
namespace
{
template <class T> Ref<T> Make()
{
    return MakeRef<T>();
}

template <class T> List<Ref<T>> One(Ref<T> item)
{
    auto list = List<Ref<T>>::New();
    list.Add(std::move(item));
    return list;
}

/// A timed gift event, open from the fixed start time; the events share these members.
template <class T> Ref<T> GiftEvent(int32_t activityId)
{
    auto event = Make<T>();
    event->activityID = activityId;
    event->startTime = 1700000000;
    // This is 604800 seconds after the start, which is seven days. Both ends are fixed, so whether
    // the event counts as open depends on the clock it is compared with.
    event->endTime = 1700604800;
    return event;
}

// Adds the records about generals and items. It works from ext.wuJiangs, whose entries must not be
// null, as each is read without a check; an empty list gives no details and no destiny, while the
// fixed records are still added.
void AddGeneralsSample(ZevMainPBRespExt& ext)
{
    auto item = Make<ZevPackageItemInfo>();
    item->itemId = Text("item_jinchuangyao");
    item->count = 3;
    ext.packageItems.Add(item);
    // Details only of the generals the reply carries: a detail of any other would add it to the player's generals.
    for (const auto& general : ext.wuJiangs)
    {
        auto detail = Make<ZevWuJiang>();
        detail->name = general->name;
        // The client copies the details over the general's list entry: they repeat its level, star, fight and
        // equipment levels.
        detail->detail = Make<ZevWuJiangAttrDetail>();
        detail->detail->level = general->level;
        detail->detail->star = general->star;
        detail->detail->fight = general->fight;
        // Writes the two levels into one equipment piece. Neither the piece nor its detail is made
        // here, unlike the attribute detail above, so a fresh ZevWuJiang has to come with all
        // three pieces and their details in place.
        const auto piece = [](Ref<ZevEquipment>& equipment, int32_t level, int32_t breakLevel)
        {
            equipment->detail->level = level;
            equipment->detail->breakLevel = breakLevel;
        };
        piece(detail->weapon, general->weaponLevel, general->weaponBreakLevel);
        piece(detail->cloth, general->armLevel, general->armBreakLevel);
        piece(detail->accessory, general->accLevel, general->accBreakLevel);
        detail->currentExp = 40;
        ext.wuJiangDetails.Add(detail);
    }
    if (ext.sysInfo)
    {
        ext.sysInfo->maxWuJiangLevel = GeneralRules::MaxLevel; // the levelling handlers' top
        ext.sysInfo->maxWuJiangStar = GeneralRules::MaxStar;
        ext.sysInfo->zlzyWuJiangMaxTitle = 4; // the conquest title handlers' top
        ext.sysInfo->zlzyCityMaxLevel = ConquestStateMaxLevel;
    }
    // The destiny takes two names, so with one general or none neither the item nor
    // destinyMaxLevel is set. With the team of SampleStarterGenerals in its own order it binds
    // wujiang_guanyu and wujiang_zhangfei, and wujiang_zhaoyun stays out.
    if (ext.wuJiangs.Count() >= 2 && ext.sysInfo)
    {
        // At level 1 here; the stored level replaces it (AddGrowthMainData).
        ext.sysInfo->destinyItems.Add(MakeDestiny({ext.wuJiangs[0]->name.str(), ext.wuJiangs[1]->name.str()}, 1));
        ext.sysInfo->destinyMaxLevel = DestinyRules::MaxLevel;
    }
    auto lieZhuan = Make<ZevLieZhuanItem>();
    lieZhuan->wuJiang = Text("wujiang_zhaoyun");
    ext.lieZhuans.Add(lieZhuan);
    auto tech = Make<LegionTechInfo>();
    tech->type = Text("attack");
    tech->level = 2;
    ext.legionInfos.Add(tech);
    auto yaoShui = Make<ZevYaoShuiItem>();
    yaoShui->id = 1;
    yaoShui->exp = 100;
    yaoShui->name = Text("item_xiaohao_jingyan_1");
    ext.yaoShuis.Add(yaoShui);
    // The potions held come with the stock, which the level-up consumes.
    auto kill = Make<ZevYaoShuiItem>();
    kill->id = 2;
    kill->exp = 500;
    ext.wuJiangKillItems.Add(kill);
}

// Adds one set of campaign records whose ids agree: the index entry, the detail and
// currentDaGuanID all carry 1, so the current id has its entry in both lists. Changing one id
// means changing the others.
void AddCampaignSample(ZevMainPBRespExt& ext)
{
    auto index = Make<ZevDaGuanIndex>();
    index->id = 1;
    ext.pveDaGuanIndex.Add(index);
    auto detail = Make<ZevDaGuanDetail>();
    detail->info = Make<ZevDaGuanInfo>();
    detail->info->id = 1;
    ext.pveDaGuanDetails.Add(detail);
    auto chapterReward = Make<ZevPveChapterRewardResp>();
    chapterReward->desc1 = Text("chapter 1");
    ext.pvePassRewardResps.Add(chapterReward);
    ext.currentDaGuanID = 1;
    ext.currentXiaoGuanID = 1;
    // Assigns a new list before adding, so the reply ends with exactly 101, 201 and 301 whatever
    // the member held before.
    ext.nextPassRewardLevelId = List<int32_t>::New();
    ext.nextPassRewardLevelId.Add(101);
    ext.nextPassRewardLevelId.Add(201);
    ext.nextPassRewardLevelId.Add(301);
    auto explore = Make<ZevInitExploreResp>();
    explore->weeklyWuJiang = Text("wujiang_zhaoyun");
    explore->exploreVisitMoney = 20;
    ext.initExploreResp = explore;
}

void AddPaySample(ZevMainPBRespExt& ext)
{
    auto gift = Make<ZevGiftItem>();
    gift->id = 1;
    gift->itemId = Text("gold_60");
    ext.gifts.Add(gift);
    // A JSON object kept as text. Its key repeats the itemId of the gift above, so the two have to
    // be renamed together.
    ext.goodIdMap = Text(R"({"gold_60":"goods_1"})");
    // The ids run from 11 to 17, one for each event, and so stay apart from the ids 1 to 3 that
    // the donate event handlers send.
    ext.payGiftResp = GiftEvent<ZevPayGiftResp>(11);
    ext.lookForGiftResp = GiftEvent<ZevLookForGiftResp>(12);
    ext.huntSoulGiftResp = GiftEvent<ZevHuntSoulGiftResp>(13);
    ext.payDayGiftResp = GiftEvent<ZevPayDayGiftResp>(14);
    ext.dailyPayGiftResp = GiftEvent<ZevDailyPayGiftResp>(15);
    ext.spendGoldGiftResp = GiftEvent<ZevSpendGoldGiftResp>(16);
    ext.caiShenResp = GiftEvent<ZevCaiShenResp>(17);
    ext.onlineGiftResp = Make<ZevOnlineGiftResp>();
    // This is 1800 seconds, or half an hour, after the start time GiftEvent uses.
    ext.onlineGiftResp->nextTime = 1700001800;
    ext.buyPower = Make<BuyResp>();
    ext.buyPower->price = 50;
    ext.buyPower->totalCount = 5;
    ext.buySilver = Make<ZevBuySilver>();
    ext.buySilver->price = 10;
    ext.buySilver->totalCount = 10;
    ext.showGiftCode = true; // "RewardGiftCode" redeems the stored gift codes
    ext.firstPayGift = Make<ZevFirstPayGiftResp>();
    // AddSampleStateMainData changes this to 2 once the gift's claim is stored, and does so only
    // if firstPayGift exists, so this record has to be made first.
    ext.firstPayGift->ReceivedStatus = 1;
    // What the window shows it gives: a general's souls, whose skills its skill button shows.
    auto souls = Make<ZevRewardItem>();
    souls->itemName = Text("soul_wujiang_zhaoyun");
    souls->count = 10;
    ext.firstPayGift->rewardItemList.Add(souls);
    ext.monthCard = Make<ZevMonthCardResp>();
    ext.monthCard->id = Text("month_card");
    ext.monthCard->remainDays = 30;
    ext.callOutGiftResp = Make<ZevCallOutGiftResp>();
    ext.callOutGiftResp->giftId = 7;
    ext.createRoleGiftResp = Make<CreateRoleRewardResp>();
    ext.createRoleGiftResp->nextTime = 1700000600;
    ext.lifeTimeCardResp = Make<LifeTimeCardResp>();
    ext.lifeTimeCardResp->lifeTimeCardGiftStatus = 1;
    ext.vipGiftResp = Make<ZevVIPGiftResp>();
    ext.vipGiftResp->received = true;
    ext.vipLevelGiftResp = Make<ZevVIPLevelGiftResp>();
    auto vipLevel = Make<ZevVIPLevelGiftItem>();
    vipLevel->vipLevel = 1;
    vipLevel->nowPrice = 100;
    ext.vipLevelGiftResp->items = One(vipLevel);
    auto fund = Make<ZevGrowthFundResp>();
    fund->id = Text("fund_1");
    ext.growthFundResps.Add(fund);
    ext.levelGiftResp = Make<ZevLevelGiftResp>();
    auto levelGift = Make<ZevLevelGiftItem>();
    levelGift->level = 10;
    ext.levelGiftResp->items = One(levelGift);
    ext.loginGiftResp = Make<ZevLoginGiftResp>();
    auto loginGift = Make<ZevLoginGiftItem>();
    loginGift->day = 1;
    ext.loginGiftResp->items = One(loginGift);
    ext.fightRewardResp = Make<ZevFightRewardResp>();
    auto fightReward = Make<ZevFightRewardItem>();
    fightReward->needFight = 1000;
    ext.fightRewardResp->items = One(fightReward);
    ext.dayPayLittleResp = Make<ZevDayPayLittleResp>();
    auto little = Make<ZevDayPayLittleItem>();
    little->id = 1;
    little->accMoney = 6;
    ext.dayPayLittleResp->items = One(little);
    ext.dayPayLittleResp->isShow = true;
    ext.huntSoulInitResp = Make<ZevHuntSoulInitResp>();
    ext.huntSoulInitResp->money = 20;
    // tenMoney is a tenth below ten times money: 180 against 200 here, and 270 against 300 in the
    // horse record.
    ext.huntSoulInitResp->tenMoney = 180;
    ext.huntHorseInitResp = Make<ZevHuntHorseInitResp>();
    ext.huntHorseInitResp->money = 30;
    ext.huntHorseInitResp->tenMoney = 270;
    ext.leiJiLoginGiftResp = Make<ZevLeiJiLoginGiftResp>();
    auto tab = Make<ZevLeiJiLoginTab>();
    tab->tabType = 1;
    tab->title = Text("seven days");
    ext.leiJiLoginGiftResp->tabs = One(tab);
    ext.microsoftPayMoneyLimit = 500;
}

void AddArenaSample(ZevMainPBRespExt& ext)
{
    ext.pvpInfo = Make<ZevPVPInfo>();
    ext.pvpInfo->rank = 1000;
    ext.pvpInfo->totalCount = 5;
    auto reward = Make<ZevRewardRecord>();
    // The range runs from 1 to 10, so the rank of 1000 given to pvpInfo lies outside it.
    reward->minRank = 1;
    reward->maxRank = 10;
    reward->silver = 5000;
    ext.rewards.Add(reward);
    ext.wangZheInfo = Make<ZevWangZhePB>();
    ext.wangZheInfo->info = Make<ZevWangZheInfo>();
    ext.wangZheInfo->info->rank = 200;
    ext.wangZheInfo->info->totalCount = 3;
    auto soul = Make<FightSoulItem>();
    soul->id = 1;
    soul->type = 2;
    soul->level = 1;
    ext.fightSouls.Add(soul);
}

// Adds the challenge modes' records. Nested records are created outermost first, since each is
// reached through the one before; the info records of changbanpo and qunxiong keep their default
// values.
void AddChallengeSample(ZevMainPBRespExt& ext)
{
    ext.alwaysAttackInfo = Make<ZevAlwaysAttackInfo>();
    ext.alwaysAttackInfo->currentDaGuan = 1;
    ext.alwaysAttackInfo->totalCount = 3;
    auto attackDaGuan = Make<ZevAlwaysAttackDaGuanItem>();
    attackDaGuan->id = 1;
    attackDaGuan->silver = 800;
    ext.alwaysAttackDaGuans.Add(attackDaGuan);
    auto attackWuJiang = Make<ZevAlwaysAttackWuJiang>();
    attackWuJiang->name = Text("wujiang_zhaoyun");
    attackWuJiang->bloodLoss = 10;
    ext.alwaysAttackWuJiangs.Add(attackWuJiang);
    ext.hengSaoInitPb = Make<ZevHengSaoInitPB>();
    ext.hengSaoInitPb->changbanpo = Make<ZevHengSaoDaGuanAll>();
    ext.hengSaoInitPb->changbanpo->info = Make<ZevHengSaoDaGuanInfo>();
    ext.qunxiong = Make<ZevQunXiongInitPB>();
    auto qunxiong = Make<ZevQunXiongDaGuanAll>();
    qunxiong->info = Make<ZevQunXiongDaGuanInfo>();
    ext.qunxiong->daGuans = One(qunxiong);
    ext.mowang = Make<ZevMoWangResp>();
    ext.mowang->startTime = 1700000000;
    ext.mowang->isunlocked = true;
    ext.mowang->timesup = true; // open all week, as the mode's own record says
    auto mowangReward = Make<ZevRewardRecord>();
    mowangReward->minRank = 1;
    mowangReward->maxRank = 3;
    mowangReward->gold = 100;
    ext.mowangRewards.Add(mowangReward);
    ext.xianren = Make<XianRenResp>();
    ext.xianren->startTime = 1700000000;
    ext.xianren->isunlocked = true;
    ext.tongTianInitResp = Make<ZevTongTianInitResp>();
    ext.tongTianInitResp->info = Make<ZevTongTianInfo>();
    ext.tongTianInitResp->info->currentFloor = 1;
    ext.tongTianInitResp->info->totalCount = 3;
    auto floor = Make<ZevTongTianFloorItem>();
    floor->floorId = 1;
    floor->guarderName = Text("wj_huaxiong");
    ext.tongTianInitResp->floorItems = One(floor);
}

// Here each holder is made and assigned, so a repeated call replaces these records instead of
// adding to them.
void AddEventSample(ZevMainPBRespExt& ext)
{
    ext.mails = Make<ZevPlayerMailInfo>();
    auto mail = Make<ZevPlayerMailDetail>();
    mail->id = 1;
    mail->mailType = 1;
    ext.mails->mails = One(mail);
    ext.signInitResp = Make<SignInitResp>();
    ext.signInitResp->month = 1;
    ext.signInitResp->monthSignTotal = 0;
    ext.initHuBaoResp = Make<ZevInitHuBaoResp>();
    ext.initHuBaoResp->resp = Make<ZevHuBaoResp>();
    ext.initHuBaoResp->resp->maxRobPower = 5;
    ext.initHuBaoResp->resp->unlockLevel = 20;
    auto escort = Make<ZevHuSongItem>();
    escort->type = 1;
    escort->hour = 2;
    ext.initHuBaoResp->items = One(escort);
}
} // namespace

std::vector<GeneralRecord> SampleStarterGenerals()
{
    // The values fill GeneralRecord by position, so a change in the order of its members would
    // shift these numbers without an error wherever the types still fit. The order of the three
    // counts too, as the first two become the destiny pair when the reply lists them so.
    return {
        {"wujiang_guanyu", 12, 3, 2, 10, 4200},
        {"wujiang_zhangfei", 10, 2, 1, 8, 3600},
        {"wujiang_zhaoyun", 8, 2, 1, 6, 3100},
    };
}

// The six steps write to separate members, so their order among themselves is free. What matters
// is that the generals and sysInfo are in ext before the call, because AddGeneralsSample reads the
// first and skips the rule fields without the second.
void AddMainDataSample(ZevMainPBRespExt& ext)
{
    AddGeneralsSample(ext);
    AddCampaignSample(ext);
    AddPaySample(ext);
    AddArenaSample(ext);
    AddChallengeSample(ext);
    AddEventSample(ext);
}
} // namespace zev::devserver
