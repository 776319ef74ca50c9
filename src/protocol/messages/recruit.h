#pragma once

#include "protocol/copy.h"
#include "protocol/message_fwd.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/strategist.h"
#include "protocol/messages/wise_skills.h"
#include "protocol/messages/wujiang.h"


namespace zev
{

struct ZevLookForRespItem;
struct ZevHuntHorseRespItem;
struct ZevHuntSoulRespItem;
struct ZevIntensify;
struct ZevIntensifyItem;
struct ZevAdvanceConsume;

/// How a limited-general state takes its box rewards from a later one: an absent or empty list takes
/// the source's list object itself; one of the same count as a present source list is filled element
/// by element in place; any other stays as it was.
template <class Box> void CopyLimitRewards(List<Ref<Box>>& receiver, const List<Ref<Box>>& source)
{
    if (receiver.Count() == 0)
    {
        receiver = source;
        return;
    }
    if (source.IsNull() || source.Count() != receiver.Count())
        return;
    for (std::size_t i = 0; i < receiver.Count(); ++i)
    {
        if (!receiver[i])
            receiver[i] = MakeRef<Box>();
        if (source[i] && receiver[i] != source[i])
            receiver[i]->CopyFrom(source[i]);
    }
}

/// The seeking state.
struct ZevLookForInitResp final : MessageBase
{
    bool isFree = false;
    int64_t nextFreeTime = 0;
    int32_t money = 0;
    int32_t tenMoney = 0;
    bool isFirstMoneyOne = false;
    bool isFirstTen = false;
    bool isSilverFree = false;
    int64_t nextSilverFreeTime = 0;
    int32_t silverMoney = 0;
    int32_t silverTenMoney = 0;
    bool isFirstSilverMoneyOne = false;
    bool isFirstSilverTen = false;
    int32_t silverFreeCount = 0;
    int32_t silverFreeTotalCount = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLookForInitResp>& sou);
};

/// Request of "DoLookFor".
struct ZevLookForReq final : MessageBase
{
    int32_t count = 0;
    bool isSilverLookFor = false;

    static const MessageInfo& Info();
};

/// The generals that a seeking found; `type` is one of the Result_ constants.
struct ZevLookForResp final : MessageBase
{
    int32_t type = 0;
    List<Ref<ZevLookForRespItem>> wuJiangs = List<Ref<ZevLookForRespItem>>::New();

    static const MessageInfo& Info();
    static constexpr int32_t Result_success = 1;
    static constexpr int32_t Result_noMoney = 2;
    static constexpr int32_t Result_fail = 3;
};

/// One general that a seeking found.
struct ZevLookForRespItem final : MessageBase
{
    Text name;
    int32_t weaponHandType = 0;
    Text weaponModelName;
    Text assistWeapon;
    int32_t count = 0;
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// Reply of "DoLookFor".
struct ZevLookForRespExt final : MessageBase
{
    Ref<ZevLookForResp> resp;
    Ref<ZevLookForInitResp> initResp;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    int32_t totalGoldLookForCount = 0;

    static const MessageInfo& Info();
};

/// Request of "SummonWuJiang".
struct ZevSummonReq final : MessageBase
{
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "SummonWuJiang".
struct ZevSummonResp final : MessageBase
{
    bool success = false;
    Ref<WuJiangBase> wuJiangBase;

    static const MessageInfo& Info();
};

/// Reply of "InitLimitWuJiang": the limited-general draw.
struct ZevLimitWuJiangResp final : PaidDrawEvent
{
    int32_t limitWuJiangCount = 0;
    Text limitWuJiang;
    List<Ref<ZevBoxRewardItem>> rewards = List<Ref<ZevBoxRewardItem>>::New();
    Ref<ZevSingleRankResp> singleRankResp;
    int32_t myRank = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevLimitWuJiangResp>& sou);
};

/// Request of "StartLimitWuJiang".
struct ZevStartLimitWuJiangReq final : MessageBase
{
    bool isOne = false;

    static const MessageInfo& Info();
};

/// Reply of "StartLimitWuJiang".
struct ZevStartLimitWuJiangResp final : MessageBase
{
    bool success = false;
    Ref<ZevLimitWuJiangResp> resp;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();

    static const MessageInfo& Info();
};

/// Request of "RewardLimitWuJiang".
struct ZevRewardLimitWuJiangReq final : MessageBase
{
    int32_t limitWuJiangCount = 0;

    static const MessageInfo& Info();
};

/// Reply of "RewardLimitWuJiang".
struct ZevRewardLimitWuJiangResp final : BoxClaimReply
{
    static const MessageInfo& Info();
};

/// Request of "StartRoulette".
struct ZevStartRouletteReq final : MessageBase
{
    bool isOne = false;

