#include "protocol/messages/campaign.h"

#include "protocol/copy.h"
#include "protocol/message_info.h"
#include "protocol/messages/record_helpers.h"

namespace zev
{
const MessageInfo& ZevXiaoGuan::Info()
{
    using M = ZevXiaoGuan;
    static const MessageInfo info = Describe<M>("ZevXiaoGuan", {
        Field(1, &M::daguanID),
        Field(2, &M::id),
        Field(3, &M::locked),
        Field(4, &M::pass),
        Field(5, &M::leaveCount),
        Field(6, &M::totalCount),
        Field(7, &M::power),
        Field(8, &M::silver),
        Field(9, &M::exp),
        Field(10, &M::level),
        Field(11, &M::gold),
        Field(12, &M::buyCount),
        Field(13, &M::dropItems),
        Field(14, &M::star),
        Field(15, &M::fight),
        Field(16, &M::canSweep),
    });
    return info;
}

const MessageInfo& ZevPassReward::Info()
{
    using M = ZevPassReward;
    static const MessageInfo info = Describe<M>("ZevPassReward", {
        Field(1, &M::levelId),
        Field(2, &M::isSpecial),
        Field(3, &M::rewardItems),
    });
    return info;
}

const MessageInfo& ZevInitPVEResp::Info()
{
    using M = ZevInitPVEResp;
    static const MessageInfo info = Describe<M>("ZevInitPVEResp", {
        Field(1, &M::daguans),
        Field(2, &M::currentDaGuan),
        Field(3, &M::currentDaGuanIndex),
        Field(4, &M::currentXiaoGuanIndex),
    });
    return info;
}

const MessageInfo& ZevDaGuanIndex::Info()
{
    using M = ZevDaGuanIndex;
    static const MessageInfo info = Describe<M>("ZevDaGuanIndex", {
        Field(1, &M::id),
        Field(2, &M::locked),
        Field(3, &M::pass),
        Field(4, &M::boxStatus),
        Field(5, &M::boxStatusList),
        Field(6, &M::difficulty),
        Field(7, &M::unLockLevel),
    });
    return info;
}

const MessageInfo& ZevDaGuanDetailReq::Info()
{
    using M = ZevDaGuanDetailReq;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetailReq", {
        Field(1, &M::daguanID),
    });
    return info;
}

const MessageInfo& ZevDaGuanDetail::Info()
{
    using M = ZevDaGuanDetail;
    static const MessageInfo info = Describe<M>("ZevDaGuanDetail", {
        Field(1, &M::info),
        Field(2, &M::xiaoGuans),
    });
    return info;
}

const MessageInfo& ZevDaGuanInfo::Info()
{
    using M = ZevDaGuanInfo;
    static const MessageInfo info = Describe<M>("ZevDaGuanInfo", {
        Field(1, &M::id),
        Field(2, &M::locked),
        Field(3, &M::pass),
        Field(4, &M::star),
        Field(5, &M::boxStatus),
        Field(6, &M::boxStatusList),
        Field(7, &M::difficulty),
        Field(8, &M::unLockLevel),
    });
    return info;
}

const MessageInfo& ZevDaGuanReward::Info()
{
    using M = ZevDaGuanReward;
    static const MessageInfo info = Describe<M>("ZevDaGuanReward", {
        Field(1, &M::id),
        Field(2, &M::rewardItems, field::Absent),
        Field(3, &M::star),
    });
    return info;
}

const MessageInfo& LevelUpGuanQiaInfo::Info()
{
    using M = LevelUpGuanQiaInfo;
    static const MessageInfo info = Describe<M>("LevelUpGuanQiaInfo", {
        Field(1, &M::pveDaGuanDetails),
        Field(2, &M::currentDaGuanID),
        Field(3, &M::currentXiaoGuanID),
    });
    return info;
}

