#include "protocol/messages/campaign.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/copy_every.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevXiaoGuan::Info()
{
    using M = ZevXiaoGuan;
    static const MessageInfo info = Describe<M>("ZevXiaoGuan", {
        {1, &M::daguanID},
        {2, &M::id},
        {3, &M::locked},
        {4, &M::pass},
        {5, &M::leaveCount},
        {6, &M::totalCount},
        {7, &M::power},
        {8, &M::silver},
        {9, &M::exp},
        {10, &M::level},
        {11, &M::gold},
        {12, &M::buyCount},
        {13, &M::dropItems},
        {14, &M::star},
        {15, &M::fight},
        {16, &M::canSweep},
    });
    return info;
}

const MessageInfo& ZevPassReward::Info()
{
    using M = ZevPassReward;
    static const MessageInfo info = Describe<M>("ZevPassReward", {
        {1, &M::levelId},
        {2, &M::isSpecial},
        {3, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevInitPVEResp::Info()
{
    using M = ZevInitPVEResp;
    static const MessageInfo info = Describe<M>("ZevInitPVEResp", {
        {1, &M::daguans},
        {2, &M::currentDaGuan},
        {3, &M::currentDaGuanIndex},
        {4, &M::currentXiaoGuanIndex},
    });
    return info;
}

const MessageInfo& ZevDaGuanIndex::Info()
{
    using M = ZevDaGuanIndex;
    static const MessageInfo info = Describe<M>("ZevDaGuanIndex", {
        {1, &M::id},
        {2, &M::locked},
        {3, &M::pass},
        {4, &M::boxStatus},
        {5, &M::boxStatusList},
        {6, &M::difficulty},
        {7, &M::unLockLevel},
    });
    return info;
}

const MessageInfo& ZevDaGuanDetailReq::Info()
{
    using M = ZevDaGuanDetailReq;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetailReq", {
        {1, &M::daguanID},
    });
    return info;
}

const MessageInfo& ZevDaGuanDetail::Info()
{
    using M = ZevDaGuanDetail;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetail", {
        {1, &M::info},
        {2, &M::xiaoGuans},
    });
    return info;
}

const MessageInfo& ZevDaGuanInfo::Info()
{
    using M = ZevDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevDaGuanInfo", {
        {1, &M::id},
        {2, &M::locked},
        {3, &M::pass},
        {4, &M::star},
        {5, &M::boxStatus},
        {6, &M::boxStatusList},
        {7, &M::difficulty},
        {8, &M::unLockLevel},
    });
    return info;
}

const MessageInfo& ZevDaGuanReward::Info()
{
    using M = ZevDaGuanReward;
    static const MessageInfo info = Describe<M>("ZevDaGuanReward", {
        {1, &M::id},
        {2, &M::rewardItems, field::Absent},
        {3, &M::star},
    });
    return info;
}

const MessageInfo& LevelUpGuanQiaInfo::Info()
{
    using M = LevelUpGuanQiaInfo;
    static const MessageInfo info = Describe<M>("LevelUpGuanQiaInfo", {
        {1, &M::pveDaGuanDetails},
        {2, &M::currentDaGuanID},
        {3, &M::currentXiaoGuanID},
    });
    return info;
}

const MessageInfo& ZevPVEBattleEndReq::Info()
{
    using M = ZevPVEBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevPVEBattleEndReq", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::isWin},
        {4, &M::activePlayerCount},
        {5, &M::killItems},
        {6, &M::duration},
    });
    return info;
}

const MessageInfo& ZevPVEBattleResp::Info()
{
    using M = ZevPVEBattleResp;
    static const MessageInfo info = Describe<M>("ZevPVEBattleResp", {
        {1, &M::battleEndResp},
        {2, &M::currentDaGuan},
        {3, &M::currentXiaoGuan},
        {4, &M::nextXiaoGuan},
        {5, &M::currentDaGuanIndex},
        {6, &M::currentXiaoGuanIndex},
        {7, &M::newDaGuan},
        {8, &M::newHardDaGuan},
        {9, &M::newHellDaGuan},
        {10, &M::pvePassRewardResps, field::Absent},
    });
    return info;
}

const MessageInfo& ZevPVESaoDangReq::Info()
{
    using M = ZevPVESaoDangReq;
    static const MessageInfo info = Describe<M>("ZevPVESaoDangReq", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& ZevBuyPVECountReq::Info()
{
    using M = ZevBuyPVECountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountReq", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
    });
    return info;
}

