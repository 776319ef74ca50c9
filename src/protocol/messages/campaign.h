#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"


namespace zev
{

struct ZevDaGuanInfo;
struct ZevDaGuanIndex;
struct ZevPveChapterRewardResp;
struct ZevExploreResp;
struct ZevExploreItem;
struct ZevEventResult;
struct ZevDropSourceItem;
struct ZevDropTableItem;

/// Where a drop guide's place lies.
struct ZevDropSourceType final
{
    static constexpr int32_t PVE = 1;
    static constexpr int32_t LIEZHUAN = 2;
    static constexpr int32_t PVP = 3;
    static constexpr int32_t AlwaysAttack = 4;
    static constexpr int32_t JJCExchange = 5;
    static constexpr int32_t GCBZExchange = 6;
    static constexpr int32_t HengSao = 7;
    static constexpr int32_t QunXiong = 8;
    static constexpr int32_t HuntHorse = 9;
    static constexpr int32_t YYBG = 10;
    static constexpr int32_t huntSoul = 11;
    static constexpr int32_t MeleeExchange = 12;
    static constexpr int32_t PVEStarBox = 13;
    static constexpr int32_t Special = 14;
};

/// The state of a drop guide's place.
struct ZevGuanQiaStatus final
{
    static constexpr int32_t NoWayToGet = -1;
    static constexpr int32_t None = 0;
    static constexpr int32_t Locked = 1;
    static constexpr int32_t Unlocked = 2;
    static constexpr int32_t passed = 3;
    static constexpr int32_t ThreeStar = 4;
};

/// One stage of a campaign chapter.
struct ZevXiaoGuan final : MessageBase
{
    int32_t daguanID = 0;
    int32_t id = 0;
    bool locked = false;
    bool pass = false;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t power = 0;
    int32_t silver = 0;
    int32_t exp = 0;
    int32_t level = 0;
    int32_t gold = 0;
    int32_t buyCount = 0;
    List<Text> dropItems = List<Text>::New();
    int32_t star = 0;
    int32_t fight = 0;
    bool canSweep = false;

    static const MessageInfo& Info();
    /// `dropItems` refilled.
    void CopyFrom(const Ref<ZevXiaoGuan>& sou);
};

/// The reward for clearing a stage.
struct ZevPassReward final : MessageBase
{
    int32_t levelId = 0;
    bool isSpecial = false;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "LoadPVEDaGuanDetail"; a chapter with its stages.
struct ZevDaGuanDetail final : MessageBase
{
    Ref<ZevDaGuanInfo> info;
    List<Ref<ZevXiaoGuan>> xiaoGuans = List<Ref<ZevXiaoGuan>>::New();

    static const MessageInfo& Info();
    /// `info` filled in place (created first when missing), then the stages matched.
    void CopyFrom(const Ref<ZevDaGuanDetail>& sou);
    static void CopyList(List<Ref<ZevXiaoGuan>>& dest, const List<Ref<ZevXiaoGuan>>& sou);
};

/// What the campaign window shows, filled from the campaign cache.
struct ZevInitPVEResp final : MessageBase
{
    List<Ref<ZevDaGuanIndex>> daguans = List<Ref<ZevDaGuanIndex>>::New();
    Ref<ZevDaGuanDetail> currentDaGuan = MakeRef<ZevDaGuanDetail>();
    int32_t currentDaGuanIndex = 0;
    int32_t currentXiaoGuanIndex = 0;

    static const MessageInfo& Info();
    /// The first chapter of that id; none when no chapter matches.
    [[nodiscard]] Ref<ZevDaGuanIndex> FindDaGuanIndex(int32_t daguanID) const;
};

/// One chapter in the index.
struct ZevDaGuanIndex final : MessageBase
{
    int32_t id = 0;
    bool locked = false;
    bool pass = false;
    int32_t boxStatus = 0;
    List<int32_t> boxStatusList = List<int32_t>::New(); // the chapter's star chests
    int32_t difficulty = 0;
    int32_t unLockLevel = 0;

    static const MessageInfo& Info();
    /// `boxStatusList` shared.
    void CopyFrom(const Ref<ZevDaGuanIndex>& sou);
};

/// Request of "LoadPVEDaGuanDetail".
struct ZevDaGuanDetailReq final : MessageBase
{
    int32_t daguanID = 0;