const MessageInfo& ZevPVEBattleEndReq::Info()
{
    using M = ZevPVEBattleEndReq;
    static const MessageInfo info = Describe<M>("ZevPVEBattleEndReq", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::isWin),
        Field(4, &M::activePlayerCount),
        Field(6, &M::duration),
    });
    return info;
}

const MessageInfo& ZevPVEBattleResp::Info()
{
    using M = ZevPVEBattleResp;
    static const MessageInfo info = Describe<M>("ZevPVEBattleResp", {
        Field(2, &M::currentDaGuan),
        Field(3, &M::currentXiaoGuan),
        Field(4, &M::nextXiaoGuan),
        Field(5, &M::currentDaGuanIndex),
        Field(6, &M::currentXiaoGuanIndex),
        Field(7, &M::newDaGuan),
        Field(8, &M::newHardDaGuan),
        Field(9, &M::newHellDaGuan),
        Field(10, &M::pvePassRewardResps, field::Absent),
    });
    return info;
}

const MessageInfo& ZevPVESaoDangReq::Info()
{
    using M = ZevPVESaoDangReq;
    static const MessageInfo info = Describe<M>("ZevPVESaoDangReq", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::count),
    });
    return info;
}

const MessageInfo& ZevBuyPVECountReq::Info()
{
    using M = ZevBuyPVECountReq;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountReq", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
    });
    return info;
}

const MessageInfo& ZevBuyPVECountResp::Info()
{
    using M = ZevBuyPVECountResp;
    static const MessageInfo info = Describe<M>("ZevBuyPVECountResp", {
        Field(1, &M::daguanID),
        Field(2, &M::xiaoguanID),
        Field(3, &M::success),
        Field(4, &M::xiaoGuan),
        Field(5, &M::playerInfo),
    });
    return info;
}

const MessageInfo& ZevBuySaodanglingReq::Info()
{
    using M = ZevBuySaodanglingReq;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingReq", {
        Field(1, &M::count),
    });
    return info;
}

const MessageInfo& ZevBuySaodanglingResp::Info()
{
    using M = ZevBuySaodanglingResp;
    static const MessageInfo info = Describe<M>("ZevBuySaodanglingResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::item),
    });
    return info;
}

const MessageInfo& ZevPveChapterRewardReq::Info()
{
    using M = ZevPveChapterRewardReq;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardReq", {
        Field(1, &M::daguanId),
        Field(2, &M::chapterRewardMode),
    });
    return info;
}

const MessageInfo& ZevPveChapterRewardResp::Info()
{
    using M = ZevPveChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevPveChapterRewardResp", {
        Field(1, &M::desc1),
        Field(2, &M::desc2),
        Field(3, &M::desc3),
        Field(4, &M::bigIcon),
        Field(5, &M::smallIcon),
        Field(6, &M::rewardItems),
        Field(7, &M::status),
        Field(8, &M::daGuan),
        Field(9, &M::specialEffect),
        Field(10, &M::btndesc1),
        Field(11, &M::btndesc2),
    });
    return info;
}

const MessageInfo& ZevGetPassChapterRewardResp::Info()
{
    using M = ZevGetPassChapterRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassChapterRewardResp", {
        Field(1, &M::success),
        Field(2, &M::playerInfo),
        Field(3, &M::packageItems),
        Field(4, &M::infos),
        Field(5, &M::rewardItems),
    });
    return info;
}

const MessageInfo& ZevGetDaguanRewardReq::Info()
{
    using M = ZevGetDaguanRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardReq", {
        Field(1, &M::daguanID),
        Field(2, &M::star),
    });
    return info;
}

const MessageInfo& ZevGetDaguanRewardResp::Info()
{
    using M = ZevGetDaguanRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetDaguanRewardResp", {
        Field(1, &M::success),
        Field(2, &M::daguan),
        Field(3, &M::playerInfo),
        Field(4, &M::packageItems),
        Field(5, &M::infos),
    });
    return info;
}

