#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/signin.h"

#include <cstdint>

namespace zev
{

/// One vitality box of the country tasks.
struct ZevTaskVitalityBox final : MessageBase
{
    Text boxId;
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    int64_t vitality = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevTaskVitalityBox>& sou);
};

/// The country's task and its vitality boxes.
struct ZevCountryTaskVitalityBox final : MessageBase
{
    Text taskID;
    int32_t aimCountry = 0;
    int64_t leaveTime = 0;
    int64_t countryVitality = 0;
    List<Ref<ZevTaskVitalityBox>> countryTaskVitalityBoxes = List<Ref<ZevTaskVitalityBox>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevCountryTaskVitalityBox>& sou);
    /// The last box's vitality, the country's final target; 0 without boxes.
    [[nodiscard]] int64_t MaxTargetNum() const;
    /// The vitality of the first box whose status is 2; 0 when there is none.
    [[nodiscard]] int64_t NearTargetNum() const;
};

/// The player's own vitality and boxes of the country tasks.
struct ZevSingleTaskVitalityBox final : MessageBase
{
    int64_t singleVitality = 0;
    List<Ref<ZevTaskVitalityBox>> singleTaskVitalityBoxes = List<Ref<ZevTaskVitalityBox>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevSingleTaskVitalityBox>& sou);
};

/// Reply of "initCountryTask".
struct ZevInitCountryTaskVitalityBox final : MessageBase
{
    int32_t status = 0;
    Ref<ZevCountryTaskVitalityBox> countryTaskVitalityBox;
    Ref<ZevSingleTaskVitalityBox> singleTaskVitalityBox;

    static const MessageInfo& Info();
    /// Fills the receiver's own box records in place (made when it lacks them).
    void CopyFrom(const Ref<ZevInitCountryTaskVitalityBox>& sou);
};

/// Reply of "initCWDailyTask"; also inside CountryDailyTaskResp.
struct ZevInitCountryDailyTask final : MessageBase
{
    Ref<ZevInitTaskVitalityBox> myBoxInfo;
    List<Ref<ZevTaskContent>> tasks = List<Ref<ZevTaskContent>>::New();

    static const MessageInfo& Info();
    void CopyFrom(const Ref<ZevInitCountryDailyTask>& sou);
};

/// Reply of "getCWDailyTaskReward".
struct CountryDailyTaskResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items; // absent until a read or the sender fills it
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevInitCountryDailyTask> dailyTaskInfo;

    static const MessageInfo& Info();
};

/// Reply of "getCWDailyBoxReward".
struct ZevCountryDailyTaskVitalityRewardResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevInitTaskVitalityBox> boxInfo;

    static const MessageInfo& Info();
};

/// Reply of "getCountryTaskReward".
struct ZevCountryTaskRewardResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevCountryTaskVitalityBox> countryTaskInfo;

    static const MessageInfo& Info();
};

/// Reply of "getCountryTaskPersonalReward".
struct ZevSingleTaskRewardResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<ZevRewardItem>> items = List<Ref<ZevRewardItem>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();
    List<Ref<ZevPackageItemInfo>> packageItems = List<Ref<ZevPackageItemInfo>>::New();
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevSingleTaskVitalityBox> singleTaskInfo;

    static const MessageInfo& Info();
};

} // namespace zev