    static const MessageInfo& Info();
};

/// The state of one chapter.
struct ZevDaGuanInfo final : MessageBase
{
    int32_t id = 0;
    bool locked = false;
    bool pass = false;
    int32_t star = 0;
    int32_t boxStatus = 0;
    List<int32_t> boxStatusList = List<int32_t>::New();
    int32_t difficulty = 0;
    int32_t unLockLevel = 0;

    static const MessageInfo& Info();
    /// `boxStatusList` shared.
    void CopyFrom(const Ref<ZevDaGuanInfo>& sou);
};

/// A chapter's star chest reward.
struct ZevDaGuanReward final : MessageBase
{
    int32_t id = 0;
    List<Ref<ZevRewardItem>> rewardItems; // absent until a read fills it
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// The chapters that a player level-up opened.
struct LevelUpGuanQiaInfo final : MessageBase
{
    List<Ref<ZevDaGuanDetail>> pveDaGuanDetails = List<Ref<ZevDaGuanDetail>>::New();
    int32_t currentDaGuanID = 0;
    int32_t currentXiaoGuanID = 0;

    static const MessageInfo& Info();
};

/// The end of a battle at a stage of a chapter (campaign, qunxiong), as the client reports it.
struct StageBattleEnd : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    bool isWin = false;
    int32_t activePlayerCount = 0;
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();
    int32_t duration = 0;
};

/// Request of "PVEBattleEnd".
struct ZevPVEBattleEndReq final : StageBattleEnd
{
    static const MessageInfo& Info();
};

/// Reply of "PVEBattleEnd" and "PVESaoDang".
struct ZevPVEBattleResp final : MessageBase
{
    Ref<ZevBattleEndRespExt> battleEndResp;
    Ref<ZevDaGuanInfo> currentDaGuan;
    Ref<ZevXiaoGuan> currentXiaoGuan;
    Ref<ZevXiaoGuan> nextXiaoGuan;
    int32_t currentDaGuanIndex = 0;
    int32_t currentXiaoGuanIndex = 0;
    Ref<ZevDaGuanDetail> newDaGuan;
    Ref<ZevDaGuanDetail> newHardDaGuan;
    Ref<ZevDaGuanDetail> newHellDaGuan;
    List<Ref<ZevPveChapterRewardResp>> pvePassRewardResps; // absent until a read fills it

    static const MessageInfo& Info();
};

/// Request of "PVESaoDang".
struct ZevPVESaoDangReq final : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "BuyPVECount".
struct ZevBuyPVECountReq final : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuyPVECount".
struct ZevBuyPVECountResp final : MessageBase
{
    int32_t daguanID = 0;
    int32_t xiaoguanID = 0;
    bool success = false;
    Ref<ZevXiaoGuan> xiaoGuan;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "BuySaodangling".
struct ZevBuySaodanglingReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuySaodangling".
struct ZevBuySaodanglingResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevPackageItemInfo> item;

    static const MessageInfo& Info();
};

/// Request of "GetPassChapterReward".
struct ZevPveChapterRewardReq final : MessageBase
{
    int32_t daguanId = 0;
    int32_t chapterRewardMode = 0;

    static const MessageInfo& Info();
};

/// The display of a chapter-pass reward.
struct ZevPveChapterRewardResp final : MessageBase
{
    Text desc1;
    Text desc2;
    Text desc3;
    Text bigIcon;
    Text smallIcon;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    int32_t status = 0;
    int32_t daGuan = 0;
    Text specialEffect;
    Text btndesc1;
    Text btndesc2;

    static const MessageInfo& Info();
    /// `rewardItems` shared.
    void CopyFrom(const Ref<ZevPveChapterRewardResp>& sou);
};

/// Reply of "GetPassChapterReward".
struct ZevGetPassChapterRewardResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "GetDaguanReward", sent when a chapter's star chest is opened.
struct ZevGetDaguanRewardReq final : MessageBase
{
    int32_t daguanID = 0;
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetDaguanReward".
struct ZevGetDaguanRewardResp final : MessageBase
{
    bool success = false;
    Ref<ZevDaGuanInfo> daguan;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Request of "GetPassReward".
struct ZevGetPassRewardReq final : MessageBase
{
    int32_t levelId = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetPassReward".
struct ZevGetPassRewardResp final : MessageBase
{
    bool success = false;
    List<int32_t> nextPassRewardLevelId = List<int32_t>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Request of "LieZhuanDetail" and "ActivityPveDetail".
struct ZevLieZhuanReq final : MessageBase
{
    Text wuJiangName;