const MessageInfo& ZevGetPassRewardReq::Info()
{
    using M = ZevGetPassRewardReq;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardReq", {
        Field(1, &M::levelId),
    });
    return info;
}

const MessageInfo& ZevGetPassRewardResp::Info()
{
    using M = ZevGetPassRewardResp;
    static const MessageInfo info = Describe<M>("ZevGetPassRewardResp", {
        Field(1, &M::success),
        Field(2, &M::nextPassRewardLevelId),
        Field(3, &M::playerInfo),
        Field(4, &M::packageItems),
        Field(5, &M::infos),
    });
    return info;
}

const MessageInfo& ZevLieZhuanReq::Info()
{
    using M = ZevLieZhuanReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanReq", {
        Field(1, &M::wuJiangName),
    });
    return info;
}

const MessageInfo& ZevLieZhuanXiaoGuan::Info()
{
    using M = ZevLieZhuanXiaoGuan;
    static const MessageInfo info = Describe<M>("ZevLieZhuanXiaoGuan", {
        Field(1, &M::wuJiang),
        Field(2, &M::xiaoguanId),
        Field(3, &M::isPassed),
        Field(4, &M::leaveCount),
        Field(5, &M::totalCount),
        Field(6, &M::unlockLevel),
        Field(7, &M::power),
        Field(8, &M::silver),
        Field(9, &M::exp),
        Field(10, &M::dropItems),
        Field(11, &M::buyMoney),
        Field(12, &M::buyCount),
        Field(13, &M::star),
        Field(14, &M::fight),
    });
    return info;
}

const MessageInfo& ZevLieZhuanItem::Info()
{
    using M = ZevLieZhuanItem;
    static const MessageInfo info = Describe<M>("ZevLieZhuanItem", {
        Field(1, &M::wuJiang),
        Field(2, &M::xiaoGuans),
    });
    return info;
}

const MessageInfo& ZevLieZhuanInitResp::Info()
{
    using M = ZevLieZhuanInitResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanInitResp", {
        Field(1, &M::wuJiangs),
        Field(2, &M::liezhuanDetail),
    });
    return info;
}

const MessageInfo& ZevLieZhuanEndReq::Info()
{
    using M = ZevLieZhuanEndReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanEndReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
        Field(3, &M::isWin),
        Field(4, &M::activeCount),
        Field(6, &M::duration),
    });
    return info;
}

const MessageInfo& ZevLieZhuanBattleResp::Info()
{
    using M = ZevLieZhuanBattleResp;
    static const MessageInfo info = Describe<M>("ZevLieZhuanBattleResp", {
        Field(2, &M::lieZhuan),
    });
    return info;
}

const MessageInfo& ZevLieZhuanSaoDangReq::Info()
{
    using M = ZevLieZhuanSaoDangReq;
    static const MessageInfo info = Describe<M>("ZevLieZhuanSaoDangReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
        Field(3, &M::count),
    });
    return info;
}

const MessageInfo& ZevBuyLieZhuanCountReq::Info()
{
    using M = ZevBuyLieZhuanCountReq;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
    });
    return info;
}

const MessageInfo& ZevBuyLieZhuanCountResp::Info()
{
    using M = ZevBuyLieZhuanCountResp;
    static const MessageInfo info = Describe<M>("ZevBuyLieZhuanCountResp", {
        Field(1, &M::xiaoguanId),
        Field(2, &M::success),
        Field(3, &M::xiaoGuan),
        Field(4, &M::playerInfo),
    });
    return info;
}

const MessageInfo& BiographyReq::Info()
{
    using M = BiographyReq;
    static const MessageInfo info = Describe<M>("BiographyReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::id),
    });
    return info;
}

const MessageInfo& ActivtySummon::Info()
{
    using M = ActivtySummon;
    static const MessageInfo info = Describe<M>("ActivtySummon", {
        Field(1, &M::wujiangName),
        Field(2, &M::guanQiaName),
    });
    return info;
}

