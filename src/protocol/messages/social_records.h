#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
// Described with the bond messages; held here only through Ref.
struct AddProperty;
struct Aptitude;
struct BiographyInfo;
struct Partner;
struct PublishCost;
struct StageInfo;

/// Stand-in for the search state of a descendant; its members are skipped on reading until the marriage windows
/// describe them.
struct SearchingInfo final : MessageBase
{
    static const MessageInfo& Info();
};

/// A descendant of the player.
struct Descendant final : MessageBase
{
    Text id;
    int32_t sex = 0;
    Text name;
    Ref<StageInfo> stageInfo;
    int32_t qulity = 0;
    int32_t qulityValue = 0;
    Ref<Aptitude> aptitude;
    Ref<SearchingInfo> searchingInfo;
    Ref<Partner> partner;
    Text monther;
    Text master;
    Text ownerName;
    bool isLeaveMaster = false;

    static const MessageInfo& Info();
};

/// The descendant a drink or a rest with a sworn general brought.
struct DescendantDetail final : MessageBase
{
    Text id;
    int32_t sex = 0;

    static const MessageInfo& Info();
};

/// A gift the player can give to a general.
struct GiftItem final : MessageBase
{
    Text giftId;
    int32_t count = 0;
    Text status;

    static const MessageInfo& Info();
};

/// Stand-in for one published marriage offer; its members are skipped on reading until the marriage windows describe
/// them.
struct MarriageInfo final : MessageBase
{
    static const MessageInfo& Info();
};

/// The marriage market: search price, publishing prices and the offers.
struct MarriageGeneraldata final : MessageBase
{
    int32_t searchFloat = 0;
    List<Ref<PublishCost>> publishCostList = List<Ref<PublishCost>>::New();
    List<Ref<MarriageInfo>> marriageInfoList = List<Ref<MarriageInfo>>::New();

    static const MessageInfo& Info();
};

/// The player's prestige.
struct PrestigeInfo final : MessageBase
{
    int32_t prestige = 0;
    int32_t crit = 0;
    int32_t defCrit = 0;

    static const MessageInfo& Info();
};

/// Stand-in for one training book of the descendants; its members are skipped on reading until the training
/// windows describe them.
struct TrainBook final : MessageBase
{
    static const MessageInfo& Info();
};

/// The training state of the descendants.
struct TrainBookInfo final : MessageBase
{
    int32_t trainCount = 0;
    int32_t maxTrainCount = 0;
    int32_t buyTrainCount = 0;
    List<Ref<TrainBook>> trainBook = List<Ref<TrainBook>>::New();
    int64_t leaveRecoverTime = 0;

    static const MessageInfo& Info();
};

/// Stand-in for a general's sworn-brother state: its content is skipped on reading until the sworn windows describe
/// its members. The two lists it is known to carry are kept so that a copy clones them.
struct AfterSwornInfo final : MessageBase
{
    List<Ref<AddProperty>> addProperties = List<Ref<AddProperty>>::New();   // not on the wire yet
    List<Ref<BiographyInfo>> biographies = List<Ref<BiographyInfo>>::New(); // not on the wire yet

    static const MessageInfo& Info();
    /// `addProperties` and `biographies` cloned; an absent source is logged and changes nothing.
    void CopyFrom(const Ref<AfterSwornInfo>& val);
};

} // namespace zev