    static const MessageInfo& Info();
};

/// One biography stage.
struct ZevLieZhuanXiaoGuan final : MessageBase
{
    Text wuJiang;
    int32_t xiaoguanId = 0;
    bool isPassed = false;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    int32_t unlockLevel = 0;
    int32_t power = 0;
    int32_t silver = 0;
    int32_t exp = 0;
    List<Text> dropItems = List<Text>::New();
    int32_t buyMoney = 0;
    int32_t buyCount = 0;
    int32_t star = 0;
    int32_t fight = 0;

    static const MessageInfo& Info();
    /// Every member but `fight`, which the receiver keeps; `dropItems` refilled.
    void CopyFrom(const Ref<ZevLieZhuanXiaoGuan>& sou);
};

/// Reply of "LieZhuanDetail"; one general's biography.
struct ZevLieZhuanItem final : MessageBase
{
    Text wuJiang;
    List<Ref<ZevLieZhuanXiaoGuan>> xiaoGuans = List<Ref<ZevLieZhuanXiaoGuan>>::New();

    static const MessageInfo& Info();
    /// `xiaoGuans` matched.
    void CopyFrom(const Ref<ZevLieZhuanItem>& sou);
    [[nodiscard]] Ref<ZevLieZhuanXiaoGuan> FindXiaoGuan(int32_t xiaoGuanId) const;
};

/// What the biography window shows, filled from the general cache.
struct ZevLieZhuanInitResp final : MessageBase
{
    List<Ref<WuJiangBase>> wuJiangs = List<Ref<WuJiangBase>>::New();
    Ref<ZevLieZhuanItem> liezhuanDetail;

    static const MessageInfo& Info();
};

/// Request of "LieZhuanBattleEnd" and "ActivityPveBattleEnd".
struct ZevLieZhuanEndReq final : MessageBase
{
    Text wuJiangName;
    int32_t xiaoguanId = 0;
    bool isWin = false;
    int32_t activeCount = 0;
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();
    int32_t duration = 0;

    static const MessageInfo& Info();
};

/// Reply of "LieZhuanBattleEnd" and "LieZhuanSaoDang".
struct ZevLieZhuanBattleResp final : MessageBase
{
    Ref<ZevBattleEndRespExt> battleEndResp;
    Ref<ZevLieZhuanItem> lieZhuan;

    static const MessageInfo& Info();
};

/// Request of "LieZhuanSaoDang".
struct ZevLieZhuanSaoDangReq final : MessageBase
{
    Text wuJiangName;
    int32_t xiaoguanId = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "BuyLieZhuanCount".
struct ZevBuyLieZhuanCountReq final : MessageBase
{
    Text wuJiangName;
    int32_t xiaoguanId = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuyLieZhuanCount".
struct ZevBuyLieZhuanCountResp final : MessageBase
{
    int32_t xiaoguanId = 0;
    bool success = false;
    Ref<ZevLieZhuanXiaoGuan> xiaoGuan;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "biographyRewards".
struct BiographyReq final : MessageBase
{
    Text wuJiangName;
    int32_t id = 0;

    static const MessageInfo& Info();
};

/// One featured general of the activity PVE.
struct ActivtySummon final : MessageBase
{
    Text wujiangName;
    Text guanQiaName;

    static const MessageInfo& Info();
};

/// One stage of a general's activity PVE.
struct ActivityXiaoGuan final : MessageBase
{
    int32_t guanqiaId = 0;
    Text wuJiang;
    int32_t difficulty = 0;
    int32_t nextGuanQiaId = 0;
    bool isPassed = false;
    int32_t unlockLevel = 0;
    List<Text> dropItems = List<Text>::New();
    int32_t xiaoguanLeaveCount = 0;
    int32_t xiaoguanCount = 0;
    Text guanQiaDescription;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ActivityXiaoGuan>& sou);
};

/// A general's activity-PVE record.
struct ActivityItem final : MessageBase
{
    Text wuJiang;
    List<Ref<ActivityXiaoGuan>> xiaoGuans = List<Ref<ActivityXiaoGuan>>::New();
    List<Text> recommendWujiangs = List<Text>::New();