const MessageInfo& ZevBuyPVECountResp::Info()
{
    using M = ZevBuyPVECountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountResp", {
        {1, &M::daguanID},
        {2, &M::xiaoguanID},
        {3, &M::success},
        {4, &M::xiaoGuan},
        {5, &M::playerInfo},
    });
    return info;
}

const MessageInfo& ZevBuySaodanglingReq::Info()
{
    using M = ZevBuySaodanglingReq;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingReq", {
        {1, &M::count},
    });
    return info;
}

const MessageInfo& ZevBuySaodanglingResp::Info()
{
    using M = ZevBuySaodanglingResp;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::item},
    });
    return info;
}

const MessageInfo& ZevPveChapterRewardReq::Info()
{
    using M = ZevPveChapterRewardReq;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardReq", {
        {1, &M::daguanId},
        {2, &M::chapterRewardMode},
    });
    return info;
}

const MessageInfo& ZevPveChapterRewardResp::Info()
{
    using M = ZevPveChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardResp", {
        {1, &M::desc1},
        {2, &M::desc2},
        {3, &M::desc3},
        {4, &M::bigIcon},
        {5, &M::smallIcon},
        {6, &M::rewardItems},
        {7, &M::status},
        {8, &M::daGuan},
        {9, &M::specialEffect},
        {10, &M::btndesc1},
        {11, &M::btndesc2},
    });
    return info;
}

const MessageInfo& ZevGetPassChapterRewardResp::Info()
{
    using M = ZevGetPassChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassChapterRewardResp", {
        {1, &M::success},
        {2, &M::playerInfo},
        {3, &M::packageItems},
        {4, &M::infos},
        {5, &M::rewardItems},
    });
    return info;
}

const MessageInfo& ZevGetDaguanRewardReq::Info()
{
    using M = ZevGetDaguanRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardReq", {
        {1, &M::daguanID},
        {2, &M::star},
    });
    return info;
}

const MessageInfo& ZevGetDaguanRewardResp::Info()
{
    using M = ZevGetDaguanRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardResp", {
        {1, &M::success},
        {2, &M::daguan},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
    });
    return info;
}

const MessageInfo& ZevGetPassRewardReq::Info()
{
    using M = ZevGetPassRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardReq", {
        {1, &M::levelId},
    });
    return info;
}

const MessageInfo& ZevGetPassRewardResp::Info()
{
    using M = ZevGetPassRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardResp", {
        {1, &M::success},
        {2, &M::nextPassRewardLevelId},
        {3, &M::playerInfo},
        {4, &M::packageItems},
        {5, &M::infos},
    });
    return info;
}

const MessageInfo& ZevLieZhuanReq::Info()
{
    using M = ZevLieZhuanReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanReq", {
        {1, &M::wuJiangName},
    });
    return info;
}

const MessageInfo& ZevLieZhuanXiaoGuan::Info()
{
    using M = ZevLieZhuanXiaoGuan;
    static const MessageInfo info = Describe<M>("ZevLieZhuanXiaoGuan", {
        {1, &M::wuJiang},
        {2, &M::xiaoguanId},
        {3, &M::isPassed},
        {4, &M::leaveCount},
        {5, &M::totalCount},
        {6, &M::unlockLevel},
        {7, &M::power},
        {8, &M::silver},
        {9, &M::exp},
        {10, &M::dropItems},
        {11, &M::buyMoney},
        {12, &M::buyCount},
        {13, &M::star},
        {14, &M::fight},
    });
    return info;
}

const MessageInfo& ZevLieZhuanItem::Info()
{
    using M = ZevLieZhuanItem;
    static const MessageInfo info = Describe<M>("ZevLieZhuanItem", {
        {1, &M::wuJiang},
        {2, &M::xiaoGuans},
    });
    return info;
}

const MessageInfo& ZevLieZhuanInitResp::Info()
{
    using M = ZevLieZhuanInitResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanInitResp", {
        {1, &M::wuJiangs},
        {2, &M::liezhuanDetail},
    });
    return info;
}

const MessageInfo& ZevLieZhuanEndReq::Info()
{
    using M = ZevLieZhuanEndReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanEndReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
        {3, &M::isWin},
        {4, &M::activeCount},
        {5, &M::killItems},
        {6, &M::duration},
    });
    return info;
}

