#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/social_records.h"
#include "protocol/messages/wujiang.h"

#include <functional>
#include <string_view>

namespace zev
{

/// The localized text of a key; the localization service fills it, tests a stand-in.
using LocalizeText = std::function<Text(std::string_view key)>;

/// Reply of "enterHongYanJieYi".
struct InitSwornResp final : MessageBase
{
    bool success = false;
    Ref<ZevWuJiang> detail;
    List<Text> wujNames; // absent until a read fills it
    List<float> buffs;   // absent until a read fills it
    int32_t curDailyTalkCount = 0;
    int32_t maxDailyTalkCount = 0;
    int32_t drinkOrSleepPrice = 0;
    bool canLevelUpPrestige = false;

    static const MessageInfo& Info();
};

/// Reply of "jieYiTalk".
struct SwornTalkResp final : MessageBase
{
    Ref<ZevWuJiang> detail;
    int32_t curDailyTalkCount = 0;
    int32_t maxDailyTalkCount = 0;
    int32_t val = 0;
    bool canLevelUpPrestige = false;

    static const MessageInfo& Info();
};

/// Request of "jieYiDrinkOrSleep".
struct SwornDrinkOrSleepReq final : MessageBase
{
    Text wujName;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "jieYiDrinkOrSleep".
struct SwornDrinkOrSleepResp final : MessageBase
{
    Ref<ZevWuJiang> detail;
    Ref<ZevPlayerInfo> playerInfo;
    int32_t val = 0;
    int32_t drinkCount = 0;
    bool canLevelUpPrestige = false;
    Ref<DescendantDetail> descendant;

    static const MessageInfo& Info();
};

/// Reply of "SureWeiWang".
struct PrestigeLevelUpResp final : MessageBase
{
    int32_t status = 0;
    Ref<PrestigeInfo> prestigeInfo;

    static const MessageInfo& Info();
};

/// One attribute bonus of a sworn general.
struct AddProperty final : MessageBase
{
    int32_t type = 0;
    float addValue = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<AddProperty>& sou);
};

/// One biography reward of a sworn general.
struct BiographyInfo final : MessageBase
{
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    int32_t status = 0;
    int32_t id = 0;

    static const MessageInfo& Info();
    /// `rewards` cloned.
    void CopyFrom(const Ref<BiographyInfo>& sou);
};

/// Reply of "biographyRewards".
struct BiographyResp final : MessageBase
{
    List<Ref<ZevRewardItem>> rewards = List<Ref<ZevRewardItem>>::New();
    Ref<ZevWuJiang> detail;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> items = List<Ref<ZevPackageItemInfo>>::New();
    List<Ref<WuJiangBase>> infos = List<Ref<WuJiangBase>>::New();

    static const MessageInfo& Info();
};

/// Reply of "initPackageInfo".
struct InitGiftResp final : MessageBase
{
    bool success = false;
    List<Ref<GiftItem>> gifts = List<Ref<GiftItem>>::New();
    List<float> rates = List<float>::New();

    static const MessageInfo& Info();
};

/// Request of "useJieYiGift".
struct UseGiftReq final : MessageBase
{
    Text wujName;
    Text itemId;
    int32_t count = 0;

    static const MessageInfo& Info();
};

/// Reply of "useJieYiGift".
struct UseGiftResp final : MessageBase
{
    Ref<ZevWuJiang> detail;
    Ref<GiftItem> giftItem;
    bool success = false;
    int32_t useCount = 0;
    bool canLevelUpPrestige = false;

    static const MessageInfo& Info();
};

/// Request of "BuyMentorPos".
struct BuyApprenticePosCountReq final : MessageBase
{
    Text wujiangName;

    static const MessageInfo& Info();
};

/// Request of "MentoringDisciple".
struct GraduateReq final : MessageBase
{
    Text id;
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "MentoringDisciple".
struct GraduateResp final : MessageBase
{
    int32_t status = 0;
    Ref<WuJiangBase> master;
    Ref<ZevWuJiang> wuJiang;

    static const MessageInfo& Info();
};

/// Request of "ApprenticWujiang".
struct ApprenticWujiangReq final : MessageBase
{
    Text id;
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "ApprenticWujiang".
struct ApprenticWujiangResp final : MessageBase
{
    int32_t status = 0;
    Ref<Descendant> descendant;
    Ref<WuJiangBase> wujiang;
    Ref<ZevWuJiang> zevWuJiang;

    static const MessageInfo& Info();
};

/// Reply of "initChildInfo": the player's descendants and their training and marriage state.
struct InitDescendant final : MessageBase
{
    List<Ref<Descendant>> descendants = List<Ref<Descendant>>::New();
    int32_t maxChildPosCount = 0;
    int32_t buyChildPosCount = 0;
    Ref<TrainBookInfo> trainInfo = MakeRef<TrainBookInfo>();
    Ref<MarriageGeneraldata> marriageGeneraldata;