const MessageInfo& ActivityXiaoGuan::Info()
{
    using M = ActivityXiaoGuan;
    static const MessageInfo info = Describe<M>("ActivityXiaoGuan", {
        Field(1, &M::guanqiaId),
        Field(2, &M::wuJiang),
        Field(3, &M::difficulty),
        Field(4, &M::nextGuanQiaId),
        Field(5, &M::isPassed),
        Field(6, &M::unlockLevel),
        Field(7, &M::dropItems),
        Field(8, &M::xiaoguanLeaveCount),
        Field(9, &M::xiaoguanCount),
        Field(10, &M::guanQiaDescription),
    });
    return info;
}

const MessageInfo& ActivityItem::Info()
{
    using M = ActivityItem;
    static const MessageInfo info = Describe<M>("ActivityItem", {
        Field(1, &M::wuJiang),
        Field(2, &M::xiaoGuans),
        Field(3, &M::recommendWujiangs),
    });
    return info;
}

const MessageInfo& ActivityPveInitResp::Info()
{
    using M = ActivityPveInitResp;
    static const MessageInfo info = Describe<M>("ActivityPveInitResp", {
        Field(1, &M::wuJiangs),
        Field(2, &M::detail),
        Field(3, &M::leaveCount),
        Field(4, &M::totalCount),
        Field(5, &M::useMaterial),
        Field(6, &M::leaveTime),
        Field(7, &M::topContent),
    });
    return info;
}

const MessageInfo& ActivityPveBattleResp::Info()
{
    using M = ActivityPveBattleResp;
    static const MessageInfo info = Describe<M>("ActivityPveBattleResp", {
        Field(2, &M::ActivityPve),
    });
    return info;
}

const MessageInfo& ActivityPveSaoDangReq::Info()
{
    using M = ActivityPveSaoDangReq;
    static const MessageInfo info = Describe<M>("ActivityPveSaoDangReq", {
        Field(1, &M::wuJiangName),
        Field(2, &M::xiaoguanId),
        Field(3, &M::count),
    });
    return info;
}

const MessageInfo& ZevGlobalPVEInfoReq::Info()
{
    using M = ZevGlobalPVEInfoReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoReq", {
        Field(1, &M::activityID),
    });
    return info;
}

const MessageInfo& ZevGlobalPVEInfoResp::Info()
{
    using M = ZevGlobalPVEInfoResp;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEInfoResp", {
        Field(1, &M::levelID),
        Field(2, &M::activityID),
        Field(3, &M::levelName),
        Field(4, &M::rewards),
    });
    return info;
}

const MessageInfo& ZevGlobalPVEEndReq::Info()
{
    using M = ZevGlobalPVEEndReq;
    static const MessageInfo info = Describe<M>("ZevGlobalPVEEndReq", {
        Field(1, &M::activityID),
        Field(2, &M::levelID),
        Field(3, &M::isWin),
        Field(4, &M::activeCount),
        Field(6, &M::duration),
    });
    return info;
}

const MessageInfo& ZevInitExploreResp::Info()
{
    using M = ZevInitExploreResp;
    static const MessageInfo info = Describe<M>("ZevInitExploreResp", {
        Field(1, &M::resp),
        Field(2, &M::weeklyWuJiang),
        Field(3, &M::dailyWuJiangs),
        Field(4, &M::exploreVisitMoney),
        Field(5, &M::exploreVisitVIP),
        Field(6, &M::levelId),
    });
    return info;
}

const MessageInfo& ZevExploreResp::Info()
{
    using M = ZevExploreResp;
    static const MessageInfo info = Describe<M>("ZevExploreResp", {
        Field(1, &M::status),
        Field(2, &M::grade),
        Field(3, &M::leaveTime),
        Field(4, &M::items),
        Field(5, &M::nextFreeTime),
    });
    return info;
}