const MessageInfo& ZevLieZhuanBattleResp::Info()
{
    using M = ZevLieZhuanBattleResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanBattleResp", {
        {1, &M::battleEndResp},
        {2, &M::lieZhuan},
    });
    return info;
}

const MessageInfo& ZevLieZhuanSaoDangReq::Info()
{
    using M = ZevLieZhuanSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanSaoDangReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& ZevBuyLieZhuanCountReq::Info()
{
    using M = ZevBuyLieZhuanCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
    });
    return info;
}

const MessageInfo& ZevBuyLieZhuanCountResp::Info()
{
    using M = ZevBuyLieZhuanCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountResp", {
        {1, &M::xiaoguanId},
        {2, &M::success},
        {3, &M::xiaoGuan},
        {4, &M::playerInfo},
    });
    return info;
}

const MessageInfo& BiographyReq::Info()
{
    using M = BiographyReq;
    static const MessageInfo info = Describe<M>("BiographyReq", {
        {1, &M::wuJiangName},
        {2, &M::id},
    });
    return info;
}

const MessageInfo& ActivtySummon::Info()
{
    using M = ActivtySummon;
    static const MessageInfo info = Describe<M>("ActivtySummon", {
        {1, &M::wujiangName},
        {2, &M::guanQiaName},
    });
    return info;
}

const MessageInfo& ActivityXiaoGuan::Info()
{
    using M = ActivityXiaoGuan;
    static const MessageInfo info = Describe<M>("ActivityXiaoGuan", {
        {1, &M::guanqiaId},
        {2, &M::wuJiang},
        {3, &M::difficulty},
        {4, &M::nextGuanQiaId},
        {5, &M::isPassed},
        {6, &M::unlockLevel},
        {7, &M::dropItems},
        {8, &M::xiaoguanLeaveCount},
        {9, &M::xiaoguanCount},
        {10, &M::guanQiaDescription},
    });
    return info;
}

const MessageInfo& ActivityItem::Info()
{
    using M = ActivityItem;
    static const MessageInfo info = Describe<M>("ActivityItem", {
        {1, &M::wuJiang},
        {2, &M::xiaoGuans},
        {3, &M::recommendWujiangs},
    });
    return info;
}

const MessageInfo& ActivityPveInitResp::Info()
{
    using M = ActivityPveInitResp;
    static const MessageInfo info = Describe<M>("ActivityPveInitResp", {
        {1, &M::wuJiangs},
        {2, &M::detail},
        {3, &M::leaveCount},
        {4, &M::totalCount},
        {5, &M::useMaterial},
        {6, &M::leaveTime},
        {7, &M::topContent},
    });
    return info;
}

const MessageInfo& ActivityPveBattleResp::Info()
{
    using M = ActivityPveBattleResp;
    static const MessageInfo info = Describe<M>("ActivityPveBattleResp", {
        {1, &M::battleEndResp},
        {2, &M::ActivityPve},
    });
    return info;
}

const MessageInfo& ActivityPveSaoDangReq::Info()
{
    using M = ActivityPveSaoDangReq;
    static const MessageInfo info = Describe<M>("ActivityPveSaoDangReq", {
        {1, &M::wuJiangName},
        {2, &M::xiaoguanId},
        {3, &M::count},
    });
    return info;
}

const MessageInfo& ZevGlobalPVEInfoReq::Info()
{
    using M = ZevGlobalPVEInfoReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoReq", {
        {1, &M::activityID},
    });
    return info;
}

const MessageInfo& ZevGlobalPVEInfoResp::Info()
{
    using M = ZevGlobalPVEInfoResp;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoResp", {
        {1, &M::levelID},
        {2, &M::activityID},
        {3, &M::levelName},
        {4, &M::rewards},
    });
    return info;
}

const MessageInfo& ZevGlobalPVEEndReq::Info()
{
    using M = ZevGlobalPVEEndReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEEndReq", {
        {1, &M::activityID},
        {2, &M::levelID},
        {3, &M::isWin},
        {4, &M::activeCount},
        {5, &M::killItems},
        {6, &M::duration},
    });
    return info;
}

const MessageInfo& ZevInitExploreResp::Info()
{
    using M = ZevInitExploreResp;
    static const MessageInfo info = Describe<M>("ZevInitExploreResp", {
        {1, &M::resp},
        {2, &M::weeklyWuJiang},
        {3, &M::dailyWuJiangs},
        {4, &M::exploreVisitMoney},
        {5, &M::exploreVisitVIP},
        {6, &M::levelId},
    });
    return info;
}