    static const MessageInfo& Info();
};

/// Reply of "initJiuGuanInfo": the tavern.
struct ZevTavernInviteResp final : MessageBase
{
    int32_t talkLeaveCount = 0;
    int32_t talkTotalCount = 0;
    int32_t drinkSilverPrice = 0;
    int32_t drinkGoldPrice = 0;
    int32_t curDrinkCount = 0;
    int32_t maxSliverDrinkCount = 0;
    int32_t feastGoldPrice = 0;
    List<Ref<TavernItem>> items = List<Ref<TavernItem>>::New();
    int32_t buyCount = 0;
    int32_t buyPrice = 0;

    static const MessageInfo& Info();
    /// `items` cloned.
    void CopyFrom(const Ref<ZevTavernInviteResp>& sou);
};

/// Request of "jiuGuanTalk".
struct TavernReq final : MessageBase
{
    Text id;

    static const MessageInfo& Info();
};

/// Request of "jiuGuanRefreshEvent".
struct TavernRefreshReq final : MessageBase
{
    Text typeId;

    static const MessageInfo& Info();
};

/// Reply of "jiuGuanRefreshEvent".
struct TavernRefreshResp final : MessageBase
{
    bool success = false;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevTavernInviteResp> tavernResp;
    bool activateYunYou = false;
    int64_t btnLastTime = 0;

    static const MessageInfo& Info();
};

/// Reply of "jiuGuanTalkVipBuy".
struct ZevBuyTavernCountResp final : MessageBase
{
    bool success = false;
    int32_t totalCount = 0;
    int32_t leaveCount = 0;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Reply of "jiuGuanTalk".
struct ZevRewardTavernResp final : MessageBase
{
    bool success = false;
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<WuJiangBase> wuJangBase;
    Ref<ZevTavernInviteResp> tarvernResp;

    static const MessageInfo& Info();
};

/// The state of a hunt (horses, souls): its prices, and when the best find and the next free hunt come.
struct HuntState : MessageBase
{
    int32_t money = 0;
    int32_t tenMoney = 0;
    bool isFirstTen = false;
    int32_t nextBest = 0;
    int64_t nextFreeTime = 0;
};

/// The horse hunt state.
struct ZevHuntHorseInitResp final : HuntState
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHuntHorseInitResp>& sou);
};

/// Request of "DoHuntHorse".
struct ZevHuntHorseReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "DoHuntHorse"; `type` is one of the Result_ constants.
struct ZevHuntHorseResp final : MessageBase
{
    int32_t type = 0;
    List<Ref<ZevHuntHorseRespItem>> items = List<Ref<ZevHuntHorseRespItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevHuntHorseInitResp> resp;
    int32_t todayHuntHorseCount = 0;

    static const MessageInfo& Info();
    static constexpr int32_t Result_success = 1;
    static constexpr int32_t Result_noMoney = 2;
    static constexpr int32_t Result_full = 3;
};

/// One horse that a hunt found.
struct ZevHuntHorseRespItem final : MessageBase
{
    Text name;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// The soul hunt state.
struct ZevHuntSoulInitResp final : HuntState
{
    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevHuntSoulInitResp>& sou);
};

/// Request of "DoHuntSoul".
struct ZevHuntSoulReq final : MessageBase
{
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "DoHuntSoul"; `type` is one of the Result_ constants.
struct ZevHuntSoulResp final : MessageBase
{
    int32_t type = 0;
    List<Ref<ZevHuntSoulRespItem>> items = List<Ref<ZevHuntSoulRespItem>>::New();
    List<Ref<FightSoulItem>> addFightSouls = List<Ref<FightSoulItem>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevHuntSoulInitResp> resp;
    int32_t todayHuntSoulCount = 0;

    static const MessageInfo& Info();
    static constexpr int32_t Result_success = 1;
    static constexpr int32_t Result_noMoney = 2;
    static constexpr int32_t Result_full = 3;
};

/// One soul that a hunt found.
struct ZevHuntSoulRespItem final : MessageBase
{
    Text name;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Request of "EatFightSoul".
struct ZevEatFightSoulReq final : MessageBase
{
    Text wuJiang;
    int32_t pos = 0;
    List<int32_t> eatSoulIds = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Reply of "EatFightSoul".
struct ZevEatFightSoulResp final : MessageBase
{
    Ref<ZevWuJiang> wuJiang;
    bool success = false;
    bool isLevelup = false;
    List<int32_t> removedSoulIds = List<int32_t>::New();

    static const MessageInfo& Info();
};

/// Request of "EatFightSoulExp".
struct ZevEatFightSoulExpReq final : MessageBase
{
    Text wuJiang;
    int32_t pos = 0;
    int32_t star = 0;

    static const MessageInfo& Info();
};

/// Reply of "EatFightSoulExp".
struct ZevEatFightSoulExpResp final : MessageBase
{
    Ref<ZevWuJiang> wuJiang;
    bool success = false;
    bool isLevelup = false;
    Ref<FightSoulItem> item;

    static const MessageInfo& Info();
};

/// Request of "autoEatFightSoulExp".
struct ZevAutoEatFightSoulExpReq final : MessageBase
{
    Text wuJiang;
    int32_t pos = 0;