const MessageInfo& ZevExploreItem::Info()
{
    using M = ZevExploreItem;
    static const MessageInfo info = Describe<M>("ZevExploreItem", {
        Field(1, &M::wuJiang),
        Field(2, &M::results),
    });
    return info;
}

const MessageInfo& ZevEventResult::Info()
{
    using M = ZevEventResult;
    static const MessageInfo info = Describe<M>("ZevEventResult", {
        Field(1, &M::eventId),
        Field(2, &M::index),
        Field(3, &M::city),
        Field(4, &M::rewardName),
        Field(5, &M::rewardCount),
        Field(6, &M::seconds),
        Field(7, &M::comboWuJiang),
    });
    return info;
}

const MessageInfo& ZevExploreRewardResp::Info()
{
    using M = ZevExploreRewardResp;
    static const MessageInfo info = Describe<M>("ZevExploreRewardResp", {
        Field(1, &M::success),
        Field(2, &M::rewardItems),
        Field(3, &M::resp),
        Field(4, &M::playerInfo),
        Field(5, &M::infos),
        Field(6, &M::packageItems),
        Field(7, &M::wuJiangDetails, field::Optional),
    });
    return info;
}

const MessageInfo& ZevExploreVisitResp::Info()
{
    using M = ZevExploreVisitResp;
    static const MessageInfo info = Describe<M>("ZevExploreVisitResp", {
        Field(1, &M::success),
        Field(2, &M::rewardItems),
        Field(3, &M::playerInfo),
        Field(4, &M::infos),
        Field(5, &M::packageItems),
        Field(6, &M::resp),
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdReq::Info()
{
    using M = ZevChangeExploreLevelIdReq;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdReq", {
        Field(1, &M::levelId),
    });
    return info;
}

const MessageInfo& ZevChangeExploreLevelIdResp::Info()
{
    using M = ZevChangeExploreLevelIdResp;
    static const MessageInfo info = Describe<M>("ZevChangeExploreLevelIdResp", {
        Field(1, &M::levelId),
        Field(2, &M::weeklyWuJiang),
        Field(3, &M::dailyWuJiangs),
    });
    return info;
}

const MessageInfo& GuajiPlayerInfo::Info()
{
    using M = GuajiPlayerInfo;
    static const MessageInfo info = Describe<M>("GuajiPlayerInfo", {
        Field(1, &M::wujiang),
        Field(2, &M::BossName),
    });
    return info;
}

const MessageInfo& GuajiPlayersInfo::Info()
{
    using M = GuajiPlayersInfo;
    static const MessageInfo info = Describe<M>("GuajiPlayersInfo", {
        Field(1, &M::rank),
        Field(2, &M::nickName),
        Field(3, &M::Guanqia),
        Field(4, &M::PlayerID),
    });
    return info;
}

const MessageInfo& GuajiwujiangInfo::Info()
{
    using M = GuajiwujiangInfo;
    static const MessageInfo info = Describe<M>("GuajiwujiangInfo", {
        Field(1, &M::nickName),
        Field(2, &M::Lv),
        Field(3, &M::ATK),
        Field(4, &M::HP),
        Field(5, &M::level1),
        Field(6, &M::level10),
    });
    return info;
}

const MessageInfo& PlayerData::Info()
{
    using M = PlayerData;
    static const MessageInfo info = Describe<M>("PlayerData", {
        Field(1, &M::guanQiaWuJiangList),
        Field(2, &M::sliver),
        Field(3, &M::guaQia),
        Field(4, &M::bossName),
    });
    return info;
}

const MessageInfo& GuajiReq::Info()
{
    using M = GuajiReq;
    static const MessageInfo info = Describe<M>("GuajiReq", {
        Field(1, &M::wujiangs),
    });
    return info;
}

const MessageInfo& GuajiResp::Info()
{
    using M = GuajiResp;
    static const MessageInfo info = Describe<M>("GuajiResp", {
        Field(1, &M::ranks),
        Field(2, &M::playerData),
    });
    return info;
}

const MessageInfo& GuajiBossBattleEndReq::Info()
{
    using M = GuajiBossBattleEndReq;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndReq", {
        Field(1, &M::hurt),
        Field(2, &M::isKill),
    });
    return info;
}