    static const MessageInfo& Info();
    /// `xiaoGuans` matched, `recommendWujiangs` shared.
    void CopyFrom(const Ref<ActivityItem>& sou);
    [[nodiscard]] Ref<ActivityXiaoGuan> FindXiaoGuan(int32_t GuanQiaId) const;
    [[nodiscard]] Ref<ActivityXiaoGuan> FindXiaoGuanFromNextID(int32_t GuanQiaId) const;
};

/// Reply of "ActivityPveDetail".
struct ActivityPveInitResp final : MessageBase
{
    List<Ref<ActivtySummon>> wuJiangs = List<Ref<ActivtySummon>>::New();
    Ref<ActivityItem> detail;
    int32_t leaveCount = 0;
    int32_t totalCount = 0;
    Text useMaterial;
    int64_t leaveTime = 0;
    Text topContent;

    static const MessageInfo& Info();
};

/// Reply of "ActivityPveBattleEnd" and "ActivityPveSaoDang".
struct ActivityPveBattleResp final : MessageBase
{
    Ref<ZevBattleEndRespExt> battleEndResp;
    Ref<ActivityPveInitResp> ActivityPve;

    static const MessageInfo& Info();
};

/// Request of "ActivityPveSaoDang".
struct ActivityPveSaoDangReq final : MessageBase
{
    Text wuJiangName;
    int32_t xiaoguanId = 0;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "initGeneralBattle".
struct ZevGlobalPVEInfoReq final : MessageBase
{
    int32_t activityID = 0;

    static const MessageInfo& Info();
};

/// Reply of "initGeneralBattle".
struct ZevGlobalPVEInfoResp final : MessageBase
{
    int32_t levelID = 0;
    int32_t activityID = 0;
    Text levelName;
    List<Text> rewards = List<Text>::New();

    static const MessageInfo& Info();
};

/// Request of "endGeneralBattle".
struct ZevGlobalPVEEndReq final : MessageBase
{
    int32_t activityID = 0;
    int32_t levelID = 0;
    bool isWin = false;
    int32_t activeCount = 0;
    List<Ref<KillWuJiangItem>> killItems = List<Ref<KillWuJiangItem>>::New();
    int32_t duration = 0;

    static const MessageInfo& Info();
};

/// The exploration state of the main data reply.
struct ZevInitExploreResp final : MessageBase
{
    Ref<ZevExploreResp> resp;
    Text weeklyWuJiang;
    List<Text> dailyWuJiangs = List<Text>::New();
    int32_t exploreVisitMoney = 0;
    int32_t exploreVisitVIP = 0;
    int32_t levelId = 0;

    static const MessageInfo& Info();
};

/// Reply of "LoadExploreResp".
struct ZevExploreResp final : MessageBase
{
    int32_t status = 0;
    int32_t grade = 0;
    int64_t leaveTime = 0;
    List<Ref<ZevExploreItem>> items = List<Ref<ZevExploreItem>>::New();
    int64_t nextFreeTime = 0;

    static const MessageInfo& Info();
    /// A receiver holding as many items as the source (at least one) keeps its own; otherwise it
    /// takes the source's list.
    void CopyFrom(const Ref<ZevExploreResp>& sou);
};

/// One exploring general.
struct ZevExploreItem final : MessageBase
{
    Text wuJiang;
    List<Ref<ZevEventResult>> results = List<Ref<ZevEventResult>>::New();

    static const MessageInfo& Info();
};

/// One event met while exploring.
struct ZevEventResult final : MessageBase
{
    int32_t eventId = 0;
    int32_t index = 0;
    Text city;
    Text rewardName;
    int32_t rewardCount = 0;
    int32_t seconds = 0;
    Text comboWuJiang;
    Text wuJiang; // client-side, never sent

    static const MessageInfo& Info();
};

/// Reply of "GetExploreReward".
struct ZevExploreRewardResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    Ref<ZevExploreResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevWuJiang>> wuJiangDetails = List<Ref<ZevWuJiang>>::New(); // optional

    static const MessageInfo& Info();
};

/// Reply of "ExploreVisit".
struct ZevExploreVisitResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevExploreResp> resp;

    static const MessageInfo& Info();
};

/// Request of "ChangeExploreLevelId".
struct ZevChangeExploreLevelIdReq final : MessageBase
{
    int32_t levelId = 0;

    static const MessageInfo& Info();
};

/// Reply of "ChangeExploreLevelId".
struct ZevChangeExploreLevelIdResp final : MessageBase
{
    int32_t levelId = 0;
    Text weeklyWuJiang;
    List<Text> dailyWuJiangs = List<Text>::New();

