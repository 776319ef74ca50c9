#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/wise_skills.h"

#include <string_view>

namespace zev
{
struct ZevRankPlayerDetailResp;

/// An item and its count, as rewards and prices list them.
struct ZevRewardItem final : MessageBase
{
    Text itemName;
    int32_t count = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevRewardItem>& sou);
};

/// A named team of generals with strategist skills and an optional boss.
struct ZevFormation final : MessageBase
{
    Text name;
    List<Text> wuJiangs = List<Text>::New(); // in position order; empty texts for empty places
    List<Text> wiseSkillIds = List<Text>::New();
    List<Ref<ZevWiseSkillData>> wiseSkillDatas = List<Ref<ZevWiseSkillData>>::New();
    Text bossID; // empty for none

    static const MessageInfo& Info();
    /// Keeps the receiver's bossID: the code that chooses a boss sets it directly.
    void CopyFrom(const Ref<ZevFormation>& sou);
    [[nodiscard]] bool IsBattled(std::string_view wuJiangName) const;
    /// Appends a general unless present; a formation holds at most 5 through this.
    void addWuJiang(std::string_view wuJiangName);
};

/// Another player's public profile.
struct ZevPlayerBaseInfo final : MessageBase
{
    Text playerID;
    Text playerName;
    Text headTexture;
    int32_t level = 0;
    int32_t fight = 0;
    List<Ref<ZevPlayerWuJiangInfo>> wuJiangs = List<Ref<ZevPlayerWuJiangInfo>>::New();
    int32_t vipLevel = 0;
    Text armyName;
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();
    Text bossID;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevPlayerBaseInfo>& sou);
    /// The fight of all generals, summed in 64 bits.
    [[nodiscard]] int64_t GetFight() const;
    void UpdatePlayerInfo(const Ref<ZevRankPlayerDetailResp>& detail);
};

/// Progress of one task.
struct ZevTaskContent final : MessageBase
{
    struct ZevReward final : MessageBase
    {
        Text id;
        int32_t count = 0;

        static const MessageInfo& Info();
        void CopyFrom(const Ref<ZevReward>& sou);
    };

    Text taskId;
    int32_t taskType = 0;
    int32_t totalTime = 0; // the target count
    int32_t curTime = 0;
    bool clickReward = false;
    List<Ref<ZevReward>> rewards = List<Ref<ZevReward>>::New(); // optional
    int32_t activityPower = 0;                                  // optional

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevTaskContent>& sou);
};

/// One offer of a condition gift.
struct ZevConditionGiftTab final : MessageBase
{
    float price = 0;
    int32_t status = 0;
    int32_t tradeId = 0;
    Text title1;
    Text title2;
    Text desc;
    List<Ref<ZevRewardItem>> rewardItems = List<Ref<ZevRewardItem>>::New();
    List<Text> fxList = List<Text>::New();
    Text itemId;
    int32_t worth = 0;
    Text detail;
    float oriPrice = 0;

    static const MessageInfo& Info();
    void ZevUpdateStatus(int32_t status);
};

/// One condition gift: a time-limited offer that an achievement unlocks.
struct ZevConditionGiftResp final : MessageBase
{
    Text giftName;
    Text giftID;
    int32_t conditionalType = 0;
    Text giftDes;
    int64_t leaveTime = 0;
    Text textureName;
    Text fxName;
    List<Ref<ZevConditionGiftTab>> conditionGiftTabs = List<Ref<ZevConditionGiftTab>>::New();
    bool loginPopup = false;
    int64_t delayTime = 0;
    bool isConditionGift = false;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevConditionGiftResp>& sou);
};

/// The condition gifts that an operation unlocked.
struct ActiveConditionGiftResp final : MessageBase
{
    bool hasNewConditionGift = false;
    List<Ref<ZevConditionGiftResp>> conditionGiftResps = List<Ref<ZevConditionGiftResp>>::New();

    static const MessageInfo& Info();
};
} // namespace zev