    static const MessageInfo& Info();
};

/// Reply of "autoEatFightSoulExp".
struct ZevAutoEatFightSoulExpResp final : MessageBase
{
    Ref<ZevWuJiang> wuJiang;
    bool success = false;
    bool isLevelup = false;
    List<Ref<FightSoulItem>> items = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "EquipFightSoul" and "UnloadFightSoul".
struct ZevEquipFightSoulResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "EquipFightSoulOne".
struct ZevEquipFightSoulOneResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang;
    List<int32_t> removedSoulIds = List<int32_t>::New();
    List<Ref<FightSoulItem>> addedSoulItems = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// Reply of "UnloadFightSoulOne".
struct ZevUnloadFightSoulOneResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> wuJiang;
    List<Ref<FightSoulItem>> soulItems = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// A reply that no operation of the client reads.
struct TestFightSoulResp final : MessageBase
{
    List<Ref<FightSoulItem>> items = List<Ref<FightSoulItem>>::New();

    static const MessageInfo& Info();
};

/// The limits of strategist skills.
struct ZevSkillConstantData final : MessageBase
{
    int32_t maxIntensifyLevel = 0;
    int32_t maxAdvanceLevel = 0;

    static const MessageInfo& Info();
};

/// Reply of "InitWiseSkill".
struct ZevInitWiseSkillResp final : MessageBase
{
    List<Ref<ZevWiseSkill>> wiseSkills = List<Ref<ZevWiseSkill>>::New();
    List<Ref<ZevIntensify>> skillIntensifys = List<Ref<ZevIntensify>>::New();
    List<Ref<ZevIntensifyItem>> intensifyItems = List<Ref<ZevIntensifyItem>>::New();
    List<Ref<ZevAdvanceConsume>> advanceConsumes = List<Ref<ZevAdvanceConsume>>::New();
    Ref<ZevSkillConstantData> skillConstantData = MakeRef<ZevSkillConstantData>();
    List<Ref<ZevWiseSkillData>> wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    List<int32_t> openLevels = List<int32_t>::New();
    int32_t code = 0;
    List<Ref<WiseSkillPassiveInfo>> wiseSkillPassDatas = List<Ref<WiseSkillPassiveInfo>>::New();

    static const MessageInfo& Info();
};

/// The experience that one intensify level needs.
struct ZevIntensify final : MessageBase
{
    int32_t level = 0;
    int32_t requiredExp = 0;

    static const MessageInfo& Info();
};

/// An item that gives intensify experience.
struct ZevIntensifyItem final : MessageBase
{
    Text itemId;
    int32_t exp = 0;

    static const MessageInfo& Info();
};

/// What advancing a strategist skill to a level consumes.
struct ZevAdvanceConsume final : MessageBase
{
    Text skillId;
    int32_t level = 0;
    Text consume1Id;
    int32_t consume1Num = 0;
    Text consume2Id;
    int32_t consume2Num = 0;

    static const MessageInfo& Info();
};

/// Request of "ActivateWiseSkill".
struct ZevActivateWiseSkillReq final : MessageBase
{
    Text skillId;

    static const MessageInfo& Info();
};

/// Reply of "ActivateWiseSkill".
struct ZevActivateWiseSkillResp final : MessageBase
{
    int32_t code = 0;
    Ref<ZevWiseSkillData> wiseSkillData = MakeRef<ZevWiseSkillData>();
    List<Ref<ZevPackageItemInfo>> items; // absent until a read fills it
    Ref<WiseSkillPassiveInfo> wiseSkillPassiveInfo;

    static const MessageInfo& Info();
};

/// Request of "IntensifyWiseSkill"; `levelUpType` is an EIntensifyReqType.
struct ZevIntensifyWiseSkillReq final : MessageBase
{
    Text skillId;
    int32_t levelUpType = 0;
    Ref<ZevPackageItemInfo> item = MakeRef<ZevPackageItemInfo>();

    static const MessageInfo& Info();
};

/// Reply of "IntensifyWiseSkill".
struct ZevIntensifyWiseSkillResp final : MessageBase
{
    int32_t code = 0;
    Ref<ZevWiseSkillData> wiseSkillData = MakeRef<ZevWiseSkillData>();
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    int64_t totalAddExp = 0;
    Ref<WiseSkillPassiveInfo> wiseSkillPassiveInfo;

    static const MessageInfo& Info();
};

/// Request of "AdvanceWiseSkill".
struct ZevAdvanceWiseSkillReq final : MessageBase
{
    Text skillId;

    static const MessageInfo& Info();
};

/// Reply of "AdvanceWiseSkill".
struct ZevAdvanceWiseSkillResp final : MessageBase
{
    int32_t code = 0;
    Ref<ZevWiseSkillData> wiseSkillData = MakeRef<ZevWiseSkillData>();
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();

    static const MessageInfo& Info();
};

} // namespace zev