    static const MessageInfo& Info();
};

/// The idle-battle team; "enterGuanQia" sends it.
struct GuajiPlayerInfo final : MessageBase
{
    List<Text> wujiang = List<Text>::New();
    Text BossName;

    static const MessageInfo& Info();
};

/// One row of the ranking of a stage-climbing mode (idle battle, city defence).
struct ClimbRankRow : MessageBase
{
    int32_t rank = 0;
    Text nickName;
    int32_t Guanqia = 0;
    Text PlayerID;
};

/// One general of a stage-climbing mode's line-up, and the prices of raising it.
struct ClimbLineupGeneral : MessageBase
{
    Text nickName;
    int32_t Lv = 0;
    int32_t ATK = 0;
    int32_t HP = 0;
    int32_t level1 = 0;
    int32_t level10 = 0;
    int32_t level100 = 0;
};

/// A request to raise one general of a stage-climbing mode's line-up.
struct ClimbLevelUp : MessageBase
{
    int32_t LevelUp = 0; // step code: 1 = +1 level, 2 = +10, 3 = +100
    Text wujiangming;    // the general's nickName
};

/// A stage-climbing mode's line-up (General: the mode's general record), its silver and stage.
template <class General> struct ClimbLineup : MessageBase
{
    List<Ref<General>> guanQiaWuJiangList = List<Ref<General>>::New();
    int32_t sliver = 0;
    int32_t guaQia = 0;
    Text bossName; // carried, not shown
};

/// One row of the idle-battle ranking.
struct GuajiPlayersInfo final : ClimbRankRow
{
    static const MessageInfo& Info();
};

/// One general of the idle line-up.
struct GuajiwujiangInfo final : ClimbLineupGeneral
{
    static const MessageInfo& Info();
};

/// Request of "updateWuJiangLevel": which general and how far (1 = +1, 2 = +10, 3 = +100).
struct LevelData final : ClimbLevelUp
{
    static const MessageInfo& Info();
};

/// Silver, stage and boss of an idle run; no window sends or reads it.
struct Updata final : MessageBase
{
    int32_t yinbi = 0;
    int32_t guanqia = 0;
    Text bossname;

    static const MessageInfo& Info();
};

/// The player's idle-battle state.
struct PlayerData final : ClimbLineup<GuajiwujiangInfo>
{
    static const MessageInfo& Info();
};

/// An idle-battle request that the client never sends.
struct GuajiReq final : MessageBase
{
    Ref<GuajiPlayerInfo> wujiangs;

    static const MessageInfo& Info();
};

/// Reply of "enterGuanQia".
struct GuajiResp final : MessageBase
{
    List<Ref<GuajiPlayersInfo>> ranks = List<Ref<GuajiPlayersInfo>>::New();
    Ref<PlayerData> playerData;

    static const MessageInfo& Info();
};

/// Request of "fightEnd".
struct GuajiBossBattleEndReq final : MessageBase
{
    int64_t hurt = 0;
    bool isKill = false;

    static const MessageInfo& Info();
};

/// Reply of "fightEnd".
struct GuajiBossBattleEndResp final : MessageBase
{
    int64_t hurt = 0;
    int32_t silver = 0;

    static const MessageInfo& Info();
};

/// Request of "DropGuide".
struct ZevDropGuideReq final : MessageBase
{
    Text itemName;

    static const MessageInfo& Info();
};

/// Reply of "DropGuide".
struct ZevDropGuideResp final : MessageBase
{
    Text itemName;
    int32_t count = 0;
    List<Ref<ZevDropSourceItem>> dropSourceItems = List<Ref<ZevDropSourceItem>>::New();

    static const MessageInfo& Info();
    /// The first place whose state is Unlocked, passed or ThreeStar; none otherwise.
    [[nodiscard]] Ref<ZevDropSourceItem> FindUnlockedItem() const;
};

/// One place that drops the item.
struct ZevDropSourceItem final : MessageBase
{
    Ref<ZevDropTableItem> dropSource;
    List<Text> dropItems = List<Text>::New();

    static const MessageInfo& Info();
};

/// Where a drop place lies (a ZevDropSourceType) and its state (a ZevGuanQiaStatus).
struct ZevDropTableItem final : MessageBase
{
    Text itemName;
    int32_t type = 0;
    Text id1;
    Text id2;
    int32_t status = 0;

    static const MessageInfo& Info();
};

} // namespace zev