const MessageInfo& GuajiBossBattleEndResp::Info()
{
    using M = GuajiBossBattleEndResp;
    static const MessageInfo info = Describe<M>("GuajiBossBattleEndResp", {
        Field(1, &M::hurt),
        Field(2, &M::silver),
    });
    return info;
}

const MessageInfo& ZevDropGuideReq::Info()
{
    using M = ZevDropGuideReq;
    static const MessageInfo info = Describe<M>("ZevDropGuideReq", {
        Field(1, &M::itemName),
    });
    return info;
}

const MessageInfo& ZevDropGuideResp::Info()
{
    using M = ZevDropGuideResp;
    static const MessageInfo info = Describe<M>("ZevDropGuideResp", {
        Field(1, &M::itemName),
        Field(2, &M::count),
        Field(3, &M::dropSourceItems),
    });
    return info;
}

const MessageInfo& ZevDropSourceItem::Info()
{
    using M = ZevDropSourceItem;
    static const MessageInfo info = Describe<M>("ZevDropSourceItem", {
        Field(1, &M::dropSource),
        Field(2, &M::dropItems),
    });
    return info;
}

const MessageInfo& ZevDropTableItem::Info()
{
    using M = ZevDropTableItem;
    static const MessageInfo info = Describe<M>("ZevDropTableItem", {
        Field(1, &M::itemName),
        Field(2, &M::type),
        Field(3, &M::id1),
        Field(4, &M::id2),
        Field(5, &M::status),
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
    if (!CopySourcePresent(sou.get(), "ZevDaGuanIndex"))
        return;
    id = sou->id;
    locked = sou->locked;
    pass = sou->pass;
    boxStatus = sou->boxStatus;
    boxStatusList = sou->boxStatusList;
    difficulty = sou->difficulty;
    unLockLevel = sou->unLockLevel;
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
    if (!CopySourcePresent(sou.get(), "ZevDaGuanInfo"))
        return;
    id = sou->id;
    locked = sou->locked;
    pass = sou->pass;
    star = sou->star;
    boxStatus = sou->boxStatus;
    boxStatusList = sou->boxStatusList;
    difficulty = sou->difficulty;
    unLockLevel = sou->unLockLevel;
}

void ZevPveChapterRewardResp::CopyFrom(const Ref<ZevPveChapterRewardResp>& sou)
{
    if (!CopySourcePresent(sou.get(), "ZevPveChapterRewardResp"))
        return;
    desc1 = sou->desc1;
    desc2 = sou->desc2;
    desc3 = sou->desc3;
    bigIcon = sou->bigIcon;
    smallIcon = sou->smallIcon;
    rewardItems = sou->rewardItems;
    status = sou->status;
    daGuan = sou->daGuan;
    specialEffect = sou->specialEffect;
    btndesc1 = sou->btndesc1;
    btndesc2 = sou->btndesc2;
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
    if (!CopySourcePresent(sou.get(), "ActivityXiaoGuan"))
        return;
    guanqiaId = sou->guanqiaId;
    wuJiang = sou->wuJiang;
    difficulty = sou->difficulty;
    nextGuanQiaId = sou->nextGuanQiaId;
    isPassed = sou->isPassed;
    unlockLevel = sou->unlockLevel;
    dropItems = sou->dropItems;
    xiaoguanLeaveCount = sou->xiaoguanLeaveCount;
    xiaoguanCount = sou->xiaoguanCount;
    guanQiaDescription = sou->guanQiaDescription;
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