const MessageInfo& ZevExploreResp::Info()
{
    using M = ZevExploreResp;
    static const MessageInfo info = Describe<M>("ZevExploreResp", {
        {1, &M::status},
        {2, &M::grade},
        {3, &M::leaveTime},
        {4, &M::items},
        {5, &M::nextFreeTime},
    });
    return info;
}

const MessageInfo& ZevExploreItem::Info()
{
    using M = ZevExploreItem;
    static const MessageInfo info = Describe<M>("ZevExploreItem", {
        {1, &M::wuJiang},
        {2, &M::results},
    });
    return info;
}

const MessageInfo& ZevEventResult::Info()
{
    using M = ZevEventResult;
    static const MessageInfo info = Describe<M>("ZevEventResult", {
        {1, &M::eventId},
        {2, &M::index},
        {3, &M::city},
        {4, &M::rewardName},
        {5, &M::rewardCount},
        {6, &M::seconds},
        {7, &M::comboWuJiang},
    });
    return info;
}

const MessageInfo& ZevExploreRewardResp::Info()
{
    using M = ZevExploreRewardResp;
    static const MessageInfo info = Describe<M>("ZevExploreRewardResp", {
        {1, &M::success},
        {2, &M::rewardItems},
        {3, &M::resp},
        {4, &M::playerInfo},
        {5, &M::infos},
        {6, &M::packageItems},
        {7, &M::wuJiangDetails, field::Optional},
    });
    return info;
}

const MessageInfo& ZevExploreVisitResp::Info()
{
    using M = ZevExploreVisitResp;
    static const MessageInfo info = Describe<M>("ZevExploreVisitResp", {
        {1, &M::success},
        {2, &M::rewardItems},
        {3, &M::playerInfo},
        {4, &M::infos},
        {5, &M::packageItems},
        {6, &M::resp},
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdReq::Info()
{
    using M = ZevChangeExploreLevelIdReq;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdReq", {
        {1, &M::levelId},
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdResp::Info()
{
    using M = ZevChangeExploreLevelIdResp;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdResp", {
        {1, &M::levelId},
        {2, &M::weeklyWuJiang},
        {3, &M::dailyWuJiangs},
    });
    return info;
}

const MessageInfo& GuajiPlayerInfo::Info()
{
    using M = GuajiPlayerInfo;
    static const MessageInfo info = Describe<M>("GuajiPlayerInfo", {
        {1, &M::wujiang},
        {2, &M::BossName},
    });
    return info;
}

const MessageInfo& GuajiPlayersInfo::Info()
{
    using M = GuajiPlayersInfo;
    static const MessageInfo info = Describe<M>("GuajiPlayersInfo", {
        {1, &M::rank},
        {2, &M::nickName},
        {3, &M::Guanqia},
        {4, &M::PlayerID},
    });
    return info;
}

const MessageInfo& GuajiwujiangInfo::Info()
{
    using M = GuajiwujiangInfo;
    static const MessageInfo info = Describe<M>("GuajiwujiangInfo", {
        {1, &M::nickName},
        {2, &M::Lv},
        {3, &M::ATK},
        {4, &M::HP},
        {5, &M::level1},
        {6, &M::level10},
    });
    return info;
}

const MessageInfo& PlayerData::Info()
{
    using M = PlayerData;
    static const MessageInfo info = Describe<M>("PlayerData", {
        {1, &M::guanQiaWuJiangList},
        {2, &M::sliver},
        {3, &M::guaQia},
        {4, &M::bossName},
    });
    return info;
}

const MessageInfo& GuajiReq::Info()
{
    using M = GuajiReq;
    static const MessageInfo info = Describe<M>("GuajiReq", {
        {1, &M::wujiangs},
    });
    return info;
}

const MessageInfo& GuajiResp::Info()
{
    using M = GuajiResp;
    static const MessageInfo info = Describe<M>("GuajiResp", {
        {1, &M::ranks},
        {2, &M::playerData},
    });
    return info;
}

const MessageInfo& GuajiBossBattleEndReq::Info()
{
    using M = GuajiBossBattleEndReq;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndReq", {
        {1, &M::hurt},
        {2, &M::isKill},
    });
    return info;
}

const MessageInfo& GuajiBossBattleEndResp::Info()
{
    using M = GuajiBossBattleEndResp;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndResp", {
        {1, &M::hurt},
        {2, &M::silver},
    });
    return info;
}