    static const MessageInfo& Info();
    /// The list and both records shared.
    void CopyFrom(const Ref<InitDescendant>& sou);
};

/// The growth stage of a descendant.
struct StageInfo final : MessageBase
{
    int32_t stage = 0;
    int64_t leaveTime = 0;
    int32_t curValue = 0;
    int32_t maxValue = 0;
    int32_t texture = 0;
    int64_t totalTime = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<StageInfo>& sou);
};

/// The four aptitudes of a descendant.
struct Aptitude final : MessageBase
{
    int32_t leader = 0;
    int32_t force = 0;
    int32_t IQ = 0;
    int32_t political = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<Aptitude>& sou);
    /// The localized name of the strongest aptitude (ties go to leader, force, IQ, in that order),
    /// every ":" removed.
    [[nodiscard]] Text GetMainAptitude(const LocalizeText& localize) const;
};

/// The married partner of a descendant.
struct Partner final : DescendantBasics
{
    Text monther;
    Text ownerName;

    static const MessageInfo& Info();
};

/// The price of publishing a marriage offer.
struct PublishCost final : MessageBase
{
    int32_t id = 0;
    int32_t type = 0;
    int32_t count = 0;
    int32_t hideCost = 0;

    static const MessageInfo& Info();
};

/// Request of "setChildName".
struct SetNickNameReq final : MessageBase
{
    Text id;
    Text name;

    static const MessageInfo& Info();
};

/// Reply of "setChildName".
struct SetNickNameResp final : MessageBase
{
    int32_t status = 0;
    Ref<Descendant> descendant;

    static const MessageInfo& Info();
};

/// Request of "BuyChildPosCount".
struct BuyChildPosCountReq final : MessageBase
{
    int32_t type = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuyChildPosCount" and "BuyMentorPos".
struct BuyChildPosCountResp final : MessageBase
{
    int32_t status = 0;
    int32_t maxChildPosCount = 0;
    int32_t buyChildPosCount = 0;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "TrainChild".
struct TrainBookReq final : MessageBase
{
    Text id;
    Text bookID;

    static const MessageInfo& Info();
};

/// Reply of "TrainChild".
struct TrainBookResp final : MessageBase
{
    int32_t status = 0;
    Ref<Descendant> descendant;
    Ref<TrainBookInfo> descendantTrainInfo;
    Ref<ZevWuJiang> wujiang;
    Ref<ZevPlayerInfo> playerInfo;
    List<Ref<ZevPackageItemInfo>> packageItems; // absent until a read fills it; optional

    static const MessageInfo& Info();
};

/// Request of "BuyTrainTimes".
struct TrainBuyBookReq final : MessageBase
{
    int32_t type = 0;
    int32_t num = 0;

    static const MessageInfo& Info();
};

/// Reply of "BuyTrainTimes".
struct TrainBuyBookResp final : MessageBase
{
    int32_t status = 0;
    Ref<TrainBookInfo> descendantTrainInfo;
    Ref<ZevPlayerInfo> playerInfo;

    static const MessageInfo& Info();
};

/// Request of "PublishMarriageInfo".
struct PostChildInfoReq final : MessageBase
{
    Text id;
    List<int32_t> qualityList; // absent until a read fills it
    int32_t postTimeType = 0;
    bool isHiddenId = false;

    static const MessageInfo& Info();
};

/// Reply of "PublishMarriageInfo".
struct PostChildInfoResp final : MessageBase
{
    int32_t status = 0;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<Descendant> descendant;

    static const MessageInfo& Info();
};

/// Request of "revokeChildInfo".
struct RevokeChildInfoReq final : MessageBase
{
    Text id;

    static const MessageInfo& Info();
};

/// Reply of "revokeChildInfo".
struct RevokeChildInfoResp final : MessageBase
{
    int32_t status = 0;
    Ref<Descendant> descendant;

    static const MessageInfo& Info();
};

/// Request of "SearchMarriageObject" and "SearchSpecificObject".
struct SearchPartnerReq final : MessageBase
{
    Text id;
    List<int32_t> searchID; // absent until a read fills it

    static const MessageInfo& Info();
};

/// Reply of "SearchMarriageObject" and "SearchSpecificObject".
struct SearchPartnerResp final : MessageBase
{
    int32_t status = 0;
    List<Ref<Descendant>> descendant; // absent until a read fills it

    static const MessageInfo& Info();
};

/// Request of "GetMarriage".
struct MarriageReq final : MessageBase
{
    Text id;
    Text partnerId;
    int32_t marriageType = 0;

    static const MessageInfo& Info();
};

/// Reply of "GetMarriage"; a status other than 0 is a refusal.
struct MarriageResp final : MessageBase
{
    int32_t status = 0;
    Ref<Descendant> descendant;
    Ref<ZevPlayerInfo> playerInfo;
    Ref<ZevWuJiang> zevWuJiang;

    static const MessageInfo& Info();
};

} // namespace zev