const MessageInfo& ZevDropGuideReq::Info()
{
    using M = ZevDropGuideReq;
    static const MessageInfo info = Describe<M>("ZevDropGuideReq", {
        {1, &M::itemName},
    });
    return info;
}

const MessageInfo& ZevDropGuideResp::Info()
{
    using M = ZevDropGuideResp;
    static const MessageInfo info = Describe<M>("ZevDropGuideResp", {
        {1, &M::itemName},
        {2, &M::count},
        {3, &M::dropSourceItems},
    });
    return info;
}

const MessageInfo& ZevDropSourceItem::Info()
{
    using M = ZevDropSourceItem;
    static const MessageInfo info = Describe<M>("ZevDropSourceItem", {
        {1, &M::dropSource},
        {2, &M::dropItems},
    });
    return info;
}

const MessageInfo& ZevDropTableItem::Info()
{
    using M = ZevDropTableItem;
    static const MessageInfo info = Describe<M>("ZevDropTableItem", {
        {1, &M::itemName},
        {2, &M::type},
        {3, &M::id1},
        {4, &M::id2},
        {5, &M::status},
    });
    return info;
}

void ZevXiaoGuan::CopyFrom(const Ref<ZevXiaoGuan>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevXiaoGuan"))
        return;
    daguanID = sou->daguanID;
    id = sou->id;
    locked = sou->locked;
    pass = sou->pass;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    power = sou->power;
    silver = sou->silver;
    exp = sou->exp;
    level = sou->level;
    gold = sou->gold;
    buyCount = sou->buyCount;
    CopyRefilled(dropItems, sou->dropItems);
    star = sou->star;
    fight = sou->fight;
    canSweep = sou->canSweep;
}

Ref<ZevDaGuanIndex> ZevInitPVEResp::FindDaGuanIndex(int32_t daguanID) const
{
    return FirstOf(daguans, [&](const ZevDaGuanIndex& d) { return d.id == daguanID; });
}

void ZevDaGuanIndex::CopyFrom(const Ref<ZevDaGuanIndex>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevDaGuanDetail::CopyFrom(const Ref<ZevDaGuanDetail>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevDaGuanDetail"))
        return;
    CopyClonedIfPresent(info, sou->info); // a reply without the chapter's state leaves ours as it was
    CopyList(xiaoGuans, sou->xiaoGuans);
}

void ZevDaGuanDetail::CopyList(List<Ref<ZevXiaoGuan>>& dest, const List<Ref<ZevXiaoGuan>>& sou)
{
    CopyMatched(dest, sou);
}

void ZevDaGuanInfo::CopyFrom(const Ref<ZevDaGuanInfo>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevPveChapterRewardResp::CopyFrom(const Ref<ZevPveChapterRewardResp>& sou)
{
    CopyEveryMember(*this, sou);
}

void ZevLieZhuanXiaoGuan::CopyFrom(const Ref<ZevLieZhuanXiaoGuan>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLieZhuanXiaoGuan"))
        return;
    wuJiang = sou->wuJiang;
    xiaoguanId = sou->xiaoguanId;
    isPassed = sou->isPassed;
    leaveCount = sou->leaveCount;
    totalCount = sou->totalCount;
    unlockLevel = sou->unlockLevel;
    power = sou->power;
    silver = sou->silver;
    exp = sou->exp;
    CopyRefilled(dropItems, sou->dropItems);
    buyMoney = sou->buyMoney;
    buyCount = sou->buyCount;
    star = sou->star;
}

void ZevLieZhuanItem::CopyFrom(const Ref<ZevLieZhuanItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevLieZhuanItem"))
        return;
    wuJiang = sou->wuJiang;
    CopyMatched(xiaoGuans, sou->xiaoGuans);
}

Ref<ZevLieZhuanXiaoGuan> ZevLieZhuanItem::FindXiaoGuan(int32_t xiaoGuanId) const
{
    return FirstOf(xiaoGuans, [&](const ZevLieZhuanXiaoGuan& x) { return x.xiaoguanId == xiaoGuanId; });
}

void ActivityXiaoGuan::CopyFrom(const Ref<ActivityXiaoGuan>& sou)
{
    CopyEveryMember(*this, sou);
}

void ActivityItem::CopyFrom(const Ref<ActivityItem>& sou)
{
    if (!CopySourcePresent(sou.get(), "ActivityItem"))
        return;
    wuJiang = sou->wuJiang;
    CopyMatched(xiaoGuans, sou->xiaoGuans);
    recommendWujiangs = sou->recommendWujiangs;
}

Ref<ActivityXiaoGuan> ActivityItem::FindXiaoGuan(int32_t GuanQiaId) const
{
    return FirstOf(xiaoGuans, [&](const ActivityXiaoGuan& x) { return x.guanqiaId == GuanQiaId; });
}

Ref<ActivityXiaoGuan> ActivityItem::FindXiaoGuanFromNextID(int32_t GuanQiaId) const
{
    return FirstOf(xiaoGuans, [&](const ActivityXiaoGuan& x) { return x.nextGuanQiaId == GuanQiaId; });
}

void ZevExploreResp::CopyFrom(const Ref<ZevExploreResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevExploreResp"))
        return;
    status = sou->status;
    grade = sou->grade;
    leaveTime = sou->leaveTime;
    nextFreeTime = sou->nextFreeTime;
    if (items.Count() > 0 && items.Count() == sou->items.Count())
        return;
    items = sou->items;
}

Ref<ZevDropSourceItem> ZevDropGuideResp::FindUnlockedItem() const
{
    return FirstOf(dropSourceItems, [](const ZevDropSourceItem& s) {
        if (!s.dropSource)
            return false;
        const int32_t st = s.dropSource->status;
        return st == ZevGuanQiaStatus::Unlocked || st == ZevGuanQiaStatus::passed || st == ZevGuanQiaStatus::ThreeStar;
    });
}

namespace
{
const MessageRegistrar registrar{
    &ZevXiaoGuan::Info,
    &ZevPassReward::Info,
    &ZevInitPVEResp::Info,
    &ZevDaGuanIndex::Info,
    &ZevDaGuanDetailReq::Info,
    &ZevDaGuanDetail::Info,
    &ZevDaGuanInfo::Info,
    &ZevDaGuanReward::Info,
    &LevelUpGuanQiaInfo::Info,
    &ZevPVEBattleEndReq::Info,
    &ZevPVEBattleResp::Info,
    &ZevPVESaoDangReq::Info,
    &ZevBuyPVECountReq::Info,
    &ZevBuyPVECountResp::Info,
    &ZevBuySaodanglingReq::Info,
    &ZevBuySaodanglingResp::Info,
    &ZevPveChapterRewardReq::Info,
    &ZevPveChapterRewardResp::Info,
    &ZevGetPassChapterRewardResp::Info,
    &ZevGetDaguanRewardReq::Info,
    &ZevGetDaguanRewardResp::Info,
    &ZevGetPassRewardReq::Info,
    &ZevGetPassRewardResp::Info,
    &ZevLieZhuanReq::Info,
    &ZevLieZhuanXiaoGuan::Info,
    &ZevLieZhuanItem::Info,
    &ZevLieZhuanInitResp::Info,
    &ZevLieZhuanEndReq::Info,
    &ZevLieZhuanBattleResp::Info,
    &ZevLieZhuanSaoDangReq::Info,
    &ZevBuyLieZhuanCountReq::Info,
    &ZevBuyLieZhuanCountResp::Info,
    &BiographyReq::Info,
    &ActivtySummon::Info,
    &ActivityXiaoGuan::Info,
    &ActivityItem::Info,
    &ActivityPveInitResp::Info,
    &ActivityPveBattleResp::Info,
    &ActivityPveSaoDangReq::Info,
    &ZevGlobalPVEInfoReq::Info,
    &ZevGlobalPVEInfoResp::Info,
    &ZevGlobalPVEEndReq::Info,
    &ZevInitExploreResp::Info,
    &ZevExploreResp::Info,
    &ZevExploreItem::Info,
    &ZevEventResult::Info,
    &ZevExploreRewardResp::Info,
    &ZevExploreVisitResp::Info,
    &ZevChangeExploreLevelIdReq::Info,
    &ZevChangeExploreLevelIdResp::Info,
    &GuajiPlayerInfo::Info,
    &GuajiPlayersInfo::Info,
    &GuajiwujiangInfo::Info,
    &PlayerData::Info,
    &GuajiReq::Info,
    &GuajiResp::Info,
    &GuajiBossBattleEndReq::Info,
    &GuajiBossBattleEndResp::Info,
    &ZevDropGuideReq::Info,
    &ZevDropGuideResp::Info,
    &ZevDropSourceItem::Info,
    &ZevDropTableItem::Info};
} // namespace
} // namespace zev
